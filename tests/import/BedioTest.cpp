// Loading whole borehole logs: the version and agency a document declares, what a refusal
// shows, the extended parts (core-photo file, add-ons) and logs packed into containers.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "ContainerLayout.h"
#include "ReaderTestText.h"
#include "SettingsSandbox.h"
#include "TestSupport.h"
#include "TitleSnapshot.h"
#include "base/QdErrorList.h"
#include "import/Bedio.h"
#include "import/TAdditionalDataManager.h"
#include "rockname/Rockformdata.h"

namespace {

// Builds a whole document: an XML declaration, a DOCTYPE naming rootName and the DTD file, and the
// root carrying DTD_version, the extra attributes and the children. rootAttributes goes straight
// after the version attribute, so it must begin with a blank, as every row's " expand=..." text
// does.
QByteArray Log(const QString& dtd, const QString& dtdVersion, const QString& rootAttributes, const QString& children,
               const QString& rootName = "ボーリング情報")
{
    // rootName fills both the DOCTYPE and the root tags, so the two always agree and a refusal
    // with root X comes from the name alone.
    return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE %1 SYSTEM \"%2\">\n<%1 DTD_version=\"%3\"%4>%5</%1>\n")
        .arg(rootName, dtd, dtdVersion, rootAttributes, children)
        .toUtf8();
}

// Enough of a title for the brief reading: "基礎情報" first where the version wants it.
QString BriefTitle(bool withBasicInfo)
{
    // Only the survey name is given, as 名, which the version test reads back from Info.SurveyName
    // after every accepted load.
    return (withBasicInfo ? "<基礎情報/>" : "") + Element("標題情報", Element("調査基本情報", Element("調査名", "名")));
}

// A fixture of testdata/title with the given text put in at the end of its root.
QByteArray TitleFixtureWith(const char* name, const QString& rootEnd)
{
    QString text = QString::fromUtf8(ReadFileBytes(TestDataPath(QString("title/%1.xml").arg(name))));
    // rootEnd goes in before the closing root tag, so it becomes the root's last content.
    text.replace("</ボーリング情報>", rootEnd + "</ボーリング情報>");
    return text.toUtf8();
}

// Wraps the log, compressed, as the only snapshot block of a container; loaded from a .bdf path,
// it reads as an extended log.
QByteArray Packed(const QByteArray& log)
{
    ContainerLayout layout;
    layout.Snapshots = {Block(1, Compress(log))};
    return layout.Build();
}

// Each test gets its own temporary folder, settings sandbox, empty rock-name dictionary and
// message recorder; TearDown resets the add-on manager's instance and clears the error and warning
// list before the next test.
class BedioTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A folder that could not be made would make every Write fail, so the test stops here
        // instead.
        ASSERT_TRUE(folder.isValid());
        InstallAddOnSupport();
    }
    void TearDown() override
    {
        TAdditionalDataManager::ResetInstance();
        ClearErrorsAndWarnings();
    }

    // Writes bytes under the temporary folder, creating subfolders first so names such as
    // survey/DATA/core.jpg work, and returns the full path. Failures are expected rather than
    // asserted, because an ASSERT cannot leave a function that returns a value.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }

    SettingsSandbox settings;
    // The strata are named without a dictionary file here.
    TRockFormDatas dictionary;
    // Members are built in declaration order and destroyed in reverse, so dictionary exists before
    // the override is constructed from it and is destroyed after it.
    RockFormDictionaryOverride installed{dictionary};
    QTemporaryDir folder;
    MessageRecorder messages;
    // Tests that load several documents replace this with a fresh one wherever a value left by an
    // earlier load could hide a failure.
    std::unique_ptr<TBoringLogData> log = std::make_unique<TBoringLogData>();
};

TEST_F(BedioTest, VersionAndAgencyFromTheDocumentType)
{
    // Expected for DTD versions outside the accepted set, whether 1.00, 5.00 or digits that are
    // not decimal.
    const QString unknown = "現在読み込み可能なバージョンではありません";
    // Only N variants get it: BED0200N and BED0201N load, while BED0210N and BED0400N are refused,
    // the latter even when extended.
    const QString badMoA = "農林水産省のDTDバージョンとしては異常です";
    // Refused rows expect version 0 and agency -1. With expand="true", a decimal version attribute
    // replaces the version (999, 210), while "$12C" or "2.10" leaves 400, and with no version
    // attribute the document reads as 400 even under BED0110.DTD. A known agency name sets the
    // agency; a missing or unknown one, including mlit in lower case, gives -1. expand="TRUE" does
    // not count, so that row keeps 110 and 1.
    const struct {
        const char* dtd;
        const char* dtdVersion;
        QString attributes;
        bool result;
        std::int32_t version;
        std::int32_t agency;
        QString message;
    } cases[] = {
        {"BED0110.DTD", "1.10", "", true, 110, 1, ""},
        {"BED0200.DTD", "2.00", "", true, 200, 2, ""},
        {"BED0200N.DTD", "2.00", "", true, 200, 3, ""},
        {"BED0201.DTD", "2.01", "", true, 201, 2, ""},
        {"BED0201N.DTD", "2.01", "", true, 201, 3, ""},
        {"BED0210.DTD", "2.10", "", true, 210, 1, ""},
        {"BED0300.DTD", "3.00", "", true, 300, 1, ""},
        {"BED0400.DTD", "4.00", "", true, 400, 2, ""},
        {"BED0210N.DTD", "2.10", "", false, 0, -1, badMoA},
        {"BED0400N.DTD", "4.00", R"( expand="true")", false, 0, -1, badMoA},
        {"BED0100.DTD", "1.00", "", false, 0, -1, unknown},
        {"BED0500.DTD", "5.00", "", false, 0, -1, unknown},
        {"BEDAB10.DTD", "10", "", false, 0, -1, unknown},
        {"BEDx0D2.DTD", "D2", "", false, 0, -1, unknown}, // version digits are decimal
        // extended documents name their version and agency themselves
        {"BED0110.DTD", "1.10", R"( expand="true" agency="Mlit")", true, 400, 2, ""},
        {"BED0400.DTD", "4.00", R"( expand="true" version="999")", true, 999, -1, ""},
        {"BED0400.DTD", "4.00", R"( expand="true" version="$12C")", true, 400, -1, ""},
        {"BED0400.DTD", "4.00", R"( expand="true" version="2.10" agency="MoA")", true, 400, 3, ""},
        {"BED0400.DTD", "4.00", R"( expand="true" version="210" agency="MlitAndMoA")", true, 210, 1, ""},
        {"BED0400.DTD", "4.00", R"( expand="true" agency="Program")", true, 400, 9998, ""},
        {"BED0400.DTD", "4.00", R"( expand="true" agency="Other")", true, 400, 9999, ""},
        {"BED0400.DTD", "4.00", R"( expand="true" agency="mlit")", true, 400, -1, ""},
        {"BED0110.DTD", "1.10", R"( expand="TRUE" version="400" agency="Mlit")", true, 110, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dtd) + c.attributes.toStdString());
        messages.Clear();
        // The brief reading wants 基礎情報 first for versions from 300. A refused row has version 0,
        // so the DTD name decides: BED0400N.DTD contains 04 and gets the element, BED0210N.DTD
        // does not. The extended BED0110 row expecting 400 gets it too, the expand="TRUE" row
        // expecting 110 does not.
        const bool basicInfo = c.version >= 300 || (c.version == 0 && QString(c.dtd).contains("04"));
        const QString path = Write("log.xml", Log(c.dtd, c.dtdVersion, c.attributes, BriefTitle(basicInfo)));
        // A fresh log for each row, so a refused row cannot pass on a version or agency left by
        // the row before.
        log = std::make_unique<TBoringLogData>();
        // true asks for the brief reading that stops after the title.
        EXPECT_EQ(LoadBedFile(path, *log, true), c.result);
        // Accepted documents leave no message; refused ones leave exactly the one in the table.
        EXPECT_EQ(messages.Messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(log->Version.Version, c.version);
        EXPECT_EQ(log->Version.Agency, c.agency);
        EXPECT_EQ(log->Info.SurveyName, c.result ? "名" : "");
    }
}

TEST_F(BedioTest, RefusalsAreFalseAfterOneMessageAtMost)
{
    const struct {
        const char* what;
        QString name;
        QByteArray bytes;
        QStringList messages;
    } cases[] = {
        {"another root", "log.xml", Log("X0400.DTD", "4.00", "", BriefTitle(true), "X"),
         {"'ボーリング情報'がありません"}},
        {"not XML", "log.xml", "not a log", {}},
        {"a container without snapshots", "log.bdf", ContainerLayout().Build(), {}},
        {"plain XML under another extension", "log.bdf", Log("BED0400.DTD", "4.00", "", BriefTitle(true)), {}},
        {"no title", "log.xml", Log("BED0210.DTD", "2.10", "", "<コア情報/>"), {}},
        {"2.01 without tools", "log.xml", TitleFixtureWith("v201", "").replace("ハンマー落下用具", "槌"), {}},
    };
    // The rows cover a root other than the one required, bytes that are not XML, a container with
    // no snapshot, plain XML under the container extension, a document with no title, and a 2.01
    // fixture whose tool element is renamed to 槌, which is enough to refuse it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        // One log object serves every row; only the result and the messages are checked, not what
        // a refusal leaves in the log.
        EXPECT_FALSE(LoadBedFile(Write(c.name, c.bytes), *log, false));
        // the XML loader's own message where it has one, none of ours
        EXPECT_LE(messages.Messages().size(), 1);
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(messages.Messages(), c.messages);
        }
    }
    // Missing files are refused under both extensions; the messages are not checked for these.
    EXPECT_FALSE(LoadBedFile(folder.filePath("missing.xml"), *log, false));
    EXPECT_FALSE(LoadBedFile(folder.filePath("missing.bdf"), *log, false));
}

TEST_F(BedioTest, InfoOnlyStopsAfterTheTitle)
{
    const QString path = TestDataPath("realdata/survey-brg200-bed400-utf8/DATA/BED0001.XML");
    // The brief reading fills the version and boring name but leaves the later sections and the
    // records empty.
    EXPECT_TRUE(LoadBedFile(path, *log, true));
    EXPECT_EQ(log->Version.Version, 400);
    EXPECT_EQ(log->Info.BoringName, "R2 BV-1");
    EXPECT_EQ(log->Info.SurveyStartDate, ""); // a section the brief reading skips
    EXPECT_EQ(log->Info.MachineName, "");     // after the boring basic information
    EXPECT_TRUE(log->Records.SPTs.empty());

    // A full load into the same object fills what the brief one skipped, here the machine name and
    // 11 SPT records.
    EXPECT_TRUE(LoadBedFile(path, *log, false));
    EXPECT_EQ(log->Info.MachineName, "東邦 Do-L");
    EXPECT_EQ(log->Records.SPTs.size(), 11u);
    // The recorder was not cleared between the two loads, so neither may have left a message.
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(BedioTest, CorePhotoFileIsLookedForInTheLogsFolderOnly)
{
    const QString missing = "関連付けされたコア写真データファイルが見つかりませんでした";
    // core.jpg and photo/deep.jpg lie in or under the log's folder; outside.jpg lies one level up,
    // where neither an absolute path to it nor ../outside.jpg counts as found.
    Write("survey/DATA/core.jpg", "x");
    Write("survey/DATA/photo/deep.jpg", "x");
    Write("survey/outside.jpg", "x");
    // The trailing slash lets an expected path be built as data + stored.
    const QString data = folder.filePath("survey/DATA/");
    const struct {
        QString element;  // put in at the end of the root
        bool extended;
        QString stored;   // relative to the log's folder when not empty
        bool told;
    } cases[] = {
        {"<core_data_file>core.jpg</core_data_file>", true, "core.jpg", false},
        {"<core_data_file>photo\\deep.jpg</core_data_file>", true, "photo/deep.jpg", false},
        {"<core_data_file>C:\\Users\\x\\core.jpg</core_data_file>", true, "core.jpg", false},
        {"<core_data_file>" + folder.filePath("survey/outside.jpg") + "</core_data_file>", true, "", true},
        {"<core_data_file>../outside.jpg</core_data_file>", true, "", true},
        {"<core_data_file>CORE.JPG</core_data_file>", true, "core.jpg", false},
        {"<core_data_file>photo</core_data_file>", true, "", true},
        {"<core_data_file></core_data_file>", true, "", false},
        {"", true, "kept", false},
        {"<core_data_file>core.jpg</core_data_file>", false, "kept", false},
    };
    // Backslashes become slashes, and an absolute path keeps only its file name, which is then
    // sought in the log's folder. CORE.JPG is stored as core.jpg, the name written to disk. A
    // folder such as photo is reported as not found. An empty element clears the field silently,
    // and no element, or a standard document, leaves it as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element.toStdString());
        messages.Clear();
        const QString path = Write("survey/DATA/BED0001.XML",
                                   TitleFixtureWith(c.extended ? "v400-extended" : "v400", c.element));
        // the current folder is never looked in
        const QString previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.filePath("survey")));
        log = std::make_unique<TBoringLogData>();
        // "kept" marks a value the load must not touch; the last two rows expect it back
        // unchanged.
        log->CoreDataFile = "kept";
        const bool loaded = LoadBedFile(path, *log, false);
        // Restored straight after loading, so later rows and tests run from the previous folder
        // whatever the checks below find.
        QDir::setCurrent(previous);
        EXPECT_TRUE(loaded);
        // Found files are stored as full paths under survey/DATA/; empty and kept values are
        // compared as they are.
        EXPECT_EQ(log->CoreDataFile, c.stored.isEmpty() || c.stored == "kept" ? c.stored : data + c.stored);
        EXPECT_EQ(messages.Messages(), c.told ? QStringList{missing} : QStringList());
    }
}

// The same AddOns element is put at the end of a standard and of an extended v400 log, both loaded
// into one object; only the extended one keeps コア写真, as the single unclaimed child.
TEST_F(BedioTest, AddOnElementsOfExtendedDocumentsStayUnclaimedWithoutAddOns)
{
    const QString addOns = "<AddOns><コア写真><x>1</x></コア写真></AddOns>";
    EXPECT_TRUE(LoadBedFile(Write("standard.xml", TitleFixtureWith("v400", addOns)), *log, false));
    // A standard document ignores the AddOns element, so nothing is left unclaimed.
    EXPECT_TRUE(log->AddOns.UnclaimedElements.Children.empty());

    EXPECT_TRUE(LoadBedFile(Write("extended.xml", TitleFixtureWith("v400-extended", addOns)), *log, false));
    ASSERT_EQ(log->AddOns.UnclaimedElements.Children.size(), 1u);
    EXPECT_EQ(log->AddOns.UnclaimedElements.Children[0]->Name, "コア写真");
}

TEST_F(BedioTest, ALogInAContainerIsExtended)
{
    const QByteArray plain = TitleFixtureWith("v400", "<core_data_file>core.jpg</core_data_file>");
    // core.jpg sits beside both files, so the container's reference resolves to it.
    Write("core.jpg", "x");
    TBoringLogData fromFile;
    ASSERT_TRUE(LoadBedFile(Write("log.xml", plain), fromFile, false));
    ASSERT_TRUE(LoadBedFile(Write("log.bdf", Packed(plain)), *log, false));
    EXPECT_EQ(log->Version.Version, 400);
    EXPECT_EQ(log->Version.Agency, 2);
    EXPECT_EQ(log->CoreDataFile, folder.filePath("core.jpg"));
    // The plain standard log ignores core_data_file and leaves the field empty.
    EXPECT_EQ(fromFile.CoreDataFile, "");
    // extended 4.00 reads the tools that a standard one skips, and every position
    EXPECT_EQ(log->Info.HammerToolCode, 2);
    EXPECT_EQ(fromFile.Info.HammerToolCode, -1);
    EXPECT_EQ(log->Info.LongitudeLatitudes.at(0).Longitude.DegreeText, "136");
    EXPECT_EQ(fromFile.Info.LongitudeLatitudes.at(0).Longitude.DegreeText, "135");
    // The fields expected to differ are copied from the plain load, so the snapshot comparison
    // then requires all the rest of the title information to match.
    log->Info.LongitudeLatitudes = fromFile.Info.LongitudeLatitudes;
    log->Info.HammerToolCode = fromFile.Info.HammerToolCode;
    log->Info.HammerToolName = fromFile.Info.HammerToolName;
    log->Info.NValueToolCode = fromFile.Info.NValueToolCode;
    log->Info.NValueToolName = fromFile.Info.NValueToolName;
    // Compared as std::string so that gtest prints a mismatch as readable text.
    EXPECT_EQ(TitleSnapshot(log->Info).toStdString(), TitleSnapshot(fromFile.Info).toStdString());
}

} // namespace
