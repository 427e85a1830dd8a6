// Any bytes, stored once as a plain log (.xml) and once as a container (.bdf), loaded as a
// borehole log: a clean true or false, never a crash, a hang or an exception.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

#include "base/MessageSink.h"
#include "import/Bedio.h"
#include "import/TAdditionalDataManager.h"
#include "rockname/Rockformdata.h"

namespace {

bool WriteInput(const QString& path, const std::uint8_t* data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) == static_cast<qint64>(size);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Refusals are shown; here every one is a clean outcome.
    static const MessageSink previous = SetMessageSink([](const QString&) {});
    (void)previous;
    // An empty dictionary, so that no run reads the user's files.
    static TRockFormDatas dictionary;
    static const RockFormDictionaryOverride installed(dictionary);
    static const bool addOnSupport = (InstallAddOnSupport(), true);
    (void)addOnSupport;
    static QTemporaryDir dir;
    for (const char* name : {"fuzz.xml", "fuzz.bdf"}) {
        const QString path = dir.filePath(name);
        if (!WriteInput(path, data, size))
            return 0;
        TBoringLogData log;
        LoadBedFile(path, log, false);
    }
    return 0;
}
