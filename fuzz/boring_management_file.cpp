// Any byte string loaded as a boring-information index, once as "BORING.XML" and once as a
// ".bmf" container, must give a clean true or false: no crash, hang or escaping exception.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/MessageSink.h"
#include "base/QdErrorList.h"
#include "import/BoringManagementFile.h"

namespace {

void LoadAs(const QDir& folder, const QString& name, const QByteArray& bytes)
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    TBoringManagementData data;
    LoadBoringManagementFile(path, &data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static const bool ready = [] {
        SetMessageSink([](const QString&) {});
        return folder.isValid();
    }();
    if (!ready)
        std::abort();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QDir survey(folder.path());
    LoadAs(survey, QStringLiteral("BORING.XML"), bytes);
    LoadAs(survey, QStringLiteral("BORING.bmf"), bytes);
    ClearErrorsAndWarnings();
    return 0;
}
