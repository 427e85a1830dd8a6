// Any byte string loaded as an electronic-delivery XML file must give a clean
// true or false: detection, conversion, decoding, parsing and prologue checks.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "base/MessageSink.h"
#include "base/QdErrorList.h"
#include "import/BorXmlIo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool silenced = [] {
        SetMessageSink([](const QString&) {});
        return true;
    }();
    (void)silenced;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TQdXmlDocument document;
    LoadBoringXmlFromStream(bytes, document, QStringLiteral("fuzz.xml"));
    ClearErrorsAndWarnings();
    return 0;
}
