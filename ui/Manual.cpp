/*
 * Builds the manual's path, taking a bare name from the program's folder, hands it quoted to
 * ShellOpen, and on failure shows the path with native separators and returns false.
 */
#include "ui/Manual.h"

#include <QCoreApplication>
#include <QDir>

#include "base/MessageSink.h"
#include "base/Qdexeca.h"

bool OpenManual(const QString& fileName)
{
    const QString path = fileName.contains(QLatin1Char('/'))
                             ? fileName
                             : QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    // The quotes keep a name with blanks one path.
    if (ShellOpen(QLatin1Char('"') + path + QLatin1Char('"'), false))
        return true;
    ShowMessageBox(QStringLiteral("マニュアルを開けませんでした\n") + QDir::toNativeSeparators(path));
    return false;
}
