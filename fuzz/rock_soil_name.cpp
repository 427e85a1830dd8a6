// Stratum names through the name analyses and their steps (splitting, recognition, slot filling),
// with a small dictionary of rocks, a form, a metamorphic rock and user entries: no crash, no
// message, no undefined behaviour, and never more than two rock classes for a layer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <QString>
#include <QStringList>

#include "SmallRockDictionary.h"
#include "base/MessageSink.h"
#include "boring/TRockClass.h"
#include "boring/TRockSoil.h"
#include "rockname/CompoundNameSplit.h"
#include "rockname/NamePartRecognition.h"
#include "rockname/RockClassSlotFilling.h"
#include "rockname/RockSoilNameAnalysis.h"
#include "rockname/Rockformdata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MessageSink previous = SetMessageSink([](const QString&) { std::abort(); });
    (void)previous;
    static RockFormDictionaryOverride installed(SmallRockDictionary());
    const QString name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    int layerKind = 0;
    QStringList parts;
    int notePartIndex = -1;
    if (!SplitRockSoilName(name, layerKind, parts, notePartIndex))
        return 0;
    if (layerKind < 1 || layerKind > 3 || notePartIndex >= static_cast<int>(parts.size()))
        std::abort();

    QString matchedText;
    TRockClass first;
    TRockClass second;
    const int next = FillRockClass(parts, 0, &first, matchedText);
    FillRockClass(parts, next, &second, matchedText);

    TRockClassList list;
    TRockClass formOnly;
    formOnly.Lithofacies = TTaggedInt(300000010, 0);
    list.Add(formOnly);
    std::vector<TUnplacedNamePart> unplaced;
    CompleteFormOnlyLayer(&list, parts, notePartIndex, unplaced);
    if (list.GetCount() > 2 || unplaced.size() > static_cast<std::size_t>(parts.size()))
        std::abort();

    TRockClassList analysed;
    if (!AnalyzeRockSoilName(name, analysed, unplaced) || analysed.GetCount() < 1 || analysed.GetCount() > 2)
        std::abort();

    // A stratum without codes takes the parsed list; one with two stored constituents is compared.
    TRockSoil bare;
    bare.Name = name;
    AnalyzeRockSoil(&bare);
    TRockSoil coded;
    coded.Name = name;
    TRockClassList stored;
    stored.Kind = TRockClassList::AlternatingBeds;
    stored.Add(formOnly);
    stored.Add(formOnly);
    coded.AddRockClassList(stored);
    AnalyzeRockSoil(&coded);
    if (bare.RockClassLists.size() != 1 || bare.RockClassLists.front().GetCount() > 2
        || coded.RockClassLists.front().GetCount() != 2)
        std::abort();
    return 0;
}
