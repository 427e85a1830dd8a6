#include "ui/DialogRunner.h"

#include <QDialog>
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
    const DialogRunner& runner = InstalledRunner();
    return runner ? runner(dialog) : dialog.exec();
}
