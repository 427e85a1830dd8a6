#include "base/QdDefaultPath.h"

#include <QDir>
#include <QStandardPaths>

QString GetDefaultDataFolder()
{
    // Never the file-system root: an empty location would make the path absolute from "/".
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    return QDir(documents).filePath(MakerFolderName);
}

QString GetMakerRegistryKey()
{
    return QStringLiteral("\\Software\\") + MakerFolderName;
}

QString GetProgramRegistryKey()
{
    return GetMakerRegistryKey() + QLatin1Char('\\') + ProgramKeyName;
}
