#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <array>
#include <unordered_map>

// One QString per distinct text, shared by everyone who asks for that text: the
// element names of an XML file and the member names of a JSON file repeat
// thousands of times but are few. A view given need stay valid only for the call: the
// text may be read in pieces that go.
class SharedTexts {
public:
    const QString& Get(QStringView text)
    {
        // Most texts asked for were asked for shortly before: a small table of recent
        // answers, looked up by length and end characters, spares the hashing.
        const QString*& recent = recentTexts[RecentSlot(text)];
        if (recent && QStringView(*recent) == text)
            return *recent;
        auto found = texts.find(text);
        if (found == texts.end()) {
            // The key views the string kept, whose characters stay put when it moves.
            QString kept = text.toString();
            const QStringView key = kept;
            found = texts.emplace(key, std::move(kept)).first;
        }
        recent = &found->second;
        return found->second;
    }

private:
    static constexpr std::size_t RecentCount = 256;
    static std::size_t RecentSlot(QStringView text)
    {
        if (text.isEmpty())
            return 0;
        const std::size_t mix = static_cast<std::size_t>(text.size()) * 31 + text.front().unicode() * 7 + text.back().unicode();
        return mix % RecentCount;
    }
    // Point into texts, whose elements stay where they are while it grows.
    std::array<const QString*, RecentCount> recentTexts{};
    struct ViewHash {
        std::size_t operator()(QStringView view) const noexcept { return qHash(view); }
    };
    std::unordered_map<QStringView, QString, ViewHash> texts;
};
