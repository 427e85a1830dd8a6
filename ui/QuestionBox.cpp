/*
 * Asks Yes/No and Yes/No/Cancel questions through one helper, which builds a program message box
 * of the question kind, sets an optional default button and runs it. The two public calls turn the
 * pressed button back into a bool or a TQuestionAnswer.
 */
#include "ui/QuestionBox.h"

#include "ui/ProgramMessageBox.h"

namespace {

// The button the user pressed; none when the box was closed otherwise.
QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    ProgramMessageBox box(QMessageBox::Question, text, buttons);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.Run();
}

}  // namespace

bool AskYesNo(const QString& text, TQuestionAnswer defaultAnswer)
{
    // Any default other than No, Cancel included, makes Yes the default button.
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
