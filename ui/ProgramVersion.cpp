#include "ui/ProgramVersion.h"

QString ProgramVersion()
{
    return QStringLiteral(PROGRAM_VERSION);
}
