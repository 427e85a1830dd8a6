#pragma once

// Helpers shared by the tests of the label documents.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/QdJson.h"
#include "label/TBasicLabelData.h"
#include "label/TBasicVeltropData.h"

// The member names of a JSON object, in file order.
inline QStringList KeysOf(const TQdBasicJsonArray& node)
{
    QStringList keys;
    for (const auto& child : node.Children)
        keys << child->Key;
    return keys;
}

// The JSON text of a tree, as a file would hold it.
inline QByteArray TextOf(const TQdBasicJsonArray& root)
{
    QByteArray text;
    root.SaveToStream(text);
    return text;
}

// The row's object as it stands in a "labels" array.
inline TQdJsonObject RowObject(const TBasicLabelData& row)
{
    TQdJsonArray labels(QStringLiteral("labels"));
    row.SaveToJson(labels);
    return *labels.GetObject(0);
}

// The members that every label row has.
inline void ExpectSameCommonMembers(const TBasicLabelData& a, const TBasicLabelData& b)
{
    EXPECT_EQ(a.print, b.print);
    EXPECT_EQ(a.survey, b.survey);
    EXPECT_EQ(a.site, b.site);
    EXPECT_EQ(a.st_depth, b.st_depth);
    EXPECT_EQ(a.ed_depth, b.ed_depth);
    EXPECT_EQ(a.company, b.company);
}

// Opens a document file; a raised error counts as a failed load.
inline bool TryLoad(TBasicVeltropData& document, const QString& path)
{
    try {
        return document.LoadFromFile(path);
    } catch (...) {
        return false;
    }
}

// A folder of its own for each test that writes files.
class TemporaryFolder {
public:
    QString PathOf(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString WriteFile(const char* name, const QByteArray& bytes) const
    {
        const QString path = PathOf(name);
        EXPECT_TRUE(WriteFileBytes(path, bytes));
        return path;
    }
    // What the document writes as a file.
    QByteArray SavedBytes(const TBasicVeltropData& document) const
    {
        const QString path = PathOf("snapshot.json");
        EXPECT_TRUE(document.SaveToFile(path));
        return ReadFileBytes(path);
    }

private:
    QTemporaryDir dir;
};
