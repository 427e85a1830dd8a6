#pragma once

#include <functional>

class QDialog;

// How modal dialogs run: exec() in the program; a test installs a runner that sets the dialog's
// widgets and accepts or rejects it, so no test ever waits for a person.
using DialogRunner = std::function<int(QDialog& dialog)>;

// Installs a runner and returns the previous one; an empty runner restores exec().
DialogRunner SetDialogRunner(DialogRunner runner);

// Runs the dialog modally through the installed runner, centred on the window the user sees when
// it is shown (WindowCentring.h), and gives the keys back to that window when it closes; its
// result (QDialog::Accepted or Rejected).
int RunDialog(QDialog& dialog);
