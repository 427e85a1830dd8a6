#include "ui/DialogRunner.h"

#include <QDialog>
#include <QPointer>
#include <utility>

#include "ui/WindowCentring.h"

namespace {

DialogRunner& InstalledRunner()
{
    static DialogRunner runner;
    return runner;
}

}  // namespace

DialogRunner SetDialogRunner(DialogRunner runner)
{
    return std::exchange(InstalledRunner(), std::move(runner));
}

int RunDialog(QDialog& dialog)
{
    CentreWhenShown(dialog);
    // The window manager hands the keys back to the dialog's owner, which is the main window for
    // most dialogs, not to the window the user gave the command in.
    const QPointer<QWidget> inUse = WindowInUse(dialog.parentWidget());
    const DialogRunner& runner = InstalledRunner();
    const int result = runner ? runner(dialog) : dialog.exec();
    if (inUse && inUse != &dialog && inUse->isVisible())
        inUse->activateWindow();
    return result;
}
