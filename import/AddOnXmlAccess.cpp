/*
 * Exposes parsed XML nodes to add-ons through the C function table of AddOnXmlAccess. A handle is
 * the TQdXmlNode pointer cast to the opaque type, and NodeOf casts it back. Each function returns
 * zero or null on a null node or bad argument instead of touching memory. Texts go out through
 * HandOutAddOnText.
 */
#include "import/AddOnXmlAccess.h"

#include "import/AddOnText.h"

namespace {

const TQdXmlNode* NodeOf(const AddOnXmlNode* node)
{
    return reinterpret_cast<const TQdXmlNode*>(node);
}

uint8_t Name(const AddOnXmlNode* node, char16_t* buffer, int32_t capacity, int32_t* length)
{
    return node ? HandOutAddOnText(NodeOf(node)->Name, buffer, capacity, length) : 0;
}

uint8_t Text(const AddOnXmlNode* node, char16_t* buffer, int32_t capacity, int32_t* length)
{
    return node ? HandOutAddOnText(NodeOf(node)->Text, buffer, capacity, length) : 0;
}

uint8_t Attribute(const AddOnXmlNode* node, const char16_t* attributeName,
                  int32_t attributeNameLength, char16_t* buffer, int32_t capacity,
                  int32_t* length)
{
    // A negative name length is refused before it reaches QString::fromUtf16.
    if (!node || !attributeName || attributeNameLength < 0)
        return 0;
    try {
        const QString value = NodeOf(node)->Attributes.GetValue(
            QString::fromUtf16(attributeName, attributeNameLength));
        return HandOutAddOnText(value, buffer, capacity, length);
    } catch (...) {
        // Nothing may unwind into the add-on.
        return 0;
    }
}

int32_t ChildCount(const AddOnXmlNode* node)
{
    return node ? static_cast<int32_t>(NodeOf(node)->Children.size()) : 0;
}

const AddOnXmlNode* Child(const AddOnXmlNode* node, int32_t index)
{
    // The index is checked against ChildCount, so both negative values and values from size
    // upwards give null.
    if (!node || index < 0 || index >= ChildCount(node))
        return nullptr;
    return ToAddOnXmlNode(NodeOf(node)->Children[static_cast<std::size_t>(index)].get());
}

// Positional initialisation, so the order must match the fields of AddOnXmlAccess: name, text,
// attribute, child_count, child.
const AddOnXmlAccess xmlAccess = {Name, Text, Attribute, ChildCount, Child};

} // namespace

const AddOnXmlAccess* GetAddOnXmlAccess()
{
    return &xmlAccess;
}

const AddOnXmlNode* ToAddOnXmlNode(const TQdXmlNode* node)
{
    return reinterpret_cast<const AddOnXmlNode*>(node);
}
