#pragma once

#include <QStringList>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "base/QdErrorList.h"
#include "base/QdXmlDocument.h"
#include "boring/TBoringLogInfo.h"
#include "boring/TBoringVersion.h"
#include "import/TitleReaders.h"
#include "ReaderTestText.h"

// Title sections inside "標題情報", read by the title-section readers into a fresh title record;
// the warning list is cleared before each test.
class TitleHarness : public ::testing::Test {
protected:
    void SetUp() override { ClearErrorsAndWarnings(); }
    void TearDown() override { ClearErrorsAndWarnings(); }

    // Parses the sections, sets the version and agency and starts a new title record; the
    // warning list is cleared again.
    void Load(const QString& sections, std::int32_t versionNumber, std::int32_t agency = -1)
    {
        document = std::make_unique<TQdXmlDocument>();
        ASSERT_TRUE(document->Parse("<標題情報>" + sections + "</標題情報>", XmlEncodingUtf8));
        title = document->Root.Children.at(0).get();
        info = TBoringLogInfo();
        version = TBoringVersion(versionNumber);
        version.Agency = agency;
        ClearErrorsAndWarnings();
    }

    // The first section of that name, or null.
    TQdXmlNode* Section(const QString& name) const { return title->FindFirstChild(name); }
    // Every section of that name, in document order.
    std::vector<TQdXmlNode*> Sections(const QString& name) const
    {
        std::vector<TQdXmlNode*> found;
        for (const auto& child : title->Children) {
            if (child->Name == name)
                found.push_back(child.get());
        }
        return found;
    }

    std::unique_ptr<TQdXmlDocument> document;
    TQdXmlNode* title = nullptr;
    TBoringLogInfo info;
    TBoringVersion version{0};
};

// The children given as (name, text) pairs, in that order, inside one element.
inline QString WithChildren(const QString& name, std::initializer_list<std::pair<QString, QString>> children)
{
    QString text;
    for (const auto& [child, value] : children)
        text += Element(child, value);
    return Element(name, text);
}
