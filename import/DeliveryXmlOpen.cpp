/*
 * Chooses, by the file's extension alone, between reading a delivery file as plain XML and reading
 * the newest snapshot of a container.
 */
#include "import/DeliveryXmlOpen.h"

#include <QByteArray>
#include <QFileInfo>

#include "base/LoadLimits.h"
#include "import/BdfFile.h"
#include "import/BorXmlIo.h"

namespace {

bool IsPlainXmlName(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    // Example: "a.b.XML" gives ".XML" from the last point and is read as plain XML; "BORING" has
    // no point and is read as a container.
    const qsizetype point = name.lastIndexOf(u'.');
    return point >= 0 && name.mid(point).compare(QStringLiteral(".XML"), Qt::CaseInsensitive) == 0;
}

bool OpenNewestSnapshot(const QString& fileName, TQdXmlDocument& document)
{
    QByteArray stream;
    {
        // The container lives only in this block, so it is released before the snapshot is parsed.
        TBdfFile container;
        // A negative Newest means the container holds no snapshot.
        if (!container.ReadIndex(fileName) || container.Newest < 0)
            return false;
        if (!container.ReadEntry(container.Newest, stream))
            return false;
    }
    return LoadBoringXmlFromStream(stream, document, fileName);
}

} // namespace

bool OpenBedAsXml(const QString& fileName, TQdXmlDocument& document, bool& fromContainer)
{
    return FailingOnMemoryExhaustion([&] {
        if (IsPlainXmlName(fileName)) {
            // fromContainer is set before loading, so it records the chosen route even when
            // loading then fails.
            fromContainer = false;
            return LoadBoringXmlFromFile(fileName, document);
        }
        fromContainer = true;
        return OpenNewestSnapshot(fileName, document);
    });
}
