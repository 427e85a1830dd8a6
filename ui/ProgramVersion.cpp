/*
 * Supplies the version from the PROGRAM_VERSION build macro and the display name, and installs
 * both on the application.
 */
#include "ui/ProgramVersion.h"

#include <QGuiApplication>

QString ProgramVersion()
{
    return QStringLiteral(PROGRAM_VERSION);
}

QString ProgramDisplayName()
{
    return QStringLiteral("ヴェルトロップ");
}

void SetProgramIdentity()
{
    QCoreApplication::setApplicationVersion(ProgramVersion());
    QGuiApplication::setApplicationDisplayName(ProgramDisplayName());
}
