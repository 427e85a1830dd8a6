/*
 * Loads one borehole log: the file is opened as XML, the root element found, and the version and
 * agency derived from the DTD name or the root's attributes. The title is read, then the data
 * section, then, for extended documents, the core-photo file and add-ons. The title and data
 * readers share the root's child iteration, so the cursor is reset first and the title must be
 * read before the data. LoadBedFile turns thrown failures into messages and false.
 */
#include "import/Bedio.h"

#include <exception>
#include <new>
#include <optional>

#include "base/EQdException.h"
#include "base/LoadLimits.h"
#include "base/MessageSink.h"
#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "import/BorXmlIo.h"
#include "import/DeliveryXmlOpen.h"
#include "import/IntegerText.h"
#include "import/DeliveryAgency.h"
#include "import/NamedFileResolver.h"
#include "import/TAdditionalDataManager.h"
#include "import/TBedDataReader.h"
#include "import/TitleReaders.h"

namespace {

const QString RootName = QStringLiteral("ボーリング情報");
const QString NoRoot = QStringLiteral("'ボーリング情報'がありません");
const QString CorePhotoMissing = QStringLiteral("関連付けされたコア写真データファイルが見つかりませんでした");
const QString LoadFailed = QStringLiteral("ボーリング柱状図ファイルの読み込みに失敗しました");
const QString CoreDataFile = QStringLiteral("core_data_file");
const QString AddOns = QStringLiteral("AddOns");

// Used when an extended root has no version attribute, or one that is not a decimal integer.
constexpr std::int32_t ExtendedDefaultVersion = 400;

struct StandardVersion {
    std::int32_t Digits;
    std::int32_t Agency;
};

// The versions a standard document may declare, and the agency each implies.
constexpr StandardVersion StandardVersions[] = {
    {110, DeliveryAgency::MlitAndMoA}, {200, DeliveryAgency::Mlit}, {201, DeliveryAgency::Mlit},
    {210, DeliveryAgency::MlitAndMoA}, {300, DeliveryAgency::MlitAndMoA}, {400, DeliveryAgency::Mlit},
};

// The version and agency of the document; nothing after the refusal's message.
std::optional<TBoringVersion> DocumentVersion(const TQdXmlDocument& document, const TQdXmlNode& root,
                                              bool& extended)
{
    const TDtdVersion dtd = ReadDtdVersion(GetDocTypeDtdFileName(document));
    const std::optional<std::int32_t> digits = ReadDecimalIntegerText(dtd.Digits);
    if (!digits) {
        ShowErrorMessage(DeliveryText::VersionUnsupported);
        return std::nullopt;
    }
    if (dtd.NVariant && *digits != 200 && *digits != 201) {
        ShowErrorMessage(DeliveryText::AgricultureVersionBad);
        return std::nullopt;
    }
    TBoringVersion version(0);
    // Extended documents take their version and agency from the root's attributes. The DTD digits
    // only have to parse; they need not be in StandardVersions.
    if (root.Attributes.GetValue(DeliveryText::ExpandAttribute) == DeliveryText::ExpandOn) {
        extended = true;
        version.Version = ReadDecimalIntegerText(root.Attributes.GetValue(DeliveryText::VersionAttribute))
                              .value_or(ExtendedDefaultVersion);
        version.Agency = DeliveryAgency::Named(root.Attributes.GetValue(DeliveryText::AgencyAttribute));
        return version;
    }
    // A standard version must be listed exactly: 300 gives MlitAndMoA, while 202 falls through to
    // the unsupported message.
    for (const StandardVersion& known : StandardVersions) {
        if (known.Digits == *digits) {
            version.Version = known.Digits;
            version.Agency = dtd.NVariant ? DeliveryAgency::MoA : known.Agency;
            return version;
        }
    }
    ShowErrorMessage(DeliveryText::VersionUnsupported);
    return std::nullopt;
}

// The core-photo file named by the log, looked for only inside the log's own folder.
void ReadCoreDataFile(TQdXmlNode& root, const QString& fileName, TBoringLogData& log)
{
    // Without the element the log's CoreDataFile is left as it was, while an empty element clears
    // it.
    const TQdXmlNode* element = root.FindFirstChild(CoreDataFile);
    if (!element)
        return;
    if (element->Text.isEmpty()) {
        log.CoreDataFile.clear();
        return;
    }
    const std::optional<QString> found = ResolveFileNamedBy(fileName, element->Text);
    if (!found)
        ShowMessageBox(CorePhotoMissing);
    log.CoreDataFile = found.value_or(QString());
}

bool LoadDocument(const QString& fileName, TBoringLogData& log, bool infoOnly)
{
    TQdXmlDocument document;
    bool extended = false;
    // OpenBedAsXml may already set extended; DocumentVersion can only set it to true, never back
    // to false.
    if (!OpenBedAsXml(fileName, document, extended))
        return false;
    ClearErrorsAndWarnings();
    TQdXmlNode* root = document.Root.FindFirstChild(RootName);
    if (!root) {
        ShowErrorMessage(NoRoot);
        return false;
    }
    std::optional<TBoringVersion> version = DocumentVersion(document, *root, extended);
    if (!version)
        return false;

    // Puts the child iteration back at its start so that NextChild gives the root's first child to
    // the title reader.
    root->ResetCursor();
    if (!ReadBedTitleInfo(root->NextChild(), log.Info, *version, extended, infoOnly))
        return false;
    // Stored only once the title is accepted, though a title that fails may have filled part of
    // log.Info.
    log.Version = *version;
    if (infoOnly)
        return true;
    // The title left the root's child iteration on "標題情報": the data section follows it.
    if (!ReadBedData(root->NextChild(), &log.Records, &*version, extended))
        return false;
    if (!extended)
        return true;

    ReadCoreDataFile(*root, fileName, log);
    TAdditionalDataManager* manager = TAdditionalDataManager::GetInstance();
    if (const TQdXmlNode* addOns = root->FindFirstChild(AddOns))
        manager->ReadAddOns(addOns, &log.AddOns);
    return true;
}

} // namespace

bool LoadBedFile(const QString& fileName, TBoringLogData& log, bool infoOnly)
{
    try {
        return LoadDocument(fileName, log, infoOnly);
    } catch (const std::bad_alloc&) {
        // Memory failures return whatever RefuseOutOfMemory gives, unlike the other exceptions,
        // which always end in false.
        return RefuseOutOfMemory();
    } catch (const EQdException& error) {
        ShowErrorMessage(LoadFailed + u'\n' + error.Message);
    } catch (const std::exception&) {
        ShowErrorMessage(LoadFailed);
    }
    // Reached after either message-only handler.
    return false;
}
