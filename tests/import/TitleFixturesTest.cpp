// Whole titles of every version, read by the title driver and compared with their expected
// snapshots (testdata/title/<name>.txt). Set TITLE_SNAPSHOT_UPDATE=1 to write the snapshots
// anew, then read them through before committing.
#include <gtest/gtest.h>

#include "ReaderTestText.h"
#include "TestSupport.h"
#include "TitleSnapshot.h"
#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "import/BorXmlIo.h"
#include "import/TitleReaders.h"

namespace {

struct TitleFixture {
    const char* Name;
    std::int32_t Version;
    std::int32_t Agency; // as the loader sets it
    bool Extended;
};

const TitleFixture Fixtures[] = {
    {"v110", 110, 1, false},     {"v200", 200, 2, false}, {"v201", 201, 2, false},
    {"v201-moa", 201, 3, false}, {"v210", 210, 1, false}, {"v300", 300, 1, false},
    {"v400", 400, 2, false},     {"v400-extended", 400, 2, true},
};

// The result, the agency after reading, the warnings and messages, then the title record.
QString ReadTitle(const TitleFixture& fixture, bool brief)
{
    TQdXmlDocument document;
    if (!LoadBoringXmlFromFile(TestDataPath(QString("title/%1.xml").arg(fixture.Name)), document))
        return "not loaded";
    ClearErrorsAndWarnings();
    MessageRecorder messages;
    TQdXmlNode* root = document.Root.FindFirstChild("ボーリング情報");
    root->ResetCursor();
    TBoringLogInfo info;
    TBoringVersion version(fixture.Version);
    version.Agency = fixture.Agency;
    const bool result = ReadBedTitleInfo(root->NextChild(), info, version, fixture.Extended, brief);
    const TQdXmlNode* next = root->NextChild();
    return QString("result=%1\nagency=%2\nnext=%3\nwarnings=%4\nmessages=%5\n")
               .arg(result)
               .arg(version.Agency)
               .arg(next ? next->Name : QString())
               .arg(Warnings().join(" / "), messages.Messages().join(" / "))
           + TitleSnapshot(info);
}

TEST(TitleFixtures, EveryVersionGivesItsSnapshot)
{
    const bool update = qEnvironmentVariableIntValue("TITLE_SNAPSHOT_UPDATE") == 1;
    for (const TitleFixture& fixture : Fixtures) {
        SCOPED_TRACE(fixture.Name);
        const QString snapshot = ReadTitle(fixture, false);
        const QString expectedPath = TestDataPath(QString("title/%1.txt").arg(fixture.Name));
        if (update) {
            ASSERT_TRUE(WriteFileBytes(expectedPath, snapshot.toUtf8()));
        }
        EXPECT_EQ(snapshot.toStdString(), ReadFileBytes(expectedPath).toStdString());
    }
}

} // namespace
