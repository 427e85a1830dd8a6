#include "rockname/SuffixIndex.h"

#include <QtGlobal>
#include <algorithm>

namespace {

std::uint64_t ChildKey(std::uint32_t node, char16_t lead)
{
    return (static_cast<std::uint64_t>(node) << 16) | lead;
}

} // namespace

SuffixIndex::SuffixIndex()
{
    Clear();
}

void SuffixIndex::Clear()
{
    Nodes.assign(1, Node());
    OtherChildren.clear();
    Longest = 0;
    Stale = true;
}

void SuffixIndex::Reserve(std::size_t characters)
{
    Nodes.reserve(Nodes.size() + characters);
}

std::uint32_t SuffixIndex::ChildOf(std::uint32_t node, char16_t lead) const
{
    const std::uint32_t first = Nodes[node].FirstChild;
    if (first == NoNode)
        return NoNode;
    if (Nodes[first].Lead == lead)
        return first;
    return OtherChildren.value(ChildKey(node, lead), NoNode);
}

void SuffixIndex::Add(QStringView text, std::size_t place)
{
    Q_ASSERT(place < NoPlace32);
    std::uint32_t node = 0;
    for (const QChar character : text) {
        const char16_t lead = character.unicode();
        std::uint32_t child = ChildOf(node, lead);
        if (child == NoNode) {
            child = static_cast<std::uint32_t>(Nodes.size());
            Node& added = Nodes.emplace_back();
            added.Lead = lead;
            Node& parent = Nodes[node];
            if (parent.FirstChild == NoNode) {
                parent.FirstChild = child;
            } else {
                Node& first = Nodes[parent.FirstChild];
                added.NextSibling = first.NextSibling;
                first.NextSibling = child;
                OtherChildren.insert(ChildKey(node, lead), child);
            }
        }
        node = child;
    }
    Nodes[node].Place = std::min(Nodes[node].Place, static_cast<std::uint32_t>(place));
    Longest = std::max(Longest, text.size());
    Stale = true;
}

std::uint32_t SuffixIndex::Step(std::uint32_t node, char16_t lead) const
{
    while (true) {
        const std::uint32_t child = ChildOf(node, lead);
        if (child != NoNode)
            return child;
        if (node == 0)
            return 0;
        node = Fallbacks[node];
    }
}

void SuffixIndex::LinkWhenStale() const
{
    if (!Stale)
        return;
    Fallbacks.assign(Nodes.size(), 0);
    LowestEnding.assign(Nodes.size(), NoPlace32);
    LowestEnding[0] = Nodes[0].Place;
    // Shallower nodes first: a node's fallback and its lowest place build on those of shorter texts.
    std::vector<std::uint32_t> order{0};
    order.reserve(Nodes.size());
    for (std::size_t at = 0; at < order.size(); ++at) {
        const std::uint32_t node = order[at];
        for (std::uint32_t child = Nodes[node].FirstChild; child != NoNode; child = Nodes[child].NextSibling) {
            const std::uint32_t fallback = node == 0 ? 0 : Step(Fallbacks[node], Nodes[child].Lead);
            Fallbacks[child] = fallback;
            LowestEnding[child] = std::min(Nodes[child].Place, LowestEnding[fallback]);
            order.push_back(child);
        }
    }
    Stale = false;
}

template <typename Visit>
void SuffixIndex::Walk(QStringView text, qsizetype shortest, Visit visit) const
{
    LinkWhenStale();
    // No entered text is longer than Longest, so none that ends at shortest or later begins before.
    qsizetype at = std::max<qsizetype>(0, shortest - Longest);
    std::uint32_t node = 0;
    for (; at < shortest; ++at)
        node = Step(node, text[at].unicode());
    visit(LowestEnding[node]);
    for (; at < text.size(); ++at) {
        node = Step(node, text[at].unicode());
        visit(LowestEnding[node]);
    }
}

std::size_t SuffixIndex::LowestPlaceEnding(QStringView text) const
{
    std::uint32_t lowest = NoPlace32;
    Walk(text, text.size(), [&lowest](std::uint32_t place) { lowest = place; });
    return lowest == NoPlace32 ? NoPlace : lowest;
}

std::vector<std::size_t> SuffixIndex::LowestPlacesEnding(QStringView text, qsizetype shortest) const
{
    std::vector<std::size_t> places;
    places.reserve(static_cast<std::size_t>(text.size() - shortest + 1));
    Walk(text, shortest, [&places](std::uint32_t place) { places.push_back(place == NoPlace32 ? NoPlace : place); });
    return places;
}
