#pragma once

#include <QHash>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <vector>

// Texts, each with a place, looked up by the end of a text: of the texts that end it, the lowest
// place. One walk along the text answers for every one of its beginnings at once, each character
// taking a bounded number of steps on average, however many texts of however many lengths there
// are; a text that is tried again without its last characters is not walked again.
// The texts lie in a tree of their beginnings, one node per distinct beginning; each node also
// knows the longest of its own endings that is a node too, the way the walk goes on when the next
// character leads nowhere.
class SuffixIndex {
public:
    static constexpr std::size_t NoPlace = static_cast<std::size_t>(-1);

    SuffixIndex();

    // Enters the text at the place; a text entered again keeps the lower of its places.
    void Add(QStringView text, std::size_t place);
    // The lowest place of the entered texts that end text, the whole text included (the empty
    // text ends every text); NoPlace when none does.
    std::size_t LowestPlaceEnding(QStringView text) const;
    // LowestPlaceEnding of text's first n characters for each n from shortest to text.size(), in
    // that order.
    std::vector<std::size_t> LowestPlacesEnding(QStringView text, qsizetype shortest) const;
    void Clear();
    // Makes room for texts of this many characters in all, so that entering them moves nothing.
    void Reserve(std::size_t characters);

private:
    static constexpr std::uint32_t NoNode = static_cast<std::uint32_t>(-1);
    static constexpr std::uint32_t NoPlace32 = static_cast<std::uint32_t>(-1);

    struct Node {
        // The children are a list, for the links' walk through the tree; a child's lead is the
        // character that leads to it.
        std::uint32_t FirstChild = NoNode;
        std::uint32_t NextSibling = NoNode;
        // The lowest place of the texts that end exactly here.
        std::uint32_t Place = NoPlace32;
        char16_t Lead = 0;
    };

    // The child that the character leads to; NoNode when none.
    std::uint32_t ChildOf(std::uint32_t node, char16_t lead) const;
    // Where the walk goes from node with the character: the child, else that of the longest
    // ending that has one, else the root.
    std::uint32_t Step(std::uint32_t node, char16_t lead) const;
    // Makes the links and the lowest places of the endings anew once texts were added.
    void LinkWhenStale() const;
    // Walks text from the character that can begin a text ending at shortest; calls visit with the
    // lowest place ending each of the first n characters, n from shortest on.
    template <typename Visit>
    void Walk(QStringView text, qsizetype shortest, Visit visit) const;

    std::vector<Node> Nodes;
    // The children after the first, by parent and lead character.
    QHash<std::uint64_t, std::uint32_t> OtherChildren;
    qsizetype Longest = 0;
    // Derived from the tree when a lookup finds them stale: each node's longest proper ending that
    // is a node, and the lowest place of the texts that end the node's text.
    mutable std::vector<std::uint32_t> Fallbacks;
    mutable std::vector<std::uint32_t> LowestEnding;
    mutable bool Stale = false;
};
