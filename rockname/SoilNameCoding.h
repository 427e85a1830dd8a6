#pragma once

#include <QString>
#include <QStringView>
#include <vector>

// Soil names to 9-digit soil codes without the dictionary. A soil name is cut into
// admixture words (each stood before a 混), quality words (each stood before a 質) and
// the base word after the last cut; the base word gives the group, the two word lists
// the class and the component digits. Operations that use a word remove it from its
// list. Texts compare exactly, code unit by code unit.
//
// Code layout, from the left: digits 1-4 the soil group (5311 gravel, 5312 sand,
// 5321 cohesive, 5322 organic, 5323 volcanic cohesive, 5331 highly organic,
// 5401 volcanic ash; digit 2 lowered by one for boulders), 5-6 the class,
// 7 the grain size (1 coarse, 2 medium, 3 fine), 8 the quality component,
// 9 the admixture component.

using SoilWords = std::vector<QString>;

// The code volcanic ash gets; it takes no refinement.
inline constexpr int VolcanicAshCode = 540120000;

// --- cutting a soil name into words ---

// Replaces every occurrence from the left, resuming behind each replaced stretch.
void ReplaceEvery(QString& text, QStringView written, QStringView replacement);
// The written forms of the admixture mark (まじり, 混じり, 混り) become 混.
void ShortenAdmixtureMarks(QString& text);
// Appends the segment before each 混 to admixtures and before each 質 to qualities
// (empty segments too) and returns what follows the last cut.
QString CutSoilWords(QStringView text, SoilWords& admixtures, SoilWords& qualities);

// --- coding ---

// Codes a base word: its grain-size prefix and its group and class. A word whose first
// character is no soil character keeps the code it is given, plus the grain-size weight.
// False for a word that starts like a soil name but is none. The word must not be empty.
bool ClassifySoilBase(QStringView word, int& code);
// Adds the class and component digits that the word lists give to a code of a soil
// group; false for any other group and for a bare cohesive soil (粘性土). On false the
// lists and the code may already have changed.
bool RefineSoilCode(int& code, SoilWords& admixtures, SoilWords& qualities);
// Whether RefineSoilCode can accept the code: it refuses every other code whatever the words,
// having lowered it (LowerForBoulders) when an admixture word ends with BoulderWord.
bool RefinesSoilGroup(int code);
inline constexpr QStringView BoulderWord = u"玉石";
int LowerForBoulders(int code);

// --- steps of RefineSoilCode ---

bool RefineGravelCode(int& code, SoilWords& admixtures, SoilWords& qualities);
// The class 11 to 33 of a gravel or sand from its second coarse fraction (the key) and its fines.
bool RefineCoarseSoilCode(QStringView key, int& code, SoilWords& admixtures, SoilWords& qualities);
bool RefineCohesiveSoilCode(int& code, SoilWords& admixtures, SoilWords& qualities);
bool RefineOrganicSoilCode(int& code, SoilWords& admixtures, SoilWords& qualities);
bool RefineVolcanicSoilCode(int& code, SoilWords& admixtures, SoilWords& qualities);

// Each sets one component digit (admixture: units, quality: tens) from the last word
// that names a component of its vocabulary: code += base + the component's value, and
// the word is removed. False, with nothing changed, when the digit is set already or no
// word names a component. A word ending in 細粒分 adds only the base.
bool TakeAdmixtureComponent(int& code, SoilWords& words, int base);
bool TakeAdmixtureFines(int& code, SoilWords& words, int base);
bool TakeQualityComponent(int& code, SoilWords& words, int base);
bool TakeQualityFines(int& code, SoilWords& words, int base);

// Whether some word ends with the ending; the first such word is removed when remove is set.
bool RemoveWordWithEnding(QStringView ending, SoilWords& words, bool remove);
