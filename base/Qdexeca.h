#pragma once

#include <QString>
#include <functional>

// Hands a local file to the desktop, which opens it with the application registered for its type
// (or shows its properties, when the desktop offers that). True when the desktop took the request.
// Installed by the program's user-interface layer (QDesktopServices); tests install a fake.
using ShellOpener = std::function<bool(const QString& path, bool showProperties)>;

// Installs an opener and returns the previous one. An empty opener restores the default, which
// opens nothing and reports failure: base has no desktop to talk to.
ShellOpener SetShellOpener(ShellOpener opener);

// Opens file, a path that may be enclosed in double quotes, with the installed opener. Never runs a
// command line. The desktop starts no process that could be handed back, so *process, when asked
// for, is set to null; parameters cannot be passed to the opened application, so a request with
// parameters fails. False also when the file does not exist or the opener fails.
bool ShellOpen(const QString& file, bool showProperties, void** process = nullptr,
               const QString* parameters = nullptr);
