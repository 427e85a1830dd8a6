#pragma once

#include <QString>

// The pass phrase of the built-in dictionary file: the text value "RockFormPassPhrase" under the
// program's key in the system-scope settings (where an administrator who installs another
// dictionary sets its phrase), else the default the build was configured with. Never logged or
// shown. Needs the registered settings object.
QString GetRockFormPassPhrase();
