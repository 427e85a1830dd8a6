#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <vector>

// Texts, each with a place, looked up by the end of a text: of the texts that end it, the lowest
// place. One walk back from the end of the text finds it; the walk goes no further than the
// longest entered text that still matches, and stops early where no longer text has a lower
// place, however many texts of however many lengths there are.
// The texts are held as a tree of their endings read backwards, each branch labelled with a
// stretch of an entered text, so that the tree has at most twice as many nodes as texts.
class SuffixIndex {
public:
    static constexpr std::size_t NoPlace = static_cast<std::size_t>(-1);

    SuffixIndex();

    // Enters the text at the place; a text entered again keeps the lower of its places.
    void Add(const QString& text, std::size_t place);
    // The lowest place of the entered texts that end text, the whole text included (the empty
    // text ends every text); NoPlace when none does.
    std::size_t LowestPlaceEnding(QStringView text) const;
    void Clear();

private:
    static constexpr std::uint32_t NoNode = static_cast<std::uint32_t>(-1);

    struct Node {
        // The branch from the parent: Length characters of an entered text from Label on, met
        // from their end backwards.
        const QChar* Label = nullptr;
        qsizetype Length = 0;
        // The lowest place of the texts that end exactly here, and of those that end here or
        // further on.
        std::size_t Place = NoPlace;
        std::size_t LowestBelow = NoPlace;
        // The first child, found without hashing: a run of texts that end one another (層, 層層,
        // ...) is walked from node to node.
        std::uint32_t FirstChild = NoNode;
        char16_t FirstChildLead = 0;
    };

    // The child whose branch begins (from its end) with the character.
    std::uint32_t ChildOf(std::uint32_t node, char16_t lead) const;
    void SetChild(std::uint32_t node, char16_t lead, std::uint32_t child);
    // A new node for the branch text[0, end), under node.
    std::uint32_t AddLeaf(std::uint32_t node, const QString& text, qsizetype end);
    // Cuts the branch into child after its first length characters; gives the node made there.
    std::uint32_t SplitBranch(std::uint32_t node, std::uint32_t child, qsizetype length);

    std::vector<Node> Nodes;
    // The children after the first, by parent and lead character.
    QHash<std::uint64_t, std::uint32_t> OtherChildren;
    // Shared copies of the texts that the labels lie in, which keep their characters in place.
    std::vector<QString> Texts;
};
