/*
 * Tests the readers of colour tones, observation notes and note frame lines. It covers which
 * children each document version requires, how an element without a needed depth is dropped while
 * its neighbours are still read, and that a section holding none of these families leaves every
 * list empty. Colour tones of version 110 are read by ReadColorToneV110 and all later ones by
 * ReadColorTone. Each case compares the depth and text of every record with the warnings raised.
 */
#include "BedDataHarness.h"

namespace {

using BedDataDescriptionsTest = BedDataHarness;

TEST_F(BedDataDescriptionsTest, ColorToneChildrenByVersion)
{
    struct Case {
        const char* name;
        std::int32_t version;
        QString family;
        std::vector<std::pair<std::int32_t, QString>> records;
        QStringList warnings;
    };
    // named is the later form, with the colour in 色調名. withState is the 1.10 form, with 状態 and a
    // コード child written empty.
    const QString named = FamilyElement("色調", {{"下端深度", "3.50"}, {"色調名", "暗灰"}});
    const QString withState = FamilyElement("色調", {{"下端深度", "3.50"}, {"状態", "青灰"}, {"コード", ""}});
    // 3.50 reads as 350000. In 1.10 an empty コード is accepted, but a missing one drops only that
    // element, with a warning. An element in the other version's form reads nothing and warns
    // about the child it lacks. In 4.00 an empty depth leaves NullInt, and the record is still
    // kept.
    const Case cases[] = {
        {"1.10, state and empty code", 110, withState, {{350000, "青灰"}}, {}},
        {"1.10, code missing in the second", 110,
         withState + FamilyElement("色調", {{"下端深度", "4"}, {"状態", "灰"}}) +
             FamilyElement("色調", {{"コード", "1"}, {"下端深度", "5"}, {"状態", "黒"}}),
         {{350000, "青灰"}, {500000, "黒"}}, {"色調_コードは必須です"}},
        {"1.10 written with the later colour name", 110, named, {}, {"色調_状態は必須です"}},
        {"2.00 colour name", 200, named, {{350000, "暗灰"}}, {}},
        {"4.00 colour name, empty depth", 400, FamilyElement("色調", {{"色調名", "褐"}, {"下端深度", ""}}), {{NullInt, "褐"}}, {}},
        {"2.10 written with the 1.10 state", 210, withState, {}, {"色調_色調名は必須です"}},
    };
    for (const Case& c : cases) {
        ClearErrorsAndWarnings();
        TBoringXmlCursor& data = Load(c.family, c.version);
        // In every case the returned flag must be true exactly when no warning was raised.
        const bool complete = c.version == 110 ? reader.ReadColorToneV110(data) : reader.ReadColorTone(data);
        EXPECT_EQ(complete, c.warnings.isEmpty()) << c.name;
        std::vector<std::pair<std::int32_t, QString>> read;
        for (const TDepthTextObject& tone : records.ColorTones)
            read.emplace_back(tone.Depth.Value, tone.Text);
        EXPECT_EQ(read, c.records) << c.name;
        EXPECT_EQ(Warnings(), c.warnings) << c.name;
    }
}

TEST_F(BedDataDescriptionsTest, NoteTextRequiredUpTo201)
{
    const QString withoutText = FamilyElement("観察記事", {{"下端深度", "2.5"}, {"上端深度", "1"}});
    // Without 記事 each version still yields one record with empty text, but versions up to 201 also
    // warn. Both depths are kept: 1 becomes 100000 and 2.5 becomes 250000.
    for (const std::int32_t version : {110, 200, 201, 210, 300, 400}) {
        ClearErrorsAndWarnings();
        EXPECT_TRUE(reader.ReadObservationNotes(Load(withoutText, version))) << version;
        ASSERT_EQ(records.ObservationNotes.size(), 1u) << version;
        EXPECT_EQ(records.ObservationNotes[0].TopDepth.Value, 100000) << version;
        EXPECT_EQ(records.ObservationNotes[0].Depth.Value, 250000) << version;
        EXPECT_TRUE(records.ObservationNotes[0].Text.isEmpty()) << version;
        EXPECT_EQ(Warnings(), version <= 201 ? QStringList{"観察記事_記事は必須です"} : QStringList{}) << version;
    }
}

TEST_F(BedDataDescriptionsTest, NoteWithoutADepthIsDroppedAlone)
{
    // The second note lacks its top depth and the third its bottom depth. Each of them is dropped
    // with its own warning. The fourth note, with its children in another order, is still read,
    // with top depth 3 as 300000.
    const QString family = FamilyElement("観察記事", {{"上端深度", "0"}, {"下端深度", "1"}, {"記事", "表土"}}) +
                           FamilyElement("観察記事", {{"下端深度", "2"}, {"記事", "礫混じり"}}) +
                           FamilyElement("観察記事", {{"上端深度", "2"}, {"記事", "砂"}}) +
                           FamilyElement("観察記事", {{"記事", "粘土"}, {"下端深度", "4"}, {"上端深度", "3"}});
    EXPECT_FALSE(reader.ReadObservationNotes(Load(family, 400)));
    ASSERT_EQ(records.ObservationNotes.size(), 2u);
    EXPECT_EQ(records.ObservationNotes[0].Text, "表土");
    EXPECT_EQ(records.ObservationNotes[1].Text, "粘土");
    EXPECT_EQ(records.ObservationNotes[1].TopDepth.Value, 300000);
    EXPECT_EQ(Warnings(), (QStringList{"観察記事_上端深度は必須です", "観察記事_下端深度は必須です"}));
}

TEST_F(BedDataDescriptionsTest, FrameLinesInDocumentOrderAmongOtherFamilies)
{
    // The empty third frame line has no depth and is dropped with a warning. The kept lines stay
    // in document order, 12.00 before 5.00. Reading the frame lines first must still let the note
    // between them be read from the same cursor.
    const QString family = FamilyElement("観察記事枠線", {{"下端深度", "12.00"}}) +
                           FamilyElement("観察記事", {{"上端深度", "0"}, {"下端深度", "1"}, {"記事", "a"}}) +
                           Element("観察記事枠線", "") + FamilyElement("観察記事枠線", {{"下端深度", "5.00"}});
    TBoringXmlCursor& data = Load(family, 300);
    EXPECT_FALSE(reader.ReadNoteFrameLines(data));
    EXPECT_TRUE(reader.ReadObservationNotes(data));
    std::vector<std::int32_t> depths;
    for (const TBasicDepthDataObject& line : records.NoteFrameLines)
        depths.push_back(line.Depth.Value);
    EXPECT_EQ(depths, (std::vector<std::int32_t>{1200000, 500000}));
    EXPECT_EQ(records.ObservationNotes.size(), 1u);
    EXPECT_EQ(Warnings(), QStringList{"観察記事枠線_下端深度は必須です"});
}

TEST_F(BedDataDescriptionsTest, NoElementsLeaveTheListsEmpty)
{
    // Only an element of another family is present. Every reader returns true, adds nothing and
    // raises no warning.
    TBoringXmlCursor& data = Load("<標準貫入試験/>", 201);
    EXPECT_TRUE(reader.ReadColorTone(data));
    EXPECT_TRUE(reader.ReadObservationNotes(data));
    EXPECT_TRUE(reader.ReadNoteFrameLines(data));
    EXPECT_TRUE(records.ColorTones.empty());
    EXPECT_TRUE(records.ObservationNotes.empty());
    EXPECT_TRUE(records.NoteFrameLines.empty());
    EXPECT_TRUE(Warnings().isEmpty());
}

} // namespace
