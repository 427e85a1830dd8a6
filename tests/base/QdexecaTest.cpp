/*
 * Tests ShellOpen through a replaceable opener hook, so no desktop program is started. SetUp
 * installs a recorder that notes each request and returns the fixture's answer; TearDown restores
 * the previous opener. The target is a temporary file whose name holds a space and non-ASCII text.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestSupport.h"
#include "base/Qdexeca.h"

namespace {

struct OpenRequest {
    QString path;
    bool showProperties;
};

// Records what reaches the desktop and answers with a chosen result.
class ShellOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SetShellOpener([this](const QString& path, bool showProperties) {
            requests.push_back({path, showProperties});
            return answer;
        });
        manual = folder.filePath(QStringLiteral("取扱 説明書.pdf"));
        ASSERT_TRUE(WriteFileBytes(manual, "%PDF"));
    }
    void TearDown() override { SetShellOpener(previous); }

    QTemporaryDir folder;
    QString manual;
    std::vector<OpenRequest> requests;
    bool answer = true;
    ShellOpener previous;
};

} // namespace

TEST_F(ShellOpenTest, OpensAQuotedPathAndReportsTheDesktopsAnswer)
{
    void* process = &folder;
    // Surrounding quotes are stripped before the hook sees the path, and the process out-parameter
    // is set to nullptr.
    EXPECT_TRUE(ShellOpen(QLatin1Char('"') + manual + QLatin1Char('"'), false, &process));
    EXPECT_EQ(process, nullptr);
    answer = false;
    EXPECT_FALSE(ShellOpen(manual, true));
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, manual);
    EXPECT_FALSE(requests[0].showProperties);
    EXPECT_TRUE(requests[1].showProperties);
}

TEST_F(ShellOpenTest, RefusesWhatItCannotOpen)
{
    const QString parameters = QStringLiteral("--print");
    // Non-empty parameters and a missing file are both refused before the hook is called.
    EXPECT_FALSE(ShellOpen(manual, false, nullptr, &parameters));
    EXPECT_FALSE(ShellOpen(folder.filePath(QStringLiteral("missing.pdf")), false));
    EXPECT_TRUE(requests.empty());

    const QString none;
    EXPECT_TRUE(ShellOpen(manual, false, nullptr, &none));
    SetShellOpener(nullptr);
    // With no opener installed ShellOpen fails and nothing is recorded.
    EXPECT_FALSE(ShellOpen(manual, false));
    EXPECT_EQ(requests.size(), 1u);
}
