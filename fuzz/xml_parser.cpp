// Feeds arbitrary text to the XML parser and walks what it built the way the readers do.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"

namespace {

void Walk(TQdXmlNode& root)
{
    std::vector<TQdXmlNode*> pending{&root};
    QStringList items;
    while (!pending.empty()) {
        TQdXmlNode* node = pending.back();
        pending.pop_back();
        node->Attributes.GetValue(QStringLiteral("DTD_version"));
        node->Attributes.GetItems(items);
        DecodeXmlEntities(node->Text);
        if (!node->Children.empty())
            node->FindFirstChild(node->Children.front()->Name);
        while (node->FindNextChild()) {
        }
        node->ResetCursor();
        while (TQdXmlNode* child = node->NextChild())
            pending.push_back(child);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ClearErrorsAndWarnings();
    TQdXmlDocument document;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const bool parsed = document.Parse(text, XmlEncodingUtf8);
    // Every failure the parser detects leaves exactly one message; success leaves none.
    if (ErrorList.size() != (parsed ? 0u : 1u))
        std::abort();
    Walk(document.Root);

    TQdXmlNode store;
    store.AddChildCopy(&document.Root);
    TQdXmlNode shared;
    shared = document.Root;
    return 0;
}
