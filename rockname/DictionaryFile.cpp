/*
 * Builds the error that names an unusable dictionary file for the user, and loads dictionary JSON
 * under a size limit.
 */
#include "rockname/DictionaryFile.h"

#include <QDir>
#include <QFileInfo>

#include "base/QdJson.h"

EDictionaryFileError::EDictionaryFileError(const QString& path)
    : EQdException(QStringLiteral("辞書ファイル \"%1\" を読み込めません。").arg(QDir::toNativeSeparators(path))),
      Path(path)
{
}

bool LoadDictionaryJson(TQdJsonObject& root, const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    // The size is checked before anything is read, so an oversized file is never loaded.
    if (info.size() > MaxDictionaryFileBytes)
        throw EDictionaryFileError(path);
    return ReadDictionaryFile(path, [&] { return root.LoadFromFile(path); });
}
