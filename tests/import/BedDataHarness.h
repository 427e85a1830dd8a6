#pragma once

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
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
        records = TBoringLogRecords();
        version.Version = versionNumber;
        reader = TBedDataReader{&records, &version, extended};
        data = std::make_unique<TBoringXmlCursor>(root->Children.at(1).get());
        return *data;
    }

    std::unique_ptr<TQdXmlDocument> document;
    TBoringLogRecords records;
    TBoringVersion version{0};
    TBedDataReader reader{&records, &version, false};
    std::unique_ptr<TBoringXmlCursor> data;
};
