#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <random>

#include "TestSupport.h"
#include "import/NamedFileResolver.h"

namespace {

// A log folder "survey/DATA" holding a log, a photo beside it, a photo in a sub-folder,
// one in upper case, a folder named like a file, and a photo outside the log's folder.
class NamedFileResolverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("survey/DATA/Photo/Sub"));
        ASSERT_TRUE(QDir(root.path()).mkpath("survey/DATA/folder.jpg"));
        folder = root.filePath("survey/DATA");
        for (const char* name : {"survey/DATA/BED0001.XML", "survey/DATA/core.jpg", "survey/DATA/Photo/Sub/deep.jpg",
                                 "survey/DATA/UPPER.JPG", "survey/outside.jpg", "survey/DATA/Photo/core.jpg"})
            ASSERT_TRUE(WriteFileBytes(root.filePath(name), "x"));
    }

    QString In(const QString& relative) const { return QDir(folder).filePath(relative); }

    QTemporaryDir root;
    QString folder;
};

TEST_F(NamedFileResolverTest, FindsNamesInsideTheNamingFilesFolderOnly)
{
    struct Case {
        const char* Name;
        std::optional<QString> Expected; // relative to the log's folder
    };
    const Case cases[] = {
        {"core.jpg", "core.jpg"},
        {"Photo/Sub/deep.jpg", "Photo/Sub/deep.jpg"},
        {"Photo\\Sub\\deep.jpg", "Photo/Sub/deep.jpg"},
        {".\\Photo\\\\Sub\\deep.jpg", "Photo/Sub/deep.jpg"},
        // as written below the folder first, then the bare name beside the log
        {"Photo/core.jpg", "Photo/core.jpg"},
        {"Other/core.jpg", "core.jpg"},
        // letter case as written on Windows, per part
        {"upper.jpg", "UPPER.JPG"},
        {"photo\\SUB\\Deep.JPG", "Photo/Sub/deep.jpg"},
        // absolute names and names that climb out keep only their last part
        {"C:\\work\\core.jpg", "core.jpg"},
        {"C:core.jpg", "core.jpg"},
        {"/tmp/core.jpg", "core.jpg"},
        {"\\\\server\\share\\core.jpg", "core.jpg"},
        {"../outside.jpg", std::nullopt},
        {"..\\DATA\\core.jpg", "core.jpg"},
        {"Photo/../../outside.jpg", std::nullopt},
        // only regular files
        {"folder.jpg", std::nullopt},
        {"Photo", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"..", std::nullopt},
        {"Photo/", std::nullopt},
        {"missing.jpg", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<QString> found = ResolveNamedFile(folder, QString::fromUtf8(c.Name));
        if (c.Expected)
            EXPECT_EQ(found, In(*c.Expected));
        else
            EXPECT_EQ(found, std::nullopt);
    }
}

TEST_F(NamedFileResolverTest, NeverLooksInTheCurrentFolder)
{
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.filePath("survey")));
    const std::optional<QString> found = ResolveNamedFile(folder, "outside.jpg");
    const std::optional<QString> besideLog = ResolveFileNamedBy(In("BED0001.XML"), "outside.jpg");
    QDir::setCurrent(previous);
    EXPECT_EQ(found, std::nullopt);
    EXPECT_EQ(besideLog, std::nullopt);
}

TEST_F(NamedFileResolverTest, ResolvesAgainstTheFolderOfTheNamingFile)
{
    EXPECT_EQ(ResolveFileNamedBy(In("BED0001.XML"), "C:\\x\\CORE.JPG"), In("core.jpg"));
    EXPECT_EQ(ResolveFileNamedBy(root.filePath("survey/BORING.XML"), "DATA\\bed0001.xml"), In("BED0001.XML"));
}

TEST_F(NamedFileResolverTest, FollowsALinkOnlyToARegularFile)
{
    ASSERT_TRUE(QFile::link(In("core.jpg"), In("link.jpg")));
    ASSERT_TRUE(QFile::link(In("Photo"), In("dirlink.jpg")));
    EXPECT_EQ(ResolveNamedFile(folder, "link.jpg"), In("link.jpg"));
    EXPECT_EQ(ResolveNamedFile(folder, "dirlink.jpg"), std::nullopt);
}

// The rule as first written: the name as written, else the first entry in name order that
// differs only in case and is of the kind sought, from a listing made for the one lookup.
std::optional<QString> FindByListingEachTime(const QString& folder, const QString& name)
{
    const QFileInfo exact(QDir(folder).filePath(name));
    if (exact.isFile())
        return exact.filePath();
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.fileName().compare(name, Qt::CaseInsensitive) == 0 && entry.isFile())
            return entry.filePath();
    }
    return std::nullopt;
}

TEST(NamedFileResolver, ChoosesAmongCaseVariantsAsAListingPerNameDoes)
{
    // Letters with case in several scripts, "ς" and "σ" folding alike, folders among the files.
    const QStringList letters = {"a", "A", "b", "B", "ä", "Ä", "ｂ", "Ｂ", "σ", "ς", "Σ", "_", "1"};
    std::mt19937 random(52);
    const auto randomName = [&] {
        QString name;
        for (std::uint32_t n = 1 + random() % 3; n > 0; --n)
            name += letters.at(static_cast<qsizetype>(random() % letters.size()));
        return name;
    };
    for (int round = 0; round < 20; ++round) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (int i = 0; i < 60; ++i) {
            const QString name = randomName();
            if (random() % 4 == 0)
                QDir(dir.path()).mkdir(name);
            else
                WriteFileBytes(dir.filePath(name), "x");
        }
        NamedFileResolver resolver;
        for (int i = 0; i < 60; ++i) {
            const QString name = randomName();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(resolver.Resolve(dir.path(), name), FindByListingEachTime(dir.path(), name));
        }
    }
}

TEST_F(NamedFileResolverTest, OneResolverListsEachFolderOnce)
{
    NamedFileResolver resolver;
    EXPECT_EQ(resolver.Resolve(folder, "upper.jpg"), In("UPPER.JPG"));
    ASSERT_TRUE(WriteFileBytes(In("LATE.JPG"), "x"));
    // Found as written without a listing; in another case only by a new listing.
    EXPECT_EQ(resolver.Resolve(folder, "LATE.JPG"), In("LATE.JPG"));
    EXPECT_EQ(resolver.Resolve(folder, "late.jpg"), std::nullopt);
    EXPECT_EQ(NamedFileResolver().Resolve(folder, "late.jpg"), In("LATE.JPG"));
}

} // namespace
