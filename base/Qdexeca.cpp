#include "base/Qdexeca.h"

#include <QFileInfo>

namespace {

bool OpenNothing(const QString&, bool)
{
    return false;
}

ShellOpener& CurrentOpener()
{
    static ShellOpener opener = OpenNothing;
    return opener;
}

QString Unquoted(const QString& file)
{
    if (file.size() >= 2 && file.startsWith(QLatin1Char('"')) && file.endsWith(QLatin1Char('"')))
        return file.mid(1, file.size() - 2);
    return file;
}

} // namespace

ShellOpener SetShellOpener(ShellOpener opener)
{
    if (!opener)
        opener = OpenNothing;
    ShellOpener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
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
    return CurrentOpener()(QFileInfo(path).absoluteFilePath(), showProperties);
}
