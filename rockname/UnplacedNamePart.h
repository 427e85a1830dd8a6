#pragma once

#include <QString>
#include <cstdint>

// What became of one examined part of a stratum name: its text, the text the recognition matched
// in it, and the code slot (TRockFormType) and rock-class index it went into; -1 in both when the
// part was not placed. The caller of the name analysis owns the records.
class TUnplacedNamePart {
public:
    TUnplacedNamePart(const QString& text, const QString& matchedText, std::int32_t kind, std::int32_t layer)
        : Text(text), MatchedText(matchedText), Kind(kind), Layer(layer)
    {
    }

    bool operator==(const TUnplacedNamePart&) const = default;

    QString Text;
    QString MatchedText;
    std::int32_t Kind;
    std::int32_t Layer;
};
