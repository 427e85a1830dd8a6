#pragma once

#include <QString>

class QWidget;

// Asks the question in a message box with the buttons Yes and No, run through the dialog runner;
// true only for Yes.
bool AskYesNo(QWidget* owner, const QString& question);
