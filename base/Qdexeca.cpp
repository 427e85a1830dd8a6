/*
 * Strips one pair of enclosing quotes from the path, requires the file to exist, and hands its
 * absolute path to a process-wide opener; SetShellOpener swaps that opener, whose default refuses
 * every request.
 */
#include "base/Qdexeca.h"

#include <QFileInfo>

#include "base/ReplaceableFunction.h"

namespace {

ReplaceableFunction<bool(const QString&, bool)>& Opener()
{
    // base has no desktop to talk to: until the program installs its opener, nothing opens.
    static ReplaceableFunction<bool(const QString&, bool)> opener([](const QString&, bool) { return false; });
    return opener;
}

QString Unquoted(const QString& file)
{
    // Quotes are removed only when they stand at both ends, so "\"a b\"" becomes "a b" while a
    // lone "\"" stays as it is.
    if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
        return file.mid(1, file.size() - 2);
    return file;
}

} // namespace

ShellOpener SetShellOpener(ShellOpener opener)
{
    return Opener().Replace(std::move(opener));
}

bool ShellOpen(const QString& file, bool showProperties, void** process, const QString* parameters)
{
    if (process)
        *process = nullptr;
    if (parameters && !parameters->isEmpty())
        return false;
    const QString path = Unquoted(file);
    if (!QFileInfo::exists(path))
        return false;
    return Opener()(QFileInfo(path).absoluteFilePath(), showProperties);
}
