#include "rockname/SuffixIndex.h"

#include <QRandomGenerator>
#include <QtGlobal>
#include <algorithm>

namespace {

std::uint64_t ChildKey(std::uint32_t node, char16_t lead)
{
    return (static_cast<std::uint64_t>(node) << 16) | lead;
}

// Fingerprints are polynomials of the characters modulo a prime, taken at a point drawn once per
// run: two different stretches of n characters share a fingerprint with a chance of at most n in
// 2^61, whatever the texts are.
constexpr std::uint64_t Modulus = (std::uint64_t{1} << 61) - 1;
// No fingerprint has this value: the fingerprint is made when first needed.
constexpr std::uint64_t UnknownFingerprint = Modulus;

std::uint64_t MultiplyModulo(std::uint64_t a, std::uint64_t b)
{
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    const std::uint64_t folded = static_cast<std::uint64_t>(product >> 61) + (static_cast<std::uint64_t>(product) & Modulus);
    return folded >= Modulus ? folded - Modulus : folded;
}

std::uint64_t Point()
{
    static const std::uint64_t point = QRandomGenerator::system()->bounded(quint64{1} << 16, quint64{Modulus});
    return point;
}

// The fingerprint of a stretch followed by one more character.
std::uint64_t Extended(std::uint64_t fingerprint, char16_t character)
{
    const std::uint64_t sum = MultiplyModulo(fingerprint, Point()) + character;
    return sum >= Modulus ? sum - Modulus : sum;
}

std::size_t Widened(std::uint32_t place)
{
    return place == static_cast<std::uint32_t>(-1) ? SuffixIndex::NoPlace : place;
}

} // namespace

// The fingerprints of a text read backwards from its end, every stretch from the end on as far
// back as a given character, so that the fingerprint of the characters met walking back from the
// end of any of its beginnings comes from two of them.
class SuffixIndex::TextFingerprints {
public:
    TextFingerprints(QStringView text, qsizetype from)
        : Text(text), Endings(static_cast<std::size_t>(text.size() - from) + 1)
    {
        for (qsizetype i = 0; i < text.size() - from; ++i) {
            const auto at = static_cast<std::size_t>(i);
            Endings[at + 1] = Extended(Endings[at], text[text.size() - 1 - i].unicode());
        }
    }

    // Whether the step's text, its fingerprint made and no longer than n, ends the text's first n
    // characters.
    bool Ends(const PathStep& step, qsizetype n) const
    {
        // The first n characters read backwards begin that far into the whole text read backwards.
        const auto from = static_cast<std::size_t>(Text.size() - n);
        const std::uint64_t through = Endings[from + step.Depth];
        const std::uint64_t before = MultiplyModulo(Endings[from], step.Scale);
        return step.Fingerprint == (through >= before ? through - before : through + Modulus - before);
    }
    // The character met after walking back depth characters from the end of the first n.
    char16_t At(qsizetype n, qsizetype depth) const { return Text[n - 1 - depth].unicode(); }

private:
    QStringView Text;
    std::vector<std::uint64_t> Endings;
};

SuffixIndex::SuffixIndex()
{
    Clear();
}

void SuffixIndex::Clear()
{
    Nodes.assign(1, Node());
    OtherChildren.clear();
    Texts.clear();
    Longest = 0;
    Paths = {};
    PathIndexOf = {};
    Stale = true;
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
    Nodes[child].Parent = node;
}

std::uint32_t SuffixIndex::AddLeaf(std::uint32_t node, const QString& text, qsizetype end)
{
    const auto leaf = static_cast<std::uint32_t>(Nodes.size());
    const QString& kept = Texts.emplace_back(text);
    Node& added = Nodes.emplace_back();
    added.Label = kept.constData();
    added.Length = static_cast<std::uint32_t>(end);
    added.Depth = Nodes[node].Depth + added.Length;
    SetChild(node, text[end - 1].unicode(), leaf);
    return leaf;
}

std::uint32_t SuffixIndex::SplitBranch(std::uint32_t node, std::uint32_t child, qsizetype length)
{
    const auto middle = static_cast<std::uint32_t>(Nodes.size());
    Node& upper = Nodes.emplace_back();
    Node& lower = Nodes[child];
    upper.Length = static_cast<std::uint32_t>(length);
    upper.Label = lower.Label + (lower.Length - upper.Length);
    upper.Depth = Nodes[node].Depth + upper.Length;
    lower.Length -= upper.Length;
    const char16_t upperLead = upper.Label[upper.Length - 1].unicode();
    const char16_t lowerLead = lower.Label[lower.Length - 1].unicode();
    SetChild(node, upperLead, middle);
    SetChild(middle, lowerLead, child);
    return middle;
}

void SuffixIndex::Add(const QString& text, std::size_t place, bool endsOthers)
{
    Q_ASSERT(place < NoPlace32);
    Q_ASSERT(text.size() < NoPlace32);
    const auto place32 = static_cast<std::uint32_t>(place);
    std::uint32_t node = 0;
    // text[0, rest) is still to be placed below node.
    qsizetype rest = text.size();
    while (rest > 0) {
        const std::uint32_t child = ChildOf(node, text[rest - 1].unicode());
        if (child == NoNode) {
            node = AddLeaf(node, text, rest);
            break;
        }
        const Node& branch = Nodes[child];
        const qsizetype most = std::min<qsizetype>(branch.Length, rest);
        qsizetype common = 1;
        while (common < most && branch.Label[branch.Length - 1 - common] == text[rest - 1 - common])
            ++common;
        node = common < branch.Length ? SplitBranch(node, child, common) : child;
        rest -= common;
    }
    if (endsOthers)
        Nodes[node].Place = std::min(Nodes[node].Place, place32);
    Nodes[node].ExactPlace = std::min(Nodes[node].ExactPlace, place32);
    Longest = std::max(Longest, text.size());
    Stale = true;
}

std::size_t SuffixIndex::LowestPlaceEnding(QStringView text) const
{
    std::uint32_t lowest = Nodes.front().Place;
    std::uint32_t node = 0;
    qsizetype rest = text.size();
    while (rest > 0) {
        node = ChildOf(node, text[rest - 1].unicode());
        if (node == NoNode)
            break;
        const Node& branch = Nodes[node];
        if (branch.Length > rest)
            break;
        // The last character led here; the rest of the branch must match too.
        if (branch.Length > 1
            && QStringView(branch.Label, branch.Length - 1) != text.sliced(rest - branch.Length, branch.Length - 1))
            break;
        rest -= branch.Length;
        lowest = std::min(lowest, branch.Place);
    }
    return Widened(lowest);
}

std::vector<std::pair<qsizetype, std::size_t>> SuffixIndex::ExactPlacesEnding(QStringView text,
                                                                               qsizetype longest) const
{
    std::vector<std::pair<qsizetype, std::size_t>> found;
    std::uint32_t node = 0;
    // text[0, rest) is still to be walked back over, down to stop at most.
    qsizetype rest = text.size();
    const qsizetype stop = text.size() - std::clamp<qsizetype>(longest, 0, text.size());
    while (rest > stop) {
        node = ChildOf(node, text[rest - 1].unicode());
        if (node == NoNode)
            break;
        const Node& branch = Nodes[node];
        if (branch.Length > rest - stop)
            break;
        if (branch.Length > 1
            && QStringView(branch.Label, branch.Length - 1) != text.sliced(rest - branch.Length, branch.Length - 1))
            break;
        rest -= branch.Length;
        if (branch.ExactPlace != NoPlace32)
            found.emplace_back(branch.Depth, branch.ExactPlace);
    }
    return found;
}

void SuffixIndex::LayOutPathsWhenStale() const
{
    if (!Stale)
        return;
    const std::size_t count = Nodes.size();
    // Shallower nodes first: each node comes after its parent.
    std::vector<std::uint64_t> depthsAndNodes(count);
    for (std::uint32_t node = 0; node < count; ++node)
        depthsAndNodes[node] = (std::uint64_t{Nodes[node].Depth} << 32) | node;
    std::sort(depthsAndNodes.begin(), depthsAndNodes.end());
    std::vector<std::uint32_t> byDepth(count);
    std::transform(depthsAndNodes.begin(), depthsAndNodes.end(), byDepth.begin(),
                   [](std::uint64_t depthAndNode) { return static_cast<std::uint32_t>(depthAndNode); });
    depthsAndNodes = {};
    // The nodes at and below each node, and the child with the most of them.
    std::vector<std::uint32_t> below(count, 1);
    std::vector<std::uint32_t> heaviest(count, NoNode);
    for (auto at = byDepth.rbegin(); at != byDepth.rend(); ++at) {
        const std::uint32_t parent = Nodes[*at].Parent;
        if (parent == NoNode)
            continue;
        below[parent] += below[*at];
        if (heaviest[parent] == NoNode || below[*at] > below[heaviest[parent]])
            heaviest[parent] = *at;
    }
    // A path starts at every node that is not its parent's heaviest child. Laid out by the depth
    // of their tops, every node's parent is laid out before it.
    Paths.clear();
    Paths.reserve(count);
    PathIndexOf.assign(count, 0);
    for (const std::uint32_t top : byDepth) {
        const std::uint32_t topParent = Nodes[top].Parent;
        if (topParent != NoNode && heaviest[topParent] == top)
            continue;
        const std::size_t first = Paths.size();
        for (std::uint32_t node = top; node != NoNode; node = heaviest[node]) {
            const Node& at = Nodes[node];
            PathStep step;
            step.TreeNode = node;
            step.Depth = at.Depth;
            step.Lowest = at.Place;
            if (at.Parent != NoNode) {
                step.Fingerprint = UnknownFingerprint;
                step.Lowest = std::min(step.Lowest, Paths[PathIndexOf[at.Parent]].Lowest);
            }
            PathIndexOf[node] = static_cast<std::uint32_t>(Paths.size());
            Paths.push_back(step);
        }
        for (std::size_t i = first; i < Paths.size(); ++i)
            Paths[i].PathEnd = static_cast<std::uint32_t>(Paths.size() - 1);
    }
    Stale = false;
}

const SuffixIndex::PathStep& SuffixIndex::Fingerprinted(std::uint32_t index) const
{
    if (Paths[index].Fingerprint == UnknownFingerprint) {
        // The steps from here up to the first whose fingerprint is known (the root's is), each
        // made from its parent's.
        std::vector<std::uint32_t> unknown;
        for (std::uint32_t at = index; Paths[at].Fingerprint == UnknownFingerprint;
             at = PathIndexOf[Nodes[Paths[at].TreeNode].Parent])
            unknown.push_back(at);
        for (auto at = unknown.rbegin(); at != unknown.rend(); ++at) {
            const Node& node = Nodes[Paths[*at].TreeNode];
            const PathStep& parent = Paths[PathIndexOf[node.Parent]];
            std::uint64_t fingerprint = parent.Fingerprint;
            std::uint64_t scale = parent.Scale;
            for (std::uint32_t i = node.Length; i > 0; --i) {
                fingerprint = Extended(fingerprint, node.Label[i - 1].unicode());
                scale = MultiplyModulo(scale, Point());
            }
            Paths[*at].Fingerprint = fingerprint;
            Paths[*at].Scale = scale;
        }
    }
    return Paths[index];
}

bool SuffixIndex::Ends(std::uint32_t index, const TextFingerprints& text, qsizetype n) const
{
    return Paths[index].Depth <= n && text.Ends(Fingerprinted(index), n);
}

std::uint32_t SuffixIndex::DeepestOnPath(std::uint32_t known, const TextFingerprints& text, qsizetype n) const
{
    std::uint32_t low = known;
    std::uint32_t high = Paths[known].PathEnd;
    // Out from the known step by ever longer strides, then halving the last stride.
    for (std::uint32_t stride = 1; low < high; stride *= 2) {
        const std::uint32_t probe = high - low > stride ? low + stride : high;
        if (!Ends(probe, text, n)) {
            high = probe - 1;
            break;
        }
        low = probe;
    }
    while (low < high) {
        const std::uint32_t middle = low + (high - low + 1) / 2;
        if (Ends(middle, text, n))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

std::uint32_t SuffixIndex::DeepestEnding(const TextFingerprints& text, qsizetype n, std::uint32_t likely) const
{
    // The root's text, the empty one, ends every beginning.
    std::uint32_t known = Ends(likely, text, n) ? likely : 0;
    while (true) {
        const std::uint32_t deepest = DeepestOnPath(known, text, n);
        const PathStep& step = Paths[deepest];
        if (step.Depth == n)
            return deepest;
        // The path's next step does not end the beginning; a child off the path may.
        const std::uint32_t child = ChildOf(step.TreeNode, text.At(n, step.Depth));
        if (child == NoNode || !Ends(PathIndexOf[child], text, n))
            return deepest;
        known = PathIndexOf[child];
    }
}

std::vector<std::size_t> SuffixIndex::LowestPlacesEnding(QStringView text, qsizetype shortest) const
{
    LayOutPathsWhenStale();
    // No entered text is longer than Longest: no walk back from the end of a beginning reads a
    // character before the first that a text ending at shortest can hold.
    const TextFingerprints fingerprints(text, std::max<qsizetype>(0, shortest - Longest));
    std::vector<std::size_t> places;
    places.reserve(static_cast<std::size_t>(text.size() - shortest + 1));
    // Beginnings one character apart mostly end at the same node or near it.
    std::uint32_t deepest = 0;
    for (qsizetype n = shortest; n <= text.size(); ++n) {
        deepest = DeepestEnding(fingerprints, n, deepest);
        places.push_back(Widened(Paths[deepest].Lowest));
    }
    return places;
}
