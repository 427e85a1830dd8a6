#pragma once

#include <QString>

// The version of this build ("major.minor.patch" of the project), which main() gives the
// application as its applicationVersion.
QString ProgramVersion();
