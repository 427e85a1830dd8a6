#pragma once

#include <QString>
#include <cstddef>
#include <memory>
#include <vector>

#include "base/QdXmlAttribute.h"

// One node of a parsed XML text: an element, a "<?" instruction or a "<!" declaration.
// Children are shared: after an assignment two nodes hold the same child nodes.
//
// Each node has one child cursor with three states:
//   reset        CursorReset true,  CursorPos == Children.size()
//   on a child   CursorReset false, CursorPos == index of that child
//   run through  CursorReset false, CursorPos == Children.size()
class TQdXmlNode {
public:
    static constexpr int KindElement = 0;
    static constexpr int KindInstruction = 1;
    static constexpr int KindDeclaration = 2;

    explicit TQdXmlNode(TQdXmlNode* parent = nullptr);
    TQdXmlNode(const TQdXmlNode&) = delete;
    // Copies kind, name, texts and parent and shares other's children; the cursor keeps
    // other's index, or is reset when other's cursor stands at its end.
    TQdXmlNode& operator=(const TQdXmlNode& other);
    // Releases the children without recursion, so that a deep tree cannot exhaust the stack.
    virtual ~TQdXmlNode();

    int Kind = KindElement;
    // Element name, instruction target ("xml") or declaration keyword ("DOCTYPE").
    QString Name;
    // The element's character data as the parser assembled it.
    QString Text;
    TQdXmlAttribute Attributes;
    // The node under which this one was created; not owning, null for a root.
    TQdXmlNode* Parent = nullptr;
    std::vector<std::shared_ptr<TQdXmlNode>> Children;
    std::size_t CursorPos = 0;
    bool CursorReset = true;

    // Appends an element child with the given name. A cursor on a child stays on it;
    // a cursor at the end becomes reset.
    TQdXmlNode* AddChild(const QString& name);
    // Appends a deep copy of source (name, attribute text, text, all descendants);
    // every node of the copy is an element.
    TQdXmlNode* AddChildCopy(const TQdXmlNode* source);
    // Appends a node made elsewhere (the parser makes its nodes in a pool), with the
    // cursor rule of AddChild.
    TQdXmlNode* AppendChild(std::shared_ptr<TQdXmlNode> child);

    void ResetCursor();
    // The first child of that name (exact comparison); the cursor stands on it, or stays
    // reset when there is none.
    TQdXmlNode* FindFirstChild(const QString& name);
    // The next child named like the one under the cursor. When there is none the cursor
    // stays one past the child where the search began.
    TQdXmlNode* FindNextChild();
    // The next child in document order, the first one after a reset.
    TQdXmlNode* NextChild();
};
