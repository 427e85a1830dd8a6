#pragma once

#include <QHash>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Texts, each with a place, looked up by the end of a text: of the texts that end it, the lowest
// place. The texts lie in a tree of their endings read backwards, each branch labelled with a
// stretch of an entered text, shared rather than copied: the tree has about twice as many nodes
// as texts at most, however long they are, and entering a text costs its length.
// One lookup walks back from the end of the text, no further than the longest entered text that
// still matches. Looking up every beginning of a text so (the name analysis's trailing-層 tries)
// would walk back over the same characters again and again; instead each beginning finds the
// deepest node that ends it by halving along the tree's paths, comparing texts by fingerprints,
// in steps that grow only with the logarithm of the number of nodes, squared at worst.
class SuffixIndex {
public:
    static constexpr std::size_t NoPlace = static_cast<std::size_t>(-1);

    SuffixIndex();

    // Enters the text at the place; a text entered again keeps the lower of its places. A text
    // that does not end others is found only as a whole, by ExactPlacesEnding.
    void Add(const QString& text, std::size_t place, bool endsOthers = true);
    // The lowest place of the entered texts that end text, the whole text included (the empty
    // text ends every text); NoPlace when none does.
    std::size_t LowestPlaceEnding(QStringView text) const;
    // LowestPlaceEnding of text's first n characters for each n from shortest to text.size(), in
    // that order.
    std::vector<std::size_t> LowestPlacesEnding(QStringView text, qsizetype shortest) const;
    // For each entered text, whether it ends others or not, that ends text and is no longer than
    // longest: its length and lowest place, shortest first. One walk back from the end of text.
    std::vector<std::pair<qsizetype, std::size_t>> ExactPlacesEnding(QStringView text, qsizetype longest) const;
    void Clear();

private:
    static constexpr std::uint32_t NoNode = static_cast<std::uint32_t>(-1);
    static constexpr std::uint32_t NoPlace32 = static_cast<std::uint32_t>(-1);

    struct Node {
        // The branch from the parent: Length characters of an entered text from Label on, met
        // from their end backwards.
        const QChar* Label = nullptr;
        std::uint32_t Length = 0;
        // The length of the text the node stands for: the branches' lengths from the root.
        std::uint32_t Depth = 0;
        std::uint32_t Parent = NoNode;
        // The lowest place of the texts that end others and end exactly here.
        std::uint32_t Place = NoPlace32;
        // The lowest place of all texts that end exactly here.
        std::uint32_t ExactPlace = NoPlace32;
        // The first child, found without hashing: a run of texts that end one another (層, 層層,
        // ...) is walked from node to node.
        std::uint32_t FirstChild = NoNode;
        char16_t FirstChildLead = 0;
    };

    // One node on the paths that the beginnings of a text are halved along: from each node the
    // path goes on to the child with the most nodes below it, and the paths are laid out one after
    // the other, each from its top down.
    struct PathStep {
        // The fingerprint of the node's text, read backwards from its end, and the fingerprints'
        // point raised to the text's length; made when first needed, so that laying out the paths
        // costs the number of nodes, not of characters.
        std::uint64_t Fingerprint = 0;
        std::uint64_t Scale = 1;
        std::uint32_t TreeNode = NoNode;
        std::uint32_t Depth = 0;
        // The lowest place of the texts that end the node's text.
        std::uint32_t Lowest = NoPlace32;
        // Where the node's path ends in Paths.
        std::uint32_t PathEnd = 0;
    };

    class TextFingerprints;

    // The child whose branch begins (from its end) with the character.
    std::uint32_t ChildOf(std::uint32_t node, char16_t lead) const;
    void SetChild(std::uint32_t node, char16_t lead, std::uint32_t child);
    // A new node for the branch text[0, end), under node.
    std::uint32_t AddLeaf(std::uint32_t node, const QString& text, qsizetype end);
    // Cuts the branch into child after its first length characters; gives the node made there.
    std::uint32_t SplitBranch(std::uint32_t node, std::uint32_t child, qsizetype length);
    // Lays out the paths anew once texts were added.
    void LayOutPathsWhenStale() const;
    // Paths[index], its fingerprint made first when unknown.
    const PathStep& Fingerprinted(std::uint32_t index) const;
    // Whether the text of Paths[index] ends text's first n characters.
    bool Ends(std::uint32_t index, const TextFingerprints& text, qsizetype n) const;
    // The deepest step on the path of Paths[known], a step whose text ends text's first n
    // characters, that ends them too.
    std::uint32_t DeepestOnPath(std::uint32_t known, const TextFingerprints& text, qsizetype n) const;
    // The step of the deepest node whose text ends text's first n characters, looked for first
    // from the step likely to be it or above it.
    std::uint32_t DeepestEnding(const TextFingerprints& text, qsizetype n, std::uint32_t likely) const;

    std::vector<Node> Nodes;
    // The children after the first, by parent and lead character.
    QHash<std::uint64_t, std::uint32_t> OtherChildren;
    // Shared copies of the texts that the labels lie in, which keep their characters in place.
    std::vector<QString> Texts;
    // The length of the longest text entered.
    qsizetype Longest = 0;
    // Derived from the tree when a lookup of beginnings finds them stale.
    mutable std::vector<PathStep> Paths;
    mutable std::vector<std::uint32_t> PathIndexOf;
    mutable bool Stale = false;
};
