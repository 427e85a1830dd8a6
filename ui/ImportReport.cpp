#include "ui/ImportReport.h"

#include "ui/ProgramMessageBox.h"

namespace {

const QString UnreadHeading = QStringLiteral("次のファイルは読み込めませんでした:");
const QString WithoutLabelHeading = QStringLiteral("次のファイルは読み込めましたが、ラベルは作成されませんでした:");
const QString HeldBackHeading = QStringLiteral("表示を省略したメッセージ:");
const QString MoreText = QStringLiteral("ほか %1 件 (詳細を表示してください)");
// Lines of the list in the message itself; all of them are in its details.
constexpr qsizetype ListedLines = 10;

// A reason in one short line.
QString ShortReason(const QString& message)
{
    return message.section(u'\n', 0, 0).trimmed();
}

// One line of a file list: the path, then its reason in brackets when there is one.
QString FileLine(const QString& path, const QString& reason)
{
    return reason.isEmpty() ? path : path + QStringLiteral(" (") + reason + u')';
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
    previousFileSink = SetImportFileSink(
        [this](TFileOutcome outcome, const QString& path, const QString& reason) { ReceiveFile(outcome, path, reason); });
}

TImportReport::~TImportReport()
{
    SetMessageSink(previousMessages);
    SetImportFileSink(previousFileSink);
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

void TImportReport::ReceiveFile(TFileOutcome outcome, const QString& path, const QString& reason)
{
    // A file not read comes right after its own message: when that was held back, the list
    // names it already. A file without labels shows no message of its own.
    if (outcome == TFileOutcome::Unread && lastHeldBack)
        heldBack.removeLast();
    lastHeldBack = false;
    (outcome == TFileOutcome::Unread ? unread : withoutLabel).append(FileLine(path, reason));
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
        unread.append(FileLine(path, firstOfFile ? ShortReason(*firstOfFile) : QString()));
    }
    lastHeldBack = false;
    return read;
}

void TImportReport::ShowClosingMessage() const
{
    if (unread.isEmpty() && withoutLabel.isEmpty() && heldBack.isEmpty())
        return;
    QStringList brief;
    QStringList whole;
    for (const auto& [heading, files] : {std::pair{UnreadHeading, unread}, std::pair{WithoutLabelHeading, withoutLabel}}) {
        if (files.isEmpty())
            continue;
        brief << Section(heading, files, ListedLines);
        whole << Section(heading, files, files.size());
    }
    if (!heldBack.isEmpty()) {
        brief << Section(HeldBackHeading, heldBack, 0);
        whole << Section(HeldBackHeading, heldBack, heldBack.size());
    }
    // Nothing went wrong when every file was read and no message was held back.
    ProgramMessageBox box(unread.isEmpty() && heldBack.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                          brief.join(QStringLiteral("\n\n")), QMessageBox::Ok);
    box.setDetailedText(whole.join(QStringLiteral("\n\n")));
    box.Run();
}
