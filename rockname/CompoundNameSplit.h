#pragma once

#include <QString>
#include <QStringList>

// A stratum name without its bracket note and its layer word.
struct RockSoilNameBody {
    // The name in front of the first "(", with 互層 / 混在層 / 混在岩 cut from its end, and every
    // 優勢 turned into "・" when the layer kind is not 1.
    QString Body;
    // What stands between that "(" and the first ")" after it, trimmed; empty without a ")".
    QString Note;
    // The TRockClassList kind: 1 single (also for 混在岩), 2 alternating beds, 3 mixed beds.
    int LayerKind = 1;
};

// Cuts the name into body, note and layer kind. Only the half-width brackets count; text after
// the ")" is dropped. 互層 is cut only from a name of three or more characters, 混在層 and 混在岩
// from one of four or more.
RockSoilNameBody CutRockSoilName(const QString& name);

// The text split at every one of the separator characters; empty pieces stay, and an empty text
// gives no pieces.
QStringList SplitNameParts(const QString& text, QStringView separators);

// A compound stratum name of the older documents as a layer kind and the parts separated by "・",
// the parts of the bracket note last; notePartIndex is the index of the note's first part, or -1
// without a note. False, nothing written, only for an empty name.
bool SplitRockSoilName(QString name, int& layerKind, QStringList& parts, int& notePartIndex);
