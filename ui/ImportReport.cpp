#include "ui/ImportReport.h"

#include "ui/ProgramMessageBox.h"

namespace {

const QString UnreadHeading = QStringLiteral("次のファイルは読み込めませんでした:");
const QString HeldBackHeading = QStringLiteral("表示を省略したメッセージ:");
const QString MoreText = QStringLiteral("ほか %1 件 (詳細を表示してください)");
// Lines of the list in the message itself; all of them are in its details.
constexpr qsizetype ListedLines = 10;

// A reason in one short line.
QString ShortReason(const QString& message)
{
    return message.section(u'\n', 0, 0).trimmed();
}

QString Section(const QString& heading, const QStringList& lines, qsizetype limit)
{
    QString text = heading;
    for (qsizetype i = 0; i < lines.size() && i < limit; ++i)
        text += u'\n' + lines[i];
    if (lines.size() > limit)
        text += u'\n' + MoreText.arg(lines.size() - limit);
    return text;
}

}  // namespace

TImportReport::TImportReport()
{
    previousMessages = SetMessageSink([this](const QString& message) { Receive(message); });
    previousUnreadFiles = SetUnreadFileSink([this](const QString& path, const QString& reason) {
        // The message of that file has been held back: the list names it already.
        if (lastHeldBack)
            heldBack.removeLast();
        lastHeldBack = false;
        ListUnread(path, reason);
    });
}

TImportReport::~TImportReport()
{
    SetMessageSink(previousMessages);
    SetUnreadFileSink(previousUnreadFiles);
}

void TImportReport::Receive(const QString& message)
{
    const bool show = shown < ShownMessageLimit;
    if (!firstOfFile) {
        firstOfFile = message;
        firstOfFileHeldBack = !show;
    }
    lastHeldBack = !show;
    if (show) {
        ++shown;
        previousMessages(message);
    } else {
        heldBack.append(message);
    }
}

void TImportReport::ListUnread(const QString& path, const QString& reason)
{
    unread.append(reason.isEmpty() ? path : path + QStringLiteral(" (") + reason + u')');
}

bool TImportReport::ImportChosenFile(const QString& path, const std::function<bool()>& import)
{
    firstOfFile.reset();
    firstOfFileHeldBack = false;
    const qsizetype heldBefore = heldBack.size();
    const bool read = import();
    if (!read) {
        if (firstOfFileHeldBack && heldBefore < heldBack.size())
            heldBack.removeAt(heldBefore);
        ListUnread(path, firstOfFile ? ShortReason(*firstOfFile) : QString());
    }
    lastHeldBack = false;
    return read;
}

void TImportReport::ShowClosingMessage() const
{
    if (unread.isEmpty() && heldBack.isEmpty())
        return;
    QStringList brief;
    QStringList whole;
    if (!unread.isEmpty()) {
        brief << Section(UnreadHeading, unread, ListedLines);
        whole << Section(UnreadHeading, unread, unread.size());
    }
    if (!heldBack.isEmpty()) {
        brief << Section(HeldBackHeading, heldBack, 0);
        whole << Section(HeldBackHeading, heldBack, heldBack.size());
    }
    ProgramMessageBox box(QMessageBox::Warning, brief.join(QStringLiteral("\n\n")), QMessageBox::Ok);
    box.setDetailedText(whole.join(QStringLiteral("\n\n")));
    box.Run();
}
