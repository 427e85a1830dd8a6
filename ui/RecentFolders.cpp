/*
 * Keeps, for each kind of file dialog, the folder of the last file the user chose, as a string
 * value under the program's registry key in the user scope. StartFolder reads it back and falls
 * back to the documents folder when the key or value is missing, relative or no longer a
 * directory. RememberFolder stores the chosen file's absolute folder under the same value name.
 */
#include "ui/RecentFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "base/QdDefaultPath.h"
#include "base/RegistryStore.h"

namespace {

QString ValueName(TFolderKind kind)
{
    switch (kind) {
    case TFolderKind::Documents: return QStringLiteral("LastDocumentFolder");
    case TFolderKind::Settings: return QStringLiteral("LastSettingFolder");
    case TFolderKind::Imports: return QStringLiteral("LastImportFolder");
    case TFolderKind::PdfOutput: return QStringLiteral("LastPdfFolder");
    }
    // Only reached for a value outside the four enumerators.
    return QString();
}

QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

}  // namespace

QString StartFolder(TFolderKind kind)
{
    TRegistryStore store(TRegistryScope::User);
    if (store.OpenKeyReadOnly(GetProgramRegistryKey()))
        if (const std::optional<QString> folder = store.ReadString(ValueName(kind)))
            if (QDir::isAbsolutePath(*folder) && QFileInfo(*folder).isDir())
                return *folder;
    return DocumentsFolder();
}

void RememberFolder(TFolderKind kind, const QString& chosenFile)
{
    // Only the folder is kept: for the file C:/a/b.txt that is C:/a.
    const QString folder = QFileInfo(chosenFile).absolutePath();
    TRegistryStore store(TRegistryScope::User);
    // A folder that cannot be kept only means the next dialog starts elsewhere.
    if (store.OpenKey(GetProgramRegistryKey(), true))
        store.WriteString(ValueName(kind), folder);
}
