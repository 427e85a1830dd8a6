#include "ui/QuestionBox.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/DialogRunner.h"

bool AskYesNo(const QString& text)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setIcon(QMessageBox::Question);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    RunDialog(box);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}
