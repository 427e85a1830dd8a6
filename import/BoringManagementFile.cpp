// Opening and checking a boring-information index.
#include "import/BoringManagementFile.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <optional>

#include "base/LoadLimits.h"
#include "base/MessageSink.h"
#include "base/QdErrorList.h"
#include "import/BorXmlIo.h"
#include "import/DeliveryAgency.h"
#include "import/IndexTexts.h"
#include "import/IntegerText.h"
#include "import/NamedFileResolver.h"
#include "import/TBoringManagementReader.h"

namespace {

using DeliveryAgency::Mlit;
using DeliveryAgency::MlitAndMoA;
using DeliveryAgency::MoA;
constexpr std::int32_t ExtendedDefaultVersion = 200;

// The raw versions a standard index may have, with the format code and the agency each gives.
struct IndexVersion {
    std::int32_t Raw;
    std::int32_t Format;
    std::int32_t Agency;
    bool AgricultureAllowed;
};

constexpr IndexVersion IndexVersions[] = {
    {120, 110, MlitAndMoA, false}, {130, 200, Mlit, true}, {140, 201, Mlit, true},
    {150, 210, MlitAndMoA, false}, {200, 400, Mlit, false},
};

const IndexVersion* FindIndexVersion(std::int32_t raw)
{
    for (const IndexVersion& version : IndexVersions) {
        if (version.Raw == raw)
            return &version;
    }
    return nullptr;
}

bool Refuse(const QString& message)
{
    ShowErrorMessage(message);
    return false;
}

// What the root and the prologue say about the index.
struct IndexForm {
    std::int32_t RawVersion = 0;
    bool Extended = false;
    std::int32_t Agency = DeliveryAgency::NotSet;
    std::optional<std::int32_t> Format;
};

// The version, agency and format code of an opened document, or nothing after the message
// of the refusal.
std::optional<IndexForm> CheckIndexForm(const TQdXmlDocument& document, const TQdXmlNode& root, bool fromContainer)
{
    using namespace IndexText;
    const TDtdVersion dtd = ReadDtdVersion(GetDocTypeDtdFileName(document));
    const std::optional<std::int32_t> digits = ReadDecimalIntegerText(dtd.Digits);
    if (!digits) {
        Refuse(VersionUnsupported);
        return std::nullopt;
    }
    IndexForm form;
    form.RawVersion = *digits;
    form.Extended = fromContainer;
    if (dtd.NVariant && form.RawVersion != 130 && form.RawVersion != 140) {
        Refuse(AgricultureVersionBad);
        return std::nullopt;
    }
    if (root.Attributes.GetValue(ExpandAttribute) == ExpandOn) {
        form.Extended = true;
        form.RawVersion = ReadDecimalIntegerText(root.Attributes.GetValue(VersionAttribute)).value_or(ExtendedDefaultVersion);
        form.Agency = DeliveryAgency::Named(root.Attributes.GetValue(AgencyAttribute));
        if (const IndexVersion* known = FindIndexVersion(form.RawVersion))
            form.Format = known->Format;
        return form;
    }
    const IndexVersion* known = FindIndexVersion(form.RawVersion);
    if (!known) {
        Refuse(VersionUnsupported);
        return std::nullopt;
    }
    form.Format = known->Format;
    form.Agency = dtd.NVariant ? MoA : known->Agency;
    return form;
}

// The log files of an extended index, looked for inside the index's folder only: a name found
// is replaced by the path found, written below the index's folder, so that the walk over the
// index, which takes names below that folder as written, opens that very file; one message for
// all that are found nowhere (an empty name included), whose names stay as written.
void CheckLogFiles(const QString& indexFileName, TBoringManagementData& data)
{
    const QDir indexFolder = QFileInfo(indexFileName).absoluteDir();
    NamedFileResolver resolver;
    bool anyMissing = false;
    for (TBoringManagementRecord& record : data.Borings) {
        if (const std::optional<QString> found = resolver.Resolve(indexFolder.path(), record.FileName))
            record.FileName = indexFolder.relativeFilePath(*found);
        else
            anyMissing = true;
    }
    if (anyMissing)
        ShowMessageBox(IndexText::LogFilesMissing);
}

bool LoadIndex(const QString& fileName, TBoringManagementData& result)
{
    TQdXmlDocument document;
    bool fromContainer = false;
    if (!OpenBmdAsXml(fileName, document, fromContainer))
        return false;
    ClearErrorsAndWarnings();
    TQdXmlNode* root = document.Root.FindFirstChild(IndexText::Root);
    if (!root)
        return Refuse(IndexText::RootMissing);
    const std::optional<IndexForm> form = CheckIndexForm(document, *root, fromContainer);
    if (!form)
        return false;

    TBoringManagementData loaded = result;
    if (form->Format)
        loaded.VersionCode = *form->Format;
    loaded.AgencyCode = form->Agency;
    root->ResetCursor();
    if (!ReadBoringManagementData(root, &loaded, form->RawVersion, form->Extended))
        return false;
    if (form->Extended)
        CheckLogFiles(fileName, loaded);
    result = std::move(loaded);
    return true;
}

} // namespace

bool LoadBoringManagementFile(const QString& fileName, TBoringManagementData* result)
{
    try {
        return result != nullptr && LoadIndex(fileName, *result);
    } catch (const std::bad_alloc&) {
        return RefuseOutOfMemory();
    } catch (...) {
        return false;
    }
}
