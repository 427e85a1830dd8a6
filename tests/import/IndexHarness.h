#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "boring/TBoringManagementData.h"
#include "import/TBoringManagementReader.h"
#include "ReaderTestText.h"

// One "ボーリング情報" holding the children.
inline QString EntryWith(const QString& children)
{
    return Element("ボーリング情報", children);
}

// An index body inside "BORING", read by the index reader into a fresh index whose format code
// and agency are what the loader would have set; the warning list is cleared around each test.
class IndexHarness : public ::testing::Test {
protected:
    void SetUp() override { ClearErrorsAndWarnings(); }
    void TearDown() override { ClearErrorsAndWarnings(); }

    void Read(const QString& body, std::int32_t version, bool extended, std::int32_t agency = -1,
              std::int32_t format = 0)
    {
        document = std::make_unique<TQdXmlDocument>();
        ASSERT_TRUE(document->Parse("<BORING>" + body + "</BORING>", XmlEncodingUtf8));
        data = TBoringManagementData();
        data.AgencyCode = agency;
        data.VersionCode = format;
        EXPECT_TRUE(ReadBoringManagementData(document->Root.Children.at(0).get(), &data, version, extended));
    }

    // The one entry the body held.
    const TBoringManagementRecord& Entry() const
    {
        EXPECT_EQ(data.Borings.size(), 1u);
        return data.Borings.at(0);
    }

    std::unique_ptr<TQdXmlDocument> document;
    TBoringManagementData data;
};
