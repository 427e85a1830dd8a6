#include "import/BoringIndexWalk.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <optional>

#include "base/MessageSink.h"
#include "import/LabelImportLoaders.h"
#include "import/NamedFileResolver.h"

namespace {

const QString DataFolderName = QStringLiteral("DATA");
const QString NotFoundText = QStringLiteral("が見つかりませんでした");
const QString FailedText = QStringLiteral("の読み込みに失敗しました");
const QString OutsideLinkText = QStringLiteral("は索引ファイルのフォルダの外を指すリンクのため、読み込みませんでした");
// The same as reasons in the list of files an import could not read.
const QString NotFoundReason = QStringLiteral("見つかりませんでした");
const QString FailedReason = QStringLiteral("読み込みに失敗しました");
const QString OutsideLinkReason = QStringLiteral("索引ファイルのフォルダの外を指すリンクです");

// What follows the last "\", "/" or ":" of the name.
QString BareName(const QString& name)
{
    static const QRegularExpression separator(QStringLiteral("[\\\\/:]"));
    return name.mid(name.lastIndexOf(separator) + 1);
}

std::optional<QString> FindListedLog(NamedFileResolver& resolver, const QString& indexFolder, const QString& name)
{
    if (std::optional<QString> found = resolver.Resolve(indexFolder, name))
        return found;
    const QString bare = BareName(name);
    if (bare.isEmpty())
        return std::nullopt;
    return resolver.Resolve(indexFolder, DataFolderName + u'/' + bare);
}

bool LiesInside(const QString& folder, const QString& target)
{
    QString inside = QFileInfo(folder).canonicalFilePath();
    if (inside.isEmpty())
        return false;
    if (!inside.endsWith(u'/'))
        inside += u'/';
    return target.startsWith(inside);
}

void ImportListedLog(NamedFileResolver& resolver, const QString& indexFolder, const TBoringManagementRecord& entry,
                     const LogFileImport& importLog)
{
    const QString& name = entry.FileName.isEmpty() ? entry.ExchangeDataFileName : entry.FileName;
    const std::optional<QString> path = FindListedLog(resolver, indexFolder, name);
    if (!path) {
        ShowMessageBox(name + NotFoundText);
        ReportUnreadFile(name, NotFoundReason);
        return;
    }
    // The file its links (and those of the folders on the way) lead to is checked and then
    // imported under that resolved path, so that the link checked is not read again. A file
    // that vanished meanwhile resolves to nothing and fails.
    const QString target = QFileInfo(*path).canonicalFilePath();
    if (!target.isEmpty() && !LiesInside(indexFolder, target)) {
        ShowMessageBox(*path + OutsideLinkText);
        ReportUnreadFile(*path, OutsideLinkReason);
        return;
    }
    if (target.isEmpty() || !importLog(target)) {
        ShowMessageBox(*path + FailedText);
        ReportUnreadFile(*path, FailedReason);
    }
}

} // namespace

bool ImportBoringLogFile(const QString& fileName, const std::function<void(const TBoringLogData& log)>& buildRows)
{
    try {
        TBoringLogData log;
        if (!LoadBoringLog(fileName, log))
            return false;
        buildRows(log);
        return true;
    } catch (...) {
        return false;
    }
}

bool ImportLogsOfBoringIndex(const QString& indexFile, const LogFileImport& importLog)
{
    bool walking = false;
    try {
        TBoringManagementData index;
        if (!LoadBoringIndex(indexFile, index) || index.Borings.empty())
            return false;
        walking = true;
        const QString indexFolder = QFileInfo(indexFile).absolutePath();
        NamedFileResolver resolver;
        for (const TBoringManagementRecord& entry : index.Borings)
            ImportListedLog(resolver, indexFolder, entry, importLog);
        return true;
    } catch (...) {
        // Rows of the logs imported so far stay; the document is brought up to date for them.
        return walking;
    }
}
