#include "rockname/SuffixIndex.h"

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
    Texts.clear();
}

std::uint32_t SuffixIndex::ChildOf(std::uint32_t node, char16_t lead) const
{
    const Node& parent = Nodes[node];
    if (parent.FirstChild == NoNode)
        return NoNode;
    if (parent.FirstChildLead == lead)
        return parent.FirstChild;
    return OtherChildren.value(ChildKey(node, lead), NoNode);
}

void SuffixIndex::SetChild(std::uint32_t node, char16_t lead, std::uint32_t child)
{
    Node& parent = Nodes[node];
    if (parent.FirstChild == NoNode || parent.FirstChildLead == lead) {
        parent.FirstChild = child;
        parent.FirstChildLead = lead;
    } else {
        OtherChildren.insert(ChildKey(node, lead), child);
    }
}

std::uint32_t SuffixIndex::AddLeaf(std::uint32_t node, const QString& text, qsizetype end)
{
    const auto leaf = static_cast<std::uint32_t>(Nodes.size());
    const QString& kept = Texts.emplace_back(text);
    Node& added = Nodes.emplace_back();
    added.Label = kept.constData();
    added.Length = end;
    SetChild(node, text[end - 1].unicode(), leaf);
    return leaf;
}

std::uint32_t SuffixIndex::SplitBranch(std::uint32_t node, std::uint32_t child, qsizetype length)
{
    const auto middle = static_cast<std::uint32_t>(Nodes.size());
    Node& upper = Nodes.emplace_back();
    Node& lower = Nodes[child];
    upper.Label = lower.Label + (lower.Length - length);
    upper.Length = length;
    upper.LowestBelow = lower.LowestBelow;
    lower.Length -= length;
    const char16_t upperLead = upper.Label[length - 1].unicode();
    const char16_t lowerLead = lower.Label[lower.Length - 1].unicode();
    SetChild(node, upperLead, middle);
    SetChild(middle, lowerLead, child);
    return middle;
}

void SuffixIndex::Add(const QString& text, std::size_t place)
{
    std::uint32_t node = 0;
    // text[0, rest) is still to be placed below node.
    qsizetype rest = text.size();
    while (true) {
        Nodes[node].LowestBelow = std::min(Nodes[node].LowestBelow, place);
        if (rest == 0)
            break;
        const std::uint32_t child = ChildOf(node, text[rest - 1].unicode());
        if (child == NoNode) {
            node = AddLeaf(node, text, rest);
            rest = 0;
            continue;
        }
        const Node& branch = Nodes[child];
        const qsizetype most = std::min(branch.Length, rest);
        qsizetype common = 1;
        while (common < most && branch.Label[branch.Length - 1 - common] == text[rest - 1 - common])
            ++common;
        node = common < branch.Length ? SplitBranch(node, child, common) : child;
        rest -= common;
    }
    Nodes[node].Place = std::min(Nodes[node].Place, place);
}

std::size_t SuffixIndex::LowestPlaceEnding(QStringView text) const
{
    std::size_t lowest = Nodes.front().Place;
    std::uint32_t node = 0;
    qsizetype rest = text.size();
    while (rest > 0) {
        node = ChildOf(node, text[rest - 1].unicode());
        if (node == NoNode)
            break;
        const Node& branch = Nodes[node];
        if (branch.LowestBelow >= lowest || branch.Length > rest)
            break;
        // The last character led here; the rest of the branch must match too.
        if (branch.Length > 1
            && QStringView(branch.Label, branch.Length - 1) != text.sliced(rest - branch.Length, branch.Length - 1))
            break;
        rest -= branch.Length;
        lowest = std::min(lowest, branch.Place);
    }
    return lowest;
}
