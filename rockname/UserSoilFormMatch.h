#pragma once

#include <QString>

class TRockFormDatas;
class TUserRockFormData;

// Where the text's first boulder admixture mark ends (玉石 right before 混 or まじり; the other
// written marks begin with 混), or one past the text's end when it has none: a head of the text
// holds an admixture word ending with 玉石 exactly when it is at least this long.
qsizetype BoulderMarkEnd(QStringView text);

// The first enabled user form that ends the text (in the user dictionary's order) gives kind
// (a TRockFormType) and code. When words stand in front of the form, they are read as the
// admixture and quality words of a soil name and refine the form's code. False when no
// enabled form ends the text, or when the refinement refuses the code (a form outside the
// soil groups with words in front); kind and code then may hold the form's values already,
// the code lowered for boulders when the words hold the mark. boulderMarkEnd is BoulderMarkEnd
// of the text or of a longer text that it begins.
bool MatchUserSoilForm(QStringView text, qsizetype boulderMarkEnd, int& kind, int& code, TRockFormDatas* dictionary);
// MatchUserSoilForm with the form already looked up: the first enabled user form that ends the
// text, or null when none does.
bool MatchFoundUserSoilForm(QStringView text, const TUserRockFormData* form, qsizetype boulderMarkEnd, int& kind,
                            int& code);
