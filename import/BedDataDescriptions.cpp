// Readers of the descriptive data: colour tones, observation notes and their frame lines.
#include "import/BedDataTexts.h"
#include "import/TBedDataReader.h"

namespace {

// The depth getter shared by all four description families; for notes it fills the bottom depth.
void ReadDepth(const TBoringXmlCursor& c, TBasicDepthDataObject& r) { r.Depth = DepthValue(c); }
// Both colour tone variants write into the same Text field, so ColorTones holds one kind of record
// either way.
void ReadColorText(const TBoringXmlCursor& c, TDepthTextObject& r) { r.Text = TextValue(c); }

} // namespace

// The code row has no Read, so its presence is required but its value is discarded.
bool TBedDataReader::ReadColorToneV110(TBoringXmlCursor& data)
{
    using enum ChildKind;
    // The code must be there, but the record keeps only the state text.
    static const ChildSpec<TDepthTextObject> rows[] = {
        {.Name = BedText::ColorToneDepth, .Kind = Key, .Read = ReadDepth},
        {.Name = BedText::ColorToneState, .Kind = Key, .Read = ReadColorText},
        {.Name = BedText::ColorToneCode, .Kind = Key},
    };
    return ReadFamily(data, BedText::ColorTone, records->ColorTones, rows, Context());
}

// Later versions give a name child in place of a state and code; it is required and becomes the
// record's Text.
bool TBedDataReader::ReadColorTone(TBoringXmlCursor& data)
{
    using enum ChildKind;
    static const ChildSpec<TDepthTextObject> rows[] = {
        {.Name = BedText::ColorToneDepth, .Kind = Key, .Read = ReadDepth},
        {.Name = BedText::ColorToneName, .Kind = Key, .Read = ReadColorText},
    };
    return ReadFamily(data, BedText::ColorTone, records->ColorTones, rows, Context());
}

bool TBedDataReader::ReadObservationNotes(TBoringXmlCursor& data)
{
    using enum ChildKind;
    // Top and bottom are required. The note text is optional and is warned about only up to 2.01.
    static const ChildSpec<TRangeDepthTextObject> rows[] = {
        {.Name = BedText::NoteTopDepth, .Kind = Key,
         .Read = [](const TBoringXmlCursor& c, TRangeDepthTextObject& r) { r.TopDepth = DepthValue(c); }},
        {.Name = BedText::NoteBottomDepth, .Kind = Key, .Read = ReadDepth},
        {.Name = BedText::NoteText, .Kind = Optional,
         .Read = [](const TBoringXmlCursor& c, TRangeDepthTextObject& r) { r.Text = TextValue(c); },
         .WarnWhenAbsent = VersionAtMost<201>},
    };
    return ReadFamily(data, BedText::Note, records->ObservationNotes, rows, Context());
}

bool TBedDataReader::ReadNoteFrameLines(TBoringXmlCursor& data)
{
    // Frame lines carry nothing but a required depth.
    static const ChildSpec<TBasicDepthDataObject> rows[] = {
        {.Name = BedText::NoteFrameLineDepth, .Kind = ChildKind::Key, .Read = ReadDepth},
    };
    return ReadFamily(data, BedText::NoteFrameLine, records->NoteFrameLines, rows, Context());
}
