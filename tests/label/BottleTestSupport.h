#pragma once

// Helpers shared by the tests of the sample-bottle documents.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "base/QdJson.h"

// The member names of a JSON object, in file order.
inline QStringList KeysOf(const TQdBasicJsonArray& node)
{
    QStringList keys;
    for (const auto& child : node.Children)
        keys << child->Key;
    return keys;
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

private:
    QTemporaryDir dir;
};
