/*
 * Decides from system-scope settings whether add-on libraries may be loaded and checks each
 * library path before loading. ReadAddOnLoadRules opens the key under basePath and fills a
 * TAddOnLoadRules; any missing, mistyped or malformed value returns the default, which has Enabled
 * false, so ResolveLibrary refuses every path. ResolveLibrary then accepts only a path that lies
 * inside the folder both as written and once resolved, and whose file and folders pass the
 * ownership and permission test of lstat.
 */
#include "import/AddOnLoadRules.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <sys/stat.h>
#include <unistd.h>

#include "base/RegistryStore.h"

namespace {

// The separator is appended when missing, so for folder "/opt/addons" the path "/opt/addons2/x.so"
// is not inside but "/opt/addons/x.so" is.
bool IsInside(const QString& path, const QString& folder)
{
    return path.startsWith(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Owned by root or the running user and writable by nobody else; never a link, so that what
// was resolved is what gets loaded.
bool IsTrusted(const QString& path, bool folder)
{
    // lstat reports a link itself rather than its target, so a link is neither a regular file nor
    // a folder and fails rightKind.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    const bool rightKind = folder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode);
    const bool rightOwner = status.st_uid == 0 || status.st_uid == ::geteuid();
    return rightKind && rightOwner && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Whoever may change a folder on the way may swap the library between the check and the
// load, so every folder from the add-on folder down counts as much as the file.
bool IsTrustedLibrary(const QString& canonicalPath, const QString& canonicalFolder)
{
    // For "/opt/a/sub/lib.so" under "/opt/a", below is ["sub", "lib.so"]; the loop checks "/opt/a"
    // and moves on to "/opt/a/sub", which is checked after the loop together with the file itself.
    const QStringList below =
        canonicalPath.mid(canonicalFolder.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString folder = canonicalFolder;
    for (qsizetype i = 0; i + 1 < below.size(); ++i) {
        if (!IsTrusted(folder, true))
            return false;
        folder = QDir(folder).filePath(below[i]);
    }
    return IsTrusted(folder, true) && IsTrusted(canonicalPath, false);
}

bool ReadTable(const QString& text, TAddOnLoadRules::HandshakeTable& table)
{
    // The size check runs on the text, so a character outside Latin-1 becomes a non-hex byte and
    // is rejected. 128 digits give exactly 64 bytes.
    const QByteArray digits = text.toLatin1();
    if (text.size() != 2 * ADDON_HANDSHAKE_TABLE_SIZE ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    const QByteArray bytes = QByteArray::fromHex(digits);
    std::copy(bytes.begin(), bytes.end(), table.begin());
    return true;
}

} // namespace

QString TAddOnLoadRules::ResolveLibrary(const QString& dllName) const
{
    // The written path is checked first so that a path naming a place outside the folder is
    // refused before any link is followed.
    if (!Enabled || !QDir::isAbsolutePath(dllName))
        return {};
    const QString written = QDir::cleanPath(dllName);
    if (!IsInside(written, Folder))
        return {};
    // A link inside the folder must not lead out of it.
    const QString canonical = QFileInfo(written).canonicalFilePath();
    if (canonical.isEmpty() || !IsInside(canonical, CanonicalFolder) ||
        !IsTrustedLibrary(canonical, CanonicalFolder))
        return {};
    return canonical;
}

TAddOnLoadRules ReadAddOnLoadRules(const QString& basePath)
{
    TAddOnLoadRules rules;
    TRegistryStore settings(TRegistryScope::System);
    if (!settings.OpenKeyReadOnly(basePath))
        return rules;

    // A missing value leaves add-ons on; a value that is present but unreadable or zero turns them
    // off.
    if (settings.ValueExists(QStringLiteral("AddOnsEnabled"))) {
        const auto enabled = settings.ReadInteger(QStringLiteral("AddOnsEnabled"));
        if (!enabled || *enabled == 0)
            return rules;
    }

    const auto folder = settings.ReadString(QStringLiteral("AddOnFolder"));
    if (!folder || !QDir::isAbsolutePath(*folder))
        return rules;
    const QString canonicalFolder = QFileInfo(*folder).canonicalFilePath();
    if (canonicalFolder.isEmpty() || !QFileInfo(canonicalFolder).isDir())
        return rules;

    // The built-in table is the default, and a configured table replaces it only when the whole
    // text is valid.
    TAddOnLoadRules::HandshakeTable table{};
    std::copy(std::begin(AddOnBuiltInHandshakeTable), std::end(AddOnBuiltInHandshakeTable),
              table.begin());
    if (settings.ValueExists(QStringLiteral("AddOnHandshakeTable"))) {
        const auto text = settings.ReadString(QStringLiteral("AddOnHandshakeTable"));
        if (!text || !ReadTable(*text, table))
            return rules;
    }

    rules.Enabled = true;
    rules.Folder = QDir::cleanPath(*folder);
    rules.CanonicalFolder = canonicalFolder;
    rules.Table = table;
    return rules;
}
