#include "ui/QuestionBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/DialogRunner.h"

namespace {

// The button the user pressed; none when the box was closed otherwise.
QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // The same words whether or not Qt's own texts are installed in Japanese.
    const std::pair<QMessageBox::StandardButton, const char16_t*> captions[] = {
        {QMessageBox::Yes, u"はい"}, {QMessageBox::No, u"いいえ"}, {QMessageBox::Cancel, u"キャンセル"}};
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QString::fromUtf16(caption));
    RunDialog(box);
    return box.standardButton(box.clickedButton());
}

}  // namespace

bool AskYesNo(const QString& text, TQuestionAnswer defaultAnswer)
{
    const QMessageBox::StandardButton defaultButton =
        defaultAnswer == TQuestionAnswer::No ? QMessageBox::No : QMessageBox::Yes;
    return Ask(text, QMessageBox::Yes | QMessageBox::No, defaultButton) == QMessageBox::Yes;
}

TQuestionAnswer AskYesNoCancel(const QString& text)
{
    switch (Ask(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return TQuestionAnswer::Yes;
    case QMessageBox::No: return TQuestionAnswer::No;
    default: return TQuestionAnswer::Cancel;
    }
}
