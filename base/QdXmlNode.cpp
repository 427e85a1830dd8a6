#include "base/QdXmlNode.h"

#include <utility>

TQdXmlNode::TQdXmlNode(TQdXmlNode* parent) : Parent(parent) {}

TQdXmlNode::~TQdXmlNode()
{
    // Walks down to a last child that has children and only our handle, releases
    // leaves and shared handles from the back, and climbs back up when a node is
    // empty. The way back up runs through the Parent pointers of the nodes passed,
    // set on the way down (a node that is going may point anywhere before), so no
    // destructor recurses and nothing is allocated: releasing never fails.
    TQdXmlNode* node = this;
    for (;;) {
        if (!node->Children.empty()) {
            const std::shared_ptr<TQdXmlNode>& last = node->Children.back();
            if (last.use_count() == 1 && !last->Children.empty()) {
                last->Parent = node;
                node = last.get();
            } else {
                node->Children.pop_back();
            }
        } else if (node == this) {
            return;
        } else {
            node = node->Parent;
        }
    }
}

TQdXmlNode& TQdXmlNode::operator=(const TQdXmlNode& other)
{
    if (this == &other)
        return *this;
    Kind = other.Kind;
    Name = other.Name;
    Text = other.Text;
    Attributes.RawText = other.Attributes.RawText;
    Parent = other.Parent;
    // The old children may be the last handles on a deep tree: let the destructor's
    // loop release them.
    TQdXmlNode released;
    released.Children = std::exchange(Children, other.Children);
    if (other.CursorPos == other.Children.size()) {
        ResetCursor();
    } else {
        CursorPos = other.CursorPos;
        CursorReset = false;
    }
    return *this;
}

TQdXmlNode* TQdXmlNode::AppendChild(std::shared_ptr<TQdXmlNode> child)
{
    const bool atEnd = CursorPos >= Children.size();
    Children.push_back(std::move(child));
    if (atEnd)
        ResetCursor();
    return Children.back().get();
}

TQdXmlNode* TQdXmlNode::AddChild(const QString& name)
{
    auto child = std::make_shared<TQdXmlNode>(this);
    child->Name = name;
    return AppendChild(std::move(child));
}

TQdXmlNode* TQdXmlNode::AddChildCopy(const TQdXmlNode* source)
{
    // The copy is built apart and appended last, with an explicit work list instead of
    // recursion: deep trees cannot exhaust the stack, and copying a node into its own
    // subtree copies it as it was.
    const auto copyOf = [](const TQdXmlNode& from, TQdXmlNode* parent) {
        auto node = std::make_shared<TQdXmlNode>(parent);
        node->Name = from.Name;
        node->Attributes.RawText = from.Attributes.RawText;
        node->Text = from.Text;
        return node;
    };
    std::shared_ptr<TQdXmlNode> top = copyOf(*source, this);
    std::vector<std::pair<const TQdXmlNode*, TQdXmlNode*>> pending{{source, top.get()}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        to->Children.reserve(from->Children.size());
        for (const auto& child : from->Children) {
            to->Children.push_back(copyOf(*child, to));
            pending.emplace_back(child.get(), to->Children.back().get());
        }
        to->ResetCursor();
    }
    return AppendChild(std::move(top));
}

void TQdXmlNode::ResetCursor()
{
    CursorPos = Children.size();
    CursorReset = true;
}

TQdXmlNode* TQdXmlNode::FindFirstChild(const QString& name)
{
    ResetCursor();
    for (std::size_t index = 0; index < Children.size(); ++index) {
        if (Children[index]->Name == name) {
            CursorPos = index;
            CursorReset = false;
            return Children[index].get();
        }
    }
    return nullptr;
}

TQdXmlNode* TQdXmlNode::FindNextChild()
{
    if (CursorPos >= Children.size())
        return nullptr;
    const QString& name = Children[CursorPos]->Name;
    for (std::size_t index = ++CursorPos; index < Children.size(); ++index) {
        if (Children[index]->Name == name) {
            CursorPos = index;
            return Children[index].get();
        }
    }
    return nullptr;
}

TQdXmlNode* TQdXmlNode::NextChild()
{
    if (CursorReset) {
        if (Children.empty())
            return nullptr;
        CursorPos = 0;
        CursorReset = false;
        return Children.front().get();
    }
    if (CursorPos >= Children.size())
        return nullptr;
    ++CursorPos;
    return CursorPos < Children.size() ? Children[CursorPos].get() : nullptr;
}
