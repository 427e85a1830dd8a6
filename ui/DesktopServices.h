#pragma once

class QCoreApplication;

// Hands the lower layers what they leave to the desktop: every message as a plain-text message box
// with one OK button, run through the dialog runner, and files opened by the desktop's handler for
// their type (never through a command line).
void InstallDesktopServices();

// Qt's own texts (standard dialogs, their buttons) in Japanese; false when the translations are
// not installed, and the texts stay English.
bool InstallJapaneseQtTexts(QCoreApplication& application);
