#include "TestSupport.h"

#include <QDir>
#include <QFile>

MessageRecorder::MessageRecorder()
{
    previous = SetMessageSink([this](const QString& text) { messages.append(text); });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageSink(std::move(previous));
}

QString TestDataPath(const QString& relativePath)
{
    return QStringLiteral(TESTDATA_DIR "/") + relativePath;
}

QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QStringList FileNamesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}
