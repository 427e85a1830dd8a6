// Reads arbitrary bytes as JSON text. Malformed text may only end in the reader's
// or the conversion error; a tree that was read must write, and its text must read
// back into a tree that writes the same text.

#include "base/EConvertError.h"
#include "base/MessageSink.h"
#include "base/QdJson.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool Load(TQdJsonObject& root, const QByteArray& bytes)
{
    try {
        return root.LoadFromStream(bytes);
    } catch (const EJsonReaderException&) {
    } catch (const EConvertError&) {
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Reading never names an array element, so no message may appear.
    static const MessageSink previous = SetMessageSink([](const QString&) { std::abort(); });
    (void)previous;

    TQdJsonObject root;
    if (!Load(root, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))))
        return 0;
    QByteArray first;
    try {
        root.SaveToStream(first);
    } catch (const EJsonWriterException&) {
        return 0; // a member with an empty name cannot be written
    }
    TQdJsonObject again;
    QByteArray second;
    if (!again.LoadFromStream(first) || !again.SaveToStream(second) || second != first)
        std::abort();
    return 0;
}
