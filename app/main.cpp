/*
 * Sets up the Qt application and its program-wide services, then in one try block makes the
 * settings, add-on support and main form and runs the event loop. An escaping EQdException is
 * shown as its message, and the exit code is 0 in every case.
 */
#include <QApplication>
#include <exception>

#include "base/EQdException.h"
#include "base/MessageSink.h"
#include "import/TAdditionalDataManager.h"
#include "label/TVeltropSetting.h"
#include "ui/DesktopServices.h"
#include "ui/ProgramVersion.h"
#include "ui/Veltropmain.h"
#include "ui/WindowCentring.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    SetProgramIdentity();
    InstallJapaneseQtTexts(application);
    InstallDesktopServices();
    FollowUserInput();
    try {
        TVeltropSetting setting;
        InstallAddOnSupport();
        // mid(1) drops the program's own path, leaving only the user's arguments for the form.
        TVeltropMainForm mainForm(QApplication::arguments().mid(1));
        mainForm.show();
        QApplication::exec();
    } catch (const EQdException& error) {
        ShowMessageBox(error.Message);
    } catch (...) {
        // Whatever else ended the run is shown as the empty message it carries for the user.
        ShowMessageBox(QString());
    }
    return 0;
}
