/*
 * Resolves where a user data file lives and refreshes the local copy of its shared file before it
 * is read.
 */
#include "rockname/Basicaccessorydata.h"

#include "base/ZelvoBasicLogSetting.h"
#include "rockname/Sharedfolderman.h"

QString TBasicAccessoryDatas::GetDataFolder(bool shared) const
{
    if (shared)
        return GetSharedFolder();
    return TZelvoBasicLogSetting::GetInstance()->GetSettingDataFolder(QString());
}

bool TBasicAccessoryDatas::PrepareSharedCopy(QString& copyPath) const
{
    if (GetSharedFolder().isEmpty())
        return true;
    // The copy's path is the local file's path with the copy name appended to it.
    copyPath = GetFilePath(false) + GetSharedCopyName();
    return RefreshSharedCopy(copyPath, GetFilePath(true));
}
