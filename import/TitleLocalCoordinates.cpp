// Reader of the local coordinates: three fixed coordinates up to 2.01, one per element later.
#include <array>

#include "import/BedDataFrame.h"
#include "import/TitleReaders.h"
#include "import/TitleTexts.h"

namespace {

// One coordinate as read: its definition and value, and whether the value element was there.
struct LocalCoordinate {
    QString Definition;
    QString Value;
    bool ValueFound = false;
};

struct CoordinateNames {
    QString Definition;
    QString Value;
};

std::array<CoordinateNames, 3> FixedCoordinates()
{
    using namespace TitleText;
    return {{{XDefinition, XCoordinate}, {YDefinition, YCoordinate}, {ZDefinition, ZCoordinate}}};
}

std::array<ChildSpec<LocalCoordinate>, 2> CoordinateRows(const CoordinateNames& names, ChildKind kind)
{
    return {{
        {.Name = names.Definition, .Kind = kind,
         .Read = [](const TBoringXmlCursor& c, LocalCoordinate& r) { r.Definition = TextValue(c); }},
        {.Name = names.Value, .Kind = kind,
         .Read =
             [](const TBoringXmlCursor& c, LocalCoordinate& r) {
                 r.Value = TextValue(c);
                 r.ValueFound = true;
             }},
    }};
}

// Reads one coordinate with children of that kind; false when a key or required one is missing.
bool ReadCoordinate(TBoringXmlCursor& cursor, const CoordinateNames& names, ChildKind kind,
                    const ReadContext& context, TBoringLogInfo& info)
{
    LocalCoordinate coordinate;
    if (ReadChildren(cursor, coordinate, CoordinateRows(names, kind), context) == ReadOutcome::KeyMissing)
        return false;
    // 2.01: a value without a definition is defined by its element's name.
    if (coordinate.ValueFound && coordinate.Definition.isEmpty() && kind == ChildKind::Optional)
        coordinate.Definition = names.Value;
    info.LocalCoordinates.emplace_back(coordinate.Definition, coordinate.Value);
    return true;
}

} // namespace

bool ReadLocalCoordinates(TQdXmlNode* element, TBoringLogInfo& info, const TBoringVersion& version)
{
    const ReadContext context{&version};
    TBoringXmlCursor cursor(element);
    if (!cursor.CheckElement(TitleText::LocalCoordinates))
        return false;
    if (VersionAbove<201>(context)) {
        // The element repeats from 2.10: an incomplete one is dropped with its warning.
        if (!ReadCoordinate(cursor, {TitleText::Definition, TitleText::Coordinate}, ChildKind::Key, context, info))
            return false;
    } else {
        // Up to 2.00 every child is required (the coordinates before a missing one stay);
        // in 2.01 every child is optional.
        const ChildKind kind = VersionIs<201>(context) ? ChildKind::Optional : ChildKind::Required;
        for (const CoordinateNames& names : FixedCoordinates()) {
            if (!ReadCoordinate(cursor, names, kind, context, info))
                return false;
        }
    }
    return cursor.CheckNoMoreElements();
}
