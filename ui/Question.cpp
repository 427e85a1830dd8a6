/*
 * Asks a plain-text Yes/No question in a box owned by the widget, true only when Yes is pressed.
 */
#include "ui/Question.h"

#include <QMessageBox>

#include "ui/DialogRunner.h"

bool AskYesNo(QWidget* owner, const QString& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("確認"), question, QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    return RunDialog(box) == QMessageBox::Yes;
}
