// Readers of the remarks over depth intervals and of the free information of a borehole log.
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

bool TBedDataReader::ReadRemarks(TBoringXmlCursor& data)
{
    using enum ChildKind;
    using namespace BedText;
    static const ChildSpec<TRemark> rows[] = {
        {.Name = RemarkTitle, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRemark& r) { r.Title = TextValue(c); }},
        {.Name = RemarkTopDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRemark& r) { r.TopDepth = DepthValue(c); }},
        {.Name = RemarkBottomDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRemark& r) { r.Depth = DepthValue(c); }},
        {.Name = RemarkContent, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRemark& r) { r.Content = TextValue(c); }},
    };
    return ReadFamily(data, Remark, records->Remarks, rows, Context());
}

bool TBedDataReader::ReadFreeInfos(TBoringXmlCursor& data)
{
    // Each element is its own text: no children to read, so nothing can be dropped.
    FamilyRules<QString> rules;
    rules.Complete = [](const TBoringXmlCursor& element, QString& text) { text = element.Parent->Text; };
    std::vector<QString> texts;
    ReadFamily<QString>(data, BedText::FreeInfo, texts, {}, Context(), rules);
    for (QString& text : texts)
        records->FreeInfos.append(std::move(text));
    return true;
}
