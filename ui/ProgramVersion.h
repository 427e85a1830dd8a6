#pragma once

#include <QString>

// The version of this build ("major.minor.patch" of the project).
QString ProgramVersion();

// The name every window and message box of the program is known by: "ヴェルトロップ".
QString ProgramDisplayName();

// Gives the application its version and its display name, which titles every message box that
// has no caption of its own. main() calls it once the application exists.
void SetProgramIdentity();
