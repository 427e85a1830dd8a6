/*
 * Routes the two label-import loads through replaceable function holders, each a function-local
 * static created on first use and set to the real file reader. The Set functions swap the holder's
 * function and return the previous one so a caller can put it back; the Load functions call
 * whatever is installed at that moment.
 */
#include "import/LabelImportLoaders.h"

#include "base/ReplaceableFunction.h"
#include "import/Bedio.h"
#include "import/BoringManagementFile.h"

namespace {

bool LoadWholeLog(const QString& fileName, TBoringLogData& log)
{
    return LoadBedFile(fileName, log, false);
}

bool LoadIndex(const QString& fileName, TBoringManagementData& index)
{
    return LoadBoringManagementFile(fileName, &index);
}

ReplaceableFunction<bool(const QString&, TBoringLogData&)>& LogLoader()
{
    static ReplaceableFunction<bool(const QString&, TBoringLogData&)> loader(&LoadWholeLog);
    return loader;
}

ReplaceableFunction<bool(const QString&, TBoringManagementData&)>& IndexLoader()
{
    static ReplaceableFunction<bool(const QString&, TBoringManagementData&)> loader(&LoadIndex);
    return loader;
}

} // namespace

BoringLogLoader SetBoringLogLoader(BoringLogLoader loader)
{
    return LogLoader().Replace(std::move(loader));
}

BoringIndexLoader SetBoringIndexLoader(BoringIndexLoader loader)
{
    return IndexLoader().Replace(std::move(loader));
}

bool LoadBoringLog(const QString& fileName, TBoringLogData& log)
{
    return LogLoader()(fileName, log);
}

bool LoadBoringIndex(const QString& fileName, TBoringManagementData& index)
{
    return IndexLoader()(fileName, index);
}
