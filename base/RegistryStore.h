#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

// The two hives of the settings store.
// User: the user's own settings, read and written.
// System: settings that the administrator or the installer provides, read only.
enum class TRegistryScope { User, System };

// A registry-like store of keys and typed values, kept in one INI file per scope:
//   user:   <config folder>/ZelvoSoftware/registry.ini  (QSettings user scope)
//   system: /etc/xdg/ZelvoSoftware/registry.ini         (QSettings system scope: the first folder of
//           XDG_CONFIG_DIRS, /etc/xdg unless the session says otherwise)
// QSettings::setPath(QSettings::IniFormat, ...) moves either file (tests do, see SettingsSandbox).
//
// Key paths are given as in the registry ("\Software\ZelvoSoftware\Veltrop"); "/" is accepted as well.
// A path that begins with a separator is absolute, any other is relative to the open key.
// In the file a key is a section ([Software\ZelvoSoftware\Veltrop]) and a value a line in it.
// Text values are stored as they are; 32-bit integers as "dword:" and eight hex digits, as in a
// registry export, so that reading a text as an integer (or the reverse) fails as it would there.
// Key and value names are compared case-sensitively; a value name may hold no separator.
//
// Nothing here throws: a failure is an empty result or false.
class TRegistryStore {
public:
    explicit TRegistryStore(TRegistryScope scope);
    ~TRegistryStore();
    TRegistryStore(const TRegistryStore&) = delete;
    TRegistryStore& operator=(const TRegistryStore&) = delete;

    // The INI file that holds the scope.
    static QString FilePath(TRegistryScope scope);

    TRegistryScope Scope() const { return scope; }

    // Opens a key. A missing key opens only with canCreate, and only in the user scope: it is then
    // there as soon as a value is written to it. False when the file cannot be read.
    bool OpenKey(const QString& key, bool canCreate);
    // Opens an existing key for reading.
    bool OpenKeyReadOnly(const QString& key);
    void CloseKey();
    // The open key below the root, separated by "\" and with no leading separator; empty when none is open.
    QString CurrentPath() const;

    bool KeyExists(const QString& key) const;
    bool ValueExists(const QString& name) const;
    // Names of the open key's sub-keys and values, in name order; empty when no key is open.
    QStringList GetKeyNames() const;
    QStringList GetValueNames() const;

    // The value, or nothing when no key is open, the value is missing or holds the other type.
    std::optional<QString> ReadString(const QString& name) const;
    std::optional<std::int32_t> ReadInteger(const QString& name) const;

    // False in the system scope, with no key open, or when the file cannot be written.
    bool WriteString(const QString& name, const QString& value);
    bool WriteInteger(const QString& name, std::int32_t value);

private:
    QString GroupOf(const QString& key) const;
    QString ValuePath(const QString& name) const;
    QStringList ChildNames(bool keys) const;
    std::optional<QString> ReadRaw(const QString& name) const;
    bool WriteRaw(const QString& name, const QString& text);

    TRegistryScope scope;
    std::unique_ptr<QSettings> settings;
    // The open key as a QSettings group ("Software/ZelvoSoftware/Veltrop"); empty is the root.
    QString currentGroup;
    bool keyOpen = false;
};

// A positive integer of the user's settings, read from the store itself so that it also works
// where no settings object was made (tests, tools); nothing when the key or value is missing,
// holds a text, or is not positive.
std::optional<std::int32_t> ReadPositiveUserInteger(const QString& key, const QString& name);
