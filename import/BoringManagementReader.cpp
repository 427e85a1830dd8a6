// The top level of the index reader: the children of "BORING" in their fixed order.
#include "import/IndexTexts.h"
#include "import/TBoringManagementReader.h"

TBoringManagementReader::TBoringManagementReader(TBoringManagementData* data, std::int32_t version, bool extended)
    : Data(data), Version(version), Extended(extended), RawVersion(version)
{
}

bool TBoringManagementReader::ReadAll(TQdXmlNode* root)
{
    using namespace IndexText;
    // "ソフトウェア情報" and "ソフトメーカー用TAG" carry nothing the index keeps.
    TBoringXmlCursor cursor(root);
    if (cursor.FindNext(BasicInfo))
        ReadBasicInfo(cursor.Current);
    ReadSurveyHeader(root);
    if (cursor.FindNext(LocalCoordinateDefinitions))
        ReadLocalCoordinateDefinitions(cursor.Current);
    while (cursor.FindNext(BoringEntry))
        ReadBoringEntry(cursor.Current);
    while (cursor.FindNext(Comment))
        Data->Comments.push_back(cursor.GetText());
    if (Extended && cursor.Find(CoreInformation))
        ReadCoreInformation(cursor.Current);
    return true;
}

bool ReadBoringManagementData(TQdXmlNode* root, TBoringManagementData* result, std::int32_t version, bool extended)
{
    TBoringManagementReader reader(result, version, extended);
    return reader.ReadAll(root);
}
