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
// The same as reasons in the list of files an import could not read.
const QString NotFoundReason = QStringLiteral("見つかりませんでした");
const QString FailedReason = QStringLiteral("読み込みに失敗しました");

// What follows the last "\", "/" or ":" of the name.
QString BareName(const QString& name)
{
    static const QRegularExpression separator(QStringLiteral("[\\\\/:]"));
    return name.mid(name.lastIndexOf(separator) + 1);
}

std::optional<QString> FindListedLog(const QString& indexFolder, const QString& name)
{
    if (std::optional<QString> found = ResolveNamedFile(indexFolder, name))
        return found;
    const QString bare = BareName(name);
    if (bare.isEmpty())
        return std::nullopt;
    return ResolveNamedFile(indexFolder, DataFolderName + u'/' + bare);
}

void ImportListedLog(const QString& indexFolder, const TBoringManagementRecord& entry, const LogFileImport& importLog)
{
    const QString& name = entry.FileName.isEmpty() ? entry.ExchangeDataFileName : entry.FileName;
    const std::optional<QString> path = FindListedLog(indexFolder, name);
    if (!path) {
        ShowMessageBox(name + NotFoundText);
        ReportUnreadFile(name, NotFoundReason);
        return;
    }
    if (!importLog(*path)) {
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
        for (const TBoringManagementRecord& entry : index.Borings)
            ImportListedLog(indexFolder, entry, importLog);
        return true;
    } catch (...) {
        // Rows of the logs imported so far stay; the document is brought up to date for them.
        return walking;
    }
}
