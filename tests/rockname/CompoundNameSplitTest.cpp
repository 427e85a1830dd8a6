/*
 * Checks SplitRockSoilName against a table of names. Each case gives the expected layer kind, the
 * parts and the index of the first note part. The outputs start from sentinel values, so a case
 * that leaves an output unwritten fails. A second test checks that an empty name returns false and
 * changes none of the three outputs.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "rockname/CompoundNameSplit.h"

namespace {

struct SplitCase {
    QString Name;
    int LayerKind;
    QStringList Parts;
    // -1 when no bracket note gives a non-empty part.
    int NotePartIndex;
};

TEST(CompoundNameSplit, NotesLayerWordsAndMiddleDotsGiveTheParts)
{
    // For 砂岩・泥岩(頁岩)互層, the dot gives two parts and the note adds 頁岩 at index 2. The 互層 after ")"
    // is dropped, so the kind stays 1.
    const SplitCase cases[] = {
        {u"砂岩"_qs, 1, {u"砂岩"_qs}, -1},
        // The bracket note: trimmed, its parts last; text after ")" is dropped.
        {u"砂岩(泥岩・頁岩)"_qs, 1, {u"砂岩"_qs, u"泥岩"_qs, u"頁岩"_qs}, 1},
        {u"砂岩( 泥岩 )"_qs, 1, {u"砂岩"_qs, u"泥岩"_qs}, 1},
        {u"砂岩(泥岩)混じり"_qs, 1, {u"砂岩"_qs, u"泥岩"_qs}, 1},
        {u"砂岩()"_qs, 1, {u"砂岩"_qs}, -1},
        {u"砂岩( )"_qs, 1, {u"砂岩"_qs}, -1},
        {u"砂岩(泥岩"_qs, 1, {u"砂岩"_qs}, -1},
        {u"(泥岩)"_qs, 1, {QString(), u"泥岩"_qs}, 1},
        {u"("_qs, 1, {}, -1},
        {u"砂岩(泥岩(礫))"_qs, 1, {u"砂岩"_qs, u"泥岩(礫"_qs}, 1},
        {u"砂岩・泥岩(頁岩)互層"_qs, 1, {u"砂岩"_qs, u"泥岩"_qs, u"頁岩"_qs}, 2},
        // Full-width brackets are ordinary characters.
        {u"砂岩（泥岩）"_qs, 1, {u"砂岩（泥岩）"_qs}, -1},
        // Layer words.
        {u"砂岩泥岩互層"_qs, 2, {u"砂岩泥岩"_qs}, -1},
        {u"砂岩・泥岩互層"_qs, 2, {u"砂岩"_qs, u"泥岩"_qs}, -1},
        {u"砂岩・泥岩混在層"_qs, 3, {u"砂岩"_qs, u"泥岩"_qs}, -1},
        {u"泥岩混在岩"_qs, 1, {u"泥岩"_qs}, -1},
        {u"互層"_qs, 1, {u"互層"_qs}, -1},
        {u"混在層"_qs, 1, {u"混在層"_qs}, -1},
        {u"砂互層"_qs, 2, {u"砂"_qs}, -1},
        {u"砂岩互層(泥岩)"_qs, 2, {u"砂岩"_qs, u"泥岩"_qs}, 1},
        // 優勢 separates only in layered names.
        {u"砂岩優勢砂岩泥岩互層"_qs, 2, {u"砂岩"_qs, u"砂岩泥岩"_qs}, -1},
        {u"砂岩優勢"_qs, 1, {u"砂岩優勢"_qs}, -1},
        // Empty parts stay; "・" is the only separator.
        {u"・・"_qs, 1, {QString(), QString(), QString()}, -1},
        {u"砂岩・・泥岩"_qs, 1, {u"砂岩"_qs, QString(), u"泥岩"_qs}, -1},
        {u"砂岩、泥岩"_qs, 1, {u"砂岩、泥岩"_qs}, -1},
        {u"砂岩,泥岩"_qs, 1, {u"砂岩,泥岩"_qs}, -1},
    };
    for (const SplitCase& c : cases) {
        // The sentinels -7 and "old" show whether each output was written, and whether parts was
        // replaced rather than appended to.
        int layerKind = -7;
        QStringList parts{u"old"_qs};
        int notePartIndex = -7;
        // ASSERT stops the loop at the first refused name, so later expectations do not run on
        // stale outputs.
        ASSERT_TRUE(SplitRockSoilName(c.Name, layerKind, parts, notePartIndex)) << c.Name.toStdString();
        EXPECT_EQ(layerKind, c.LayerKind) << c.Name.toStdString();
        EXPECT_EQ(parts, c.Parts) << c.Name.toStdString();
        EXPECT_EQ(notePartIndex, c.NotePartIndex) << c.Name.toStdString();
    }
}

TEST(CompoundNameSplit, AnEmptyNameIsRefusedAndNothingWritten)
{
    int layerKind = -7;
    QStringList parts{u"old"_qs};
    int notePartIndex = -7;
    EXPECT_FALSE(SplitRockSoilName(QString(), layerKind, parts, notePartIndex));
    EXPECT_EQ(layerKind, -7);
    EXPECT_EQ(parts, QStringList{u"old"_qs});
    EXPECT_EQ(notePartIndex, -7);
}

} // namespace
