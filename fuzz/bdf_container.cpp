// Any byte string read as a container must give a clean true or false.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "base/MessageSink.h"
#include "import/BdfFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A snapshot over the limit is shown; here that is one of the clean outcomes.
    static const MessageSink previous = SetMessageSink([](const QString&) {});
    (void)previous;
    static QTemporaryDir dir;
    const QString path = dir.filePath("fuzz.bdf");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // A small limit keeps each run quick; the limit itself is what is exercised.
    TBdfFile container(1 << 20);
    if (!container.ReadIndex(path))
        return 0;
    QByteArray out;
    for (int i = 0; i < container.EntryCount; ++i)
        container.ReadEntry(i, out);
    return 0;
}
