#pragma once

#include <QString>

class TRockFormDatas;

// The first enabled user form that ends the text (in the user dictionary's order) gives kind
// (a TRockFormType) and code. When words stand in front of the form, they are read as the
// admixture and quality words of a soil name and refine the form's code. False when no
// enabled form ends the text, or when the refinement refuses the code (a form outside the
// soil groups with words in front); kind and code then may hold the form's values already.
bool MatchUserSoilForm(QStringView text, int& kind, int& code, TRockFormDatas* dictionary);
