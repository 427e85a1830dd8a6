// Reading the enciphered built-in dictionary file into the tree and the name index.
#include <QFile>
#include <QFileInfo>

#include "base/QdCrypt.h"
#include "base/QdJson.h"
#include "rockname/DictionaryFile.h"
#include "rockname/RockFormPassPhrase.h"
#include "rockname/Rockformdata.h"

namespace {

// The key length of the dictionary's cipher: 128 bits, in the upper half of the flags.
constexpr std::uint32_t KeyLength128 = 0x00800000;

} // namespace

// Reads the whole file and deciphers it into plain, one output byte for each input byte. A file
// that cannot be opened or read, or that is larger than MaxDictionaryFileBytes, throws
// EDictionaryFileError. An empty file returns false and leaves plain untouched.
bool ReadEncipheredFile(const QString& path, TQdCrypt& crypt, std::vector<std::uint8_t>& plain)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxDictionaryFileBytes)
        throw EDictionaryFileError(path);
    // Reading one byte past the limit catches a file that grew after its size was checked, which
    // the size test below then rejects.
    const QByteArray bytes = file.read(MaxDictionaryFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxDictionaryFileBytes)
        throw EDictionaryFileError(path);
    if (bytes.isEmpty())
        return false;
    // Without a key the output stays zero-filled, which holds no JSON object.
    plain.assign(static_cast<std::size_t>(bytes.size()), 0);
    std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
    crypt.Decrypt(plain.data(), reinterpret_cast<const std::uint8_t*>(bytes.constData()), length);
    return true;
}

// Loads the built-in dictionary inside ReadDictionaryFile's wrapper. Each rock_forms element with
// a known type becomes a group node under the root, carrying that type, and its childs are read
// beneath it. An element that is not an object, or whose type text gives 0, is skipped. A group
// without a childs array makes the whole load return false, and the groups added before it stay in
// the tree.
bool TRockFormDatas::LoadFromFile(const QString& path)
{
    return ReadDictionaryFile(path, [&] {
        TQdCrypt crypt;
        // The key is derived from the pass phrase with SHA-1 and used for RC4 at 128 bits, as
        // KeyLength128 sets in the flags.
        crypt.DeriveKey(GetRockFormPassPhrase(), CALG_SHA1, CALG_RC4, KeyLength128);
        std::vector<std::uint8_t> plain;
        if (!ReadEncipheredFile(path, crypt, plain))
            return false;
        // The key is released once the bytes are deciphered, because parsing needs only plain.
        crypt.Release();
        TQdJsonObject root;
        const bool parsed = root.LoadFromStream(
            QByteArray(reinterpret_cast<const char*>(plain.data()), static_cast<qsizetype>(plain.size())));
        if (!parsed)
            return false;
        const TQdJsonArray* groups = root.GetArray(QStringLiteral("rock_forms"));
        if (!groups)
            return false;
        for (int i = 0; i < groups->GetCount(); ++i) {
            const TQdJsonObject* element = groups->GetObject(i);
            if (!element)
                continue;
            const std::int32_t type = RockFormTypeFromText(element->GetString(QStringLiteral("type"), QString()));
            if (type == 0)
                continue;
            // Group nodes carry code 0 and are never passed to IndexNode, so a lookup by name
            // never answers with a group.
            TRockFormData* group = AddNode(element->GetString(QStringLiteral("text"), QString()), QString(), 0);
            group->Type = type;
            const TQdJsonArray* nodes = element->GetArray(QStringLiteral("childs"));
            if (!nodes)
                return false;
            for (int j = 0; j < nodes->GetCount(); ++j)
                ReadNode(group, nodes->GetObject(j), type);
        }
        return true;
    });
}

// Adds element as a child of parent with its text and code, gives it the group's type, collects
// its names, indexes it, and then reads its children depth first with the same type. A null
// element is skipped, and so are names that are not JSON strings. A missing code reads as 0, which
// IndexNode leaves out of the name index.
void TRockFormDatas::ReadNode(TBasicRockFormData* parent, const TQdJsonObject* element, std::int32_t type)
{
    if (!element)
        return;
    const QString text = element->GetString(QStringLiteral("text"), QString());
    const std::int32_t code = element->GetInteger(QStringLiteral("code"), 0);
    TRockFormData* node = parent->AddNode(text, QString(), code);
    node->Type = type;
    if (const TQdJsonArray* names = element->GetArray(QStringLiteral("names"))) {
        for (int i = 0; i < names->GetCount(); ++i) {
            if (const auto* name = dynamic_cast<const TQdJsonString*>(names->GetItem(i)))
                node->AddName(name->AsString());
        }
    }
    // Indexing a node before its children keeps each index entry in document order: a parent's
    // entry comes before its descendants' in Nodes. FindBuiltIn relies on that order when it takes
    // Nodes.front() because no node is primary.
    IndexNode(node, element->GetBoolean(QStringLiteral("primary"), false));
    if (const TQdJsonArray* children = element->GetArray(QStringLiteral("childs"))) {
        for (int i = 0; i < children->GetCount(); ++i)
            ReadNode(node, children->GetObject(i), type);
    }
}
