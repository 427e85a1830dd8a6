#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "base/MessageSink.h"

// Collects the messages shown while it lives, instead of showing them.
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QStringList& Messages() const { return messages; }
    void Clear() { messages.clear(); }

private:
    QStringList messages;
    MessageSink previous;
};

// Absolute path of a file under testdata/.
QString TestDataPath(const QString& relativePath);

QByteArray ReadFileBytes(const QString& path);
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// Sorted names of every entry in the folder, hidden ones included.
QStringList FileNamesIn(const QString& folder);
