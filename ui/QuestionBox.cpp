#include "ui/QuestionBox.h"

#include "ui/ProgramMessageBox.h"

namespace {

// The button the user pressed; none when the box was closed otherwise.
QMessageBox::StandardButton Ask(const QString& text, QMessageBox::StandardButtons buttons)
{
    ProgramMessageBox box(QMessageBox::Question, text, buttons);
    return box.Run();
}

}  // namespace

bool AskYesNo(const QString& text)
{
    return Ask(text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

TQuestionAnswer AskYesNoCancel(const QString& text)
{
    switch (Ask(text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes: return TQuestionAnswer::Yes;
    case QMessageBox::No: return TQuestionAnswer::No;
    default: return TQuestionAnswer::Cancel;
    }
}
