// Reads arbitrary bytes as a deciphered built-in dictionary and as a user dictionary. Bad input may
// only end in a false result or an error of the JSON tree; whatever was read must hold together:
// every indexed node carries its name and a code, and lookups and searches stay inside the tree.

#include "base/MessageSink.h"
#include "base/QdJson.h"
#include "rockname/Rockformdata.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void CheckIndex(const TRockFormDatas& dictionary)
{
    for (const auto& [name, entry] : dictionary.NameIndex) {
        if (entry.Nodes.empty())
            std::abort();
        for (const TRockFormData* node : entry.Nodes) {
            if (node->Code == 0 || std::find(node->Names.begin(), node->Names.end(), name) == node->Names.end())
                std::abort();
        }
        // Taken code unit for code unit: a name may begin with U+FEFF, which a UTF-16 decoder
        // would read as a byte-order mark and drop.
        const QStringView text(name);
        TRockFormNameEntry found;
        if (!dictionary.FindByName(text, &found) || found.Nodes != entry.Nodes)
            std::abort();
        for (const auto& group : dictionary.Children)
            group->CollectMatches(text.first(std::min<qsizetype>(1, text.size())).toString(), found);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MessageSink previous = SetMessageSink([](const QString&) { std::abort(); });
    (void)previous;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    TRockFormDatas dictionary;
    try {
        dictionary.LoadFromText(text);
    } catch (...) {
        // The JSON tree's errors; what was read before stays and is checked below.
    }
    CheckIndex(dictionary);

    try {
        TQdJsonObject root;
        std::vector<TUserRockFormData> list;
        if (root.LoadFromStream(text) && TUserRockFormDatas::ReadRockList(list, root, 0)) {
            TUserRockFormDatas users;
            users.SetItems(list);
            TUserRockFormData out;
            for (const TUserRockFormData& entry : list) {
                if (entry.Text.isEmpty() || entry.Code == 0 || entry.Type < 1 || entry.Type > 4 ||
                    !users.FindByText(entry.Text, out))
                    std::abort();
                users.FindBySuffix(entry.Text, out);
            }
        }
    } catch (...) {
    }
    return 0;
}
