#pragma once

// Helpers shared by the tests of the label documents.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/QdJson.h"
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
