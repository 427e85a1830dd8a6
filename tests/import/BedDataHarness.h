#pragma once

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>

#include "base/QdErrorList.h"
#include "TestSupport.h"
#include "base/QdXmlDocument.h"
#include "import/BorXmlIo.h"
#include "import/TBedDataReader.h"
#include "ReaderTestText.h"

// Families inside a data-section element, laid out as real borehole logs have it, read by the
// data-section readers; the warning list is cleared before each test.
class BedDataHarness : public ::testing::Test {
protected:
    void SetUp() override { ClearErrorsAndWarnings(); }
    void TearDown() override { ClearErrorsAndWarnings(); }

    // Parses the families and returns the data cursor over their element.
    TBoringXmlCursor& Load(const QString& families, std::int32_t versionNumber, bool extended = false)
    {
        document = std::make_unique<TQdXmlDocument>();
        const QString text = QStringLiteral("<ボーリング情報><標題情報/><コア情報>") + families
                             + QStringLiteral("</コア情報></ボーリング情報>");
        EXPECT_TRUE(document->Parse(text, XmlEncodingUtf8));
        TQdXmlNode* root = document->Root.Children.at(0).get();
        return Start(root->Children.at(1).get(), versionNumber, extended);
    }

    // The data section of a real standard borehole log under testdata/: the element after
    // "標題情報". Null, after a failed expectation, when the log has none.
    TBoringXmlCursor* LoadLog(const QString& path, std::int32_t versionNumber)
    {
        document = std::make_unique<TQdXmlDocument>();
        EXPECT_TRUE(LoadBoringXmlFromFile(TestDataPath(path), *document)) << path.toStdString();
        TQdXmlNode* root = document->Root.FindFirstChild(QStringLiteral("ボーリング情報"));
        if (root == nullptr) {
            ADD_FAILURE() << path.toStdString();
            return nullptr;
        }
        const auto title = std::find_if(root->Children.begin(), root->Children.end(),
                                        [](const auto& child) { return child->Name == QStringLiteral("標題情報"); });
        if (title == root->Children.end() || title + 1 == root->Children.end()) {
            ADD_FAILURE() << path.toStdString();
            return nullptr;
        }
        return &Start((title + 1)->get(), versionNumber, false);
    }

    TBoringXmlCursor& Start(TQdXmlNode* dataSection, std::int32_t versionNumber, bool extended)
    {
        records = TBoringLogRecords();
        version.Version = versionNumber;
        reader = TBedDataReader{&records, &version, extended};
        data = std::make_unique<TBoringXmlCursor>(dataSection);
        return *data;
    }

    std::unique_ptr<TQdXmlDocument> document;
    TBoringLogRecords records;
    TBoringVersion version{0};
    TBedDataReader reader{&records, &version, false};
    std::unique_ptr<TBoringXmlCursor> data;
};

// One element of `family` whose children are named the family, "_" and each item, in the
// order given: FamilyElement("色調", {{"下端深度", "1"}}) is "<色調><色調_下端深度>1</色調_下端深度></色調>".
inline QString FamilyElement(const QString& family, std::initializer_list<std::pair<QString, QString>> children)
{
    QString text;
    for (const auto& [item, value] : children)
        text += Element(family + QLatin1Char('_') + item, value);
    return Element(family, text);
}
