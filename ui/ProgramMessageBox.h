#pragma once

#include <QMessageBox>

// A message box as the program shows every one: over the window in use, titled with the program's
// name, its text plain (never read as markup), the buttons Yes, No and Cancel worded "はい",
// "いいえ" and "キャンセル" whether or not Qt's own texts are installed in Japanese, and never so
// narrow that the title bar cuts its title.
class ProgramMessageBox : public QMessageBox {
    Q_OBJECT
public:
    ProgramMessageBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons);

    // Runs the box through the dialog runner; the button pressed, NoButton when it was closed
    // otherwise.
    QMessageBox::StandardButton Run();
};
