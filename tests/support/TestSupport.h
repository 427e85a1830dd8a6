#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

#include "base/MessageSink.h"

class TQdXmlNode;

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

// Runs the body in a child process and returns the body's result, which must lie in 0 to 255;
// -1 when the child could not be made or did not end normally. Expectations of gtest do not
// reach back from the child: the body reports through its result.
int RunInChildProcess(const std::function<int()>& body);
// The user and group a test may become when it runs as root.
constexpr unsigned UnprivilegedId = 65534;
// Runs the body as RunInChildProcess does, in the folder (so that relative names need no
// parent folder to be open) and, where the tests run as root, as UnprivilegedId, whose
// rights root's do not bypass. The child gives 254 when it could not become that user.
int RunUnprivilegedIn(const QString& folder, const std::function<int()>& body);
// Whether an address-space limit can be set: not in sanitizer builds, whose shadow memory
// needs more address space than any such limit leaves.
bool AddressSpaceLimitWorks();
// Lets this process's address space grow by at most headroom bytes beyond what it uses now,
// until RemoveAddressSpaceLimit.
bool LimitAddressSpaceGrowth(std::int64_t headroom);
bool RemoveAddressSpaceLimit();

// Every node under root, one a line, indented by depth: kind, name, whether the text and
// attribute text are null, both texts, and a mark where a node's parent is not the node
// above it. Two trees built alike describe alike.
QString DescribeXmlTree(const TQdXmlNode& root);

// The messages of the error list, in order.
QStringList ErrorMessages();
