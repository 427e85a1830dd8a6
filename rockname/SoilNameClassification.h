#pragma once

#include <QString>
#include <QStringView>

#include "rockname/SoilNameCoding.h"

// Whether one part of a stratum name is a soil name (gravel, sand, silt, clay, organic and
// volcanic soils, stones with their admixture and quality words) and its soil code.
// The caller's text is never changed. kind becomes 1 (rock) once the name has a base word;
// code goes in as the start value for base words that name no soil group of their own.
// kind and code are meaningful only when the result is true. Names of rocks (ending in 岩)
// are left to the dictionaries.
bool ClassifySoilName(QString text, int& kind, int& code);

// A name part rewritten into the short spellings and cut into words once, so that the part
// lengthened by characters the rewriting and cutting pass over (層, blanks) is classified
// without cutting it again: Text[BaseStart, end) is the base word of the first `end`
// characters of Text, for every end from Text.size() down to the last cut.
struct SoilNameCut {
    QString Text;
    SoilWords Admixtures;
    SoilWords Qualities;
    qsizetype BaseStart = 0;
    // Whether an admixture word ends with BoulderWord.
    bool BoulderAdmixture = false;
};

SoilNameCut CutSoilName(QString text);
// ClassifySoilName on the cut text's first baseEnd characters.
bool ClassifySoilCut(const SoilNameCut& cut, qsizetype baseEnd, int& kind, int& code);
