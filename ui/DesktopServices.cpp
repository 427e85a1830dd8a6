/*
 * Installs the handlers that the lower layers call to show messages and open files, and loads Qt's
 * Japanese translations.
 */
#include "ui/DesktopServices.h"

#include <QDesktopServices>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QUrl>

#include "base/MessageSink.h"
#include "base/Qdexeca.h"
#include "ui/ProgramMessageBox.h"

namespace {

void ShowPlainMessageBox(const QString& text)
{
    ProgramMessageBox box(QMessageBox::NoIcon, text, QMessageBox::Ok);
    box.Run();
}

bool OpenWithDesktop(const QString& path, bool showProperties)
{
    // The desktop has no properties window to ask for.
    return !showProperties && QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

}  // namespace

void InstallDesktopServices()
{
    SetMessageSink(ShowPlainMessageBox);
    SetShellOpener(OpenWithDesktop);
}

bool InstallJapaneseQtTexts(QCoreApplication& application)
{
    // Parented to the application so it lives as long as the application; a translator that fails
    // to load is deleted rather than installed.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
