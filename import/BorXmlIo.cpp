#include "import/BorXmlIo.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "base/LoadLimits.h"
#include "base/QdErrorList.h"
#include "import/BorXmlEncoding.h"
#include "import/IntegerText.h"

namespace {

const QString ParseFailedMessage = QStringLiteral("XMLファイルの解析に失敗しました");

bool Refuse(const QString& message)
{
    ShowErrorMessage(message);
    return false;
}

// A file too big for the memory at hand is reported as one that could not be parsed.
bool RefuseForMemory()
{
    return Refuse(ParseFailedMessage);
}

bool SameIgnoringCase(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

QString WithoutQuotes(const QString& item)
{
    return item.mid(1, std::max<qsizetype>(0, item.size() - 2));
}

QStringList DocTypeItems(const TQdXmlNode& docType)
{
    QStringList items;
    docType.Attributes.GetItems(items);
    return items;
}

const TQdXmlNode* FindTopLevelNode(const TQdXmlDocument& document, const QString& name)
{
    for (const auto& node : document.Root.Children) {
        if (node->Name == name)
            return node.get();
    }
    return nullptr;
}

bool CheckDtdVersion(const QString& dtdVersion, const TDtdVersion& dtd)
{
    const qsizetype point = dtdVersion.indexOf(u'.');
    if (point < 0) {
        if (dtdVersion != dtd.Digits.mid(2, 2))
            return Refuse(QStringLiteral("DTD_versionとDTDファイル名が一致しません"));
        return true;
    }
    QString minorText = dtdVersion.mid(point + 1);
    if (dtd.NVariant)
        minorText.truncate(2);
    const int major = ReadDecimalIntegerText(dtdVersion.left(point)).value_or(-1);
    const int minor = ReadDecimalIntegerText(minorText).value_or(-1);
    if (major < 1 || major > 9 || minor < 0 || minor > 99)
        return Refuse(QStringLiteral("DTD_versionが不正です"));
    const QString digits = QStringLiteral("%1%2").arg(major, 2, 10, QChar(u'0')).arg(minor, 2, 10, QChar(u'0'));
    if (digits != dtd.Digits)
        return Refuse(QStringLiteral("DTD_versionとDTDファイル名が一致しません"));
    return true;
}

// The node that stands where the DOCTYPE belongs: the first top-level node after the XML
// declaration that is not an instruction. Deliveries often put a stylesheet line there, which
// lets a browser show them and says nothing about the data. A second XML declaration is no
// instruction XML allows there, so it takes the DOCTYPE's place and the document is refused.
const TQdXmlNode* DocTypePlace(const TQdXmlDocument& document)
{
    const auto& top = document.Root.Children;
    for (std::size_t i = 1; i < top.size(); ++i) {
        const TQdXmlNode& node = *top[i];
        if (node.Kind != TQdXmlNode::KindInstruction || SameIgnoringCase(node.Name, "xml"))
            return &node;
    }
    return nullptr;
}

bool CheckPrologue(const TQdXmlDocument& document)
{
    const auto& top = document.Root.Children;
    if (top.empty() || !SameIgnoringCase(top[0]->Name, "xml"))
        return Refuse(QStringLiteral("XML宣言から始まっていません"));
    const TQdXmlNode* docType = DocTypePlace(document);
    if (!docType || !SameIgnoringCase(docType->Name, "DOCTYPE"))
        return Refuse(QStringLiteral("DOCTYPE宣言が見つかりません"));
    const QStringList items = DocTypeItems(*docType);
    if (items.size() != 3)
        return Refuse(QStringLiteral("DOCTYPE宣言の設定が異常です"));
    if (!SameIgnoringCase(items[1], "SYSTEM"))
        return Refuse(QStringLiteral("DOCTYPE宣言でSYSTEMが宣言されていません"));
    const QString& dtdItem = items[2];
    if (dtdItem.front() != u'"' || dtdItem.back() != u'"')
        return Refuse(QStringLiteral("DTDファイルの指定が\"\"で囲まれていません"));
    const TQdXmlNode* root = FindTopLevelNode(document, items[0]);
    if (!root)
        return Refuse(QStringLiteral("ルートの宣言がDOCTYPE中の定義と一致していません"));
    const QString dtdVersion = root->Attributes.GetValue(QStringLiteral("DTD_version"));
    if (dtdVersion.isEmpty())
        return Refuse(QStringLiteral("DTD_versionがありません"));
    return CheckDtdVersion(dtdVersion, ReadDtdVersion(WithoutQuotes(dtdItem)));
}

} // namespace

TDtdVersion ReadDtdVersion(const QString& dtdFileName)
{
    const qsizetype start = std::max<qsizetype>(0, dtdFileName.size() - 8);
    TDtdVersion version{dtdFileName.mid(start, 4), false};
    if (version.Digits.size() == 4 && version.Digits[3] == u'N') {
        const qsizetype letter = start + 3;
        const qsizetype digitsStart = std::max<qsizetype>(0, letter - 4);
        version.Digits = dtdFileName.mid(digitsStart, letter - digitsStart);
        version.NVariant = true;
    }
    return version;
}

QString GetDocTypeDtdFileName(const TQdXmlDocument& document)
{
    const TQdXmlNode* docType = DocTypePlace(document);
    if (!docType)
        return QString();
    const QStringList items = DocTypeItems(*docType);
    return items.size() == 3 ? WithoutQuotes(items[2]) : QString();
}

bool LoadBoringXmlFromFile(const QString& fileName, TQdXmlDocument& document)
{
    return FailingOnMemoryExhaustion(
        [&] {
            // Only regular files: a pipe or device would block or never end.
            if (!QFileInfo(fileName).isFile() || !CheckFileSize(fileName, ContainerInflateLimit()))
                return false;
            QFile file(fileName);
            if (!file.open(QIODevice::ReadOnly))
                return false;
            const QByteArray bytes = file.readAll();
            if (file.error() != QFileDevice::NoError)
                return false;
            return LoadBoringXmlFromStream(bytes, document, fileName);
        },
        RefuseForMemory);
}

namespace {

bool LoadDecodedXml(const QByteArray& stream, TQdXmlDocument& document, const QString& fileName)
{
    // Parsed as it is decoded: the whole text of a large log is never held beside the
    // bytes and the tree.
    TQdXmlPieceParser parser;
    int encodingCode = 0;
    if (!ParseXmlTextFromStream(stream, parser, encodingCode)) {
        if (encodingCode == XmlEncodingUnknown)
            return false;
        // Bytes that are not valid in the encoding they were detected as.
        return Refuse(ParseFailedMessage);
    }
    if (!parser.HandTo(document, encodingCode))
        return document.OverElementLimit ? RefuseTooManyElements(fileName, XmlElementLimit) : Refuse(ParseFailedMessage);
    return CheckPrologue(document);
}

} // namespace

bool LoadBoringXmlFromStream(const QByteArray& stream, TQdXmlDocument& document, const QString& fileName)
{
    return FailingOnMemoryExhaustion([&] { return LoadDecodedXml(stream, document, fileName); }, RefuseForMemory);
}
