/*
 * Emulates registry keys and values over one QSettings INI file per scope, mapping key paths with
 * backslashes or slashes onto slash-separated groups. OpenKey makes a group current, and relative
 * keys and value names then resolve against it. Texts are stored as they are, integers as "dword:"
 * plus eight hex digits, and a text that starts with either prefix gets "sz:" in front so it reads
 * back unchanged. A key exists only while some value lies below it, and only the User scope can
 * create keys or write.
 */
#include "base/RegistryStore.h"

#include <QRegularExpression>
#include <QSettings>
#include <algorithm>

namespace {

// Once encoding has run, a text is never stored with this prefix in front, so a raw value
// beginning with it can only be an integer.
const QString IntegerPrefix = QStringLiteral("dword:");
// Put in front of a text that would otherwise read as an integer or as an escaped text.
const QString TextPrefix = QStringLiteral("sz:");

QString GroupOfPath(const QString& path)
{
    // Splits on both separators and drops empty parts: "\\A\\\\B/" becomes "A/B", and a bare "\\"
    // becomes "", the top group.
    return path.split(QRegularExpression(QStringLiteral("[\\\\/]")), Qt::SkipEmptyParts)
        .join(QLatin1Char('/'));
}

bool IsAbsolute(const QString& key)
{
    return key.startsWith(QLatin1Char('\\')) || key.startsWith(QLatin1Char('/'));
}

bool IsPlainName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

QString EncodeText(const QString& value)
{
    // For example, "dword:1" is stored as "sz:dword:1" and "sz:x" as "sz:sz:x"; DecodeText removes
    // exactly one prefix.
    if (value.startsWith(IntegerPrefix) || value.startsWith(TextPrefix))
        return TextPrefix + value;
    return value;
}

std::optional<QString> DecodeText(const QString& raw)
{
    // An integer value read as a text gives nothing rather than its encoded form.
    if (raw.startsWith(IntegerPrefix))
        return std::nullopt;
    if (raw.startsWith(TextPrefix))
        return raw.mid(TextPrefix.size());
    return raw;
}

std::optional<std::int32_t> DecodeInteger(const QString& raw)
{
    // One to eight hex digits are allowed; the cast wraps, so "dword:ffffffff" reads as -1.
    static const QRegularExpression form(QStringLiteral("^dword:([0-9A-Fa-f]{1,8})$"));
    const QRegularExpressionMatch match = form.match(raw);
    if (!match.hasMatch())
        return std::nullopt;
    return static_cast<std::int32_t>(match.captured(1).toUInt(nullptr, 16));
}

std::unique_ptr<QSettings> OpenSettings(TRegistryScope scope)
{
    // One file and no fallbacks: the user's hive must not show the system's values.
    return std::make_unique<QSettings>(TRegistryStore::FilePath(scope), QSettings::IniFormat);
}

} // namespace

TRegistryStore::TRegistryStore(TRegistryScope scope)
    : scope(scope), settings(OpenSettings(scope))
{
}

TRegistryStore::~TRegistryStore() = default;

QString TRegistryStore::FilePath(TRegistryScope scope)
{
    // Asked of QSettings so that QSettings::setPath moves the file.
    return QSettings(QSettings::IniFormat,
                     scope == TRegistryScope::User ? QSettings::UserScope : QSettings::SystemScope,
                     QStringLiteral("ZelvoSoftware"), QStringLiteral("registry"))
        .fileName();
}

bool TRegistryStore::OpenKey(const QString& key, bool canCreate)
{
    // The key is resolved first, so a relative key names a subkey of the key already open.
    const QString group = GroupOf(key);
    if (settings->status() != QSettings::NoError)
        return false;
    // The leading slash makes KeyExists take the group as absolute instead of resolving it again.
    // A missing key is opened only for a User-scope create, and it appears in the file once a
    // value is written below it.
    if (!KeyExists(QLatin1Char('/') + group) && !(canCreate && scope == TRegistryScope::User))
        return false;
    currentGroup = group;
    keyOpen = true;
    return true;
}

bool TRegistryStore::OpenKeyReadOnly(const QString& key)
{
    return OpenKey(key, false);
}

void TRegistryStore::CloseKey()
{
    currentGroup.clear();
    keyOpen = false;
}

QString TRegistryStore::CurrentPath() const
{
    return QString(currentGroup).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

bool TRegistryStore::KeyExists(const QString& key) const
{
    const QString group = GroupOf(key);
    // The top group always exists; any other group exists only when some value path lies below it.
    if (group.isEmpty())
        return true;
    const QString prefix = group + QLatin1Char('/');
    const QStringList keys = settings->allKeys();
    return std::any_of(keys.begin(), keys.end(), [&](const QString& path) { return path.startsWith(prefix); });
}

bool TRegistryStore::ValueExists(const QString& name) const
{
    return ReadRaw(name).has_value();
}

QStringList TRegistryStore::GetKeyNames() const
{
    return ChildNames(true);
}

QStringList TRegistryStore::GetValueNames() const
{
    return ChildNames(false);
}

// Taken from the full list of keys: QSettings' own child lists miss sections of an INI file that it
// has not parsed yet.
QStringList TRegistryStore::ChildNames(bool keys) const
{
    if (!keyOpen)
        return {};
    // At the top level the prefix is empty, so every path matches.
    const QString prefix = currentGroup.isEmpty() ? QString() : currentGroup + QLatin1Char('/');
    QStringList names;
    for (const QString& path : settings->allKeys()) {
        if (!path.startsWith(prefix))
            continue;
        const QString rest = path.mid(prefix.size());
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        // Under "A", the path "A/B/v" gives the key name "B"; under "A/B", it gives the value name
        // "v". Many values under one subkey give the same name, so the list is returned sorted
        // with each name once.
        if (keys && slash > 0)
            names.append(rest.left(slash));
        else if (!keys && slash < 0)
            names.append(rest);
    }
    names.sort();
    names.removeDuplicates();
    return names;
}

std::optional<QString> TRegistryStore::ReadString(const QString& name) const
{
    const std::optional<QString> raw = ReadRaw(name);
    return raw ? DecodeText(*raw) : std::nullopt;
}

std::optional<std::int32_t> TRegistryStore::ReadInteger(const QString& name) const
{
    const std::optional<QString> raw = ReadRaw(name);
    return raw ? DecodeInteger(*raw) : std::nullopt;
}

bool TRegistryStore::WriteString(const QString& name, const QString& value)
{
    return WriteRaw(name, EncodeText(value));
}

bool TRegistryStore::WriteInteger(const QString& name, std::int32_t value)
{
    // For example, -1 is written as "dword:ffffffff" and 10 as "dword:0000000a".
    return WriteRaw(name, IntegerPrefix + QStringLiteral("%1").arg(static_cast<std::uint32_t>(value), 8, 16,
                                                                  QLatin1Char('0')));
}

QString TRegistryStore::GroupOf(const QString& key) const
{
    // An absolute key, or any key while none is open, is taken from the top; otherwise it is
    // appended to the current group, so "B" under "A" gives "A/B".
    return IsAbsolute(key) || !keyOpen ? GroupOfPath(key) : GroupOfPath(currentGroup + QLatin1Char('/') + key);
}

QString TRegistryStore::ValuePath(const QString& name) const
{
    return currentGroup.isEmpty() ? name : currentGroup + QLatin1Char('/') + name;
}

std::optional<QString> TRegistryStore::ReadRaw(const QString& name) const
{
    // A name containing a separator is refused, so no value below a subkey can be reached through
    // its name.
    if (!keyOpen || name.isEmpty() || !IsPlainName(name))
        return std::nullopt;
    const QVariant value = settings->value(ValuePath(name));
    // A hand-written list ("a, b") or a QSettings "@" form is no registry text.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool TRegistryStore::WriteRaw(const QString& name, const QString& text)
{
    // The System scope is never written. Each write is synced at once, so a failure to save the
    // file shows in the returned status.
    if (scope != TRegistryScope::User || !keyOpen || name.isEmpty() || !IsPlainName(name))
        return false;
    settings->setValue(ValuePath(name), text);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

std::optional<std::int32_t> ReadPositiveUserInteger(const QString& key, const QString& name)
{
    TRegistryStore store(TRegistryScope::User);
    // Nothing is returned when the key is missing, the value is no integer, or it is zero or
    // negative.
    if (!store.OpenKeyReadOnly(key))
        return std::nullopt;
    const auto value = store.ReadInteger(name);
    if (!value || *value <= 0)
        return std::nullopt;
    return value;
}
