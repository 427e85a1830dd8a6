/*
 * Test helpers: a recorder that takes over the message sink while it lives, reading, writing and
 * listing files, running a body in a forked child, optionally with root privileges dropped,
 * capping and restoring the address space limit, printing an XML tree, and listing the messages
 * held in ErrorList. The recorder puts the previous sink back when destroyed, so recorders must
 * end in the reverse order of their start.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include "base/QdErrorList.h"
#include "base/QdXmlNode.h"

#include <fstream>
#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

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

// An unopenable file gives an empty array, the same as an empty file.
QByteArray ReadFileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// True only when every byte was written; the file is truncated first.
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

// Returns the body's exit code, 255 if it throws, and -1 when fork or waitpid fails or the child
// ends other than by exiting, for example by a signal.
int RunInChildProcess(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        // _exit: no destructors or handlers of the parent's objects run twice.
        try {
            ::_exit(body());
        } catch (...) {
            ::_exit(255);
        }
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The group is set before the user because a process that is no longer root can no longer change
// its group. When not running as root, the body runs with the ids it has. Any failed step returns
// 254 without running the body.
int RunUnprivilegedIn(const QString& folder, const std::function<int()>& body)
{
    return RunInChildProcess([&] {
        constexpr int NotDropped = 254;
        if (::chdir(QFile::encodeName(folder).constData()) != 0)
            return NotDropped;
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedId) != 0 || ::setuid(UnprivilegedId) != 0))
            return NotDropped;
        return body();
    });
}

// False under AddressSanitizer, found through GCC's macro or clang's __has_feature; its large
// address reservations do not fit under a tight RLIMIT_AS.
bool AddressSpaceLimitWorks()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

// The first field of statm is the process size in pages. For example, 50000 pages of 4096 bytes
// plus 268435456 of headroom gives a soft limit of 473235456 bytes. The hard limit is left as it
// was.
bool LimitAddressSpaceGrowth(std::int64_t headroom)
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    if (!(statm >> pages))
        return false;
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    limit.rlim_cur = static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + headroom);
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

bool RemoveAddressSpaceLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    limit.rlim_cur = limit.rlim_max;
    return ::setrlimit(RLIMIT_AS, &limit) == 0;
}

// Walks depth first with an explicit stack, pushing children in reverse so the first child is
// printed first. A "wrong parent" line appears right after its parent's line.
QString DescribeXmlTree(const TQdXmlNode& root)
{
    QString description;
    std::vector<std::pair<const TQdXmlNode*, int>> pending{{&root, 0}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        description += QString(depth, u' ') + QString::number(node->Kind) + u'|' + node->Name + u'|'
                       + (node->Text.isNull() ? u'N' : u'T') + (node->Attributes.RawText.isNull() ? u'N' : u'T') + u'|'
                       + node->Text + u'|' + node->Attributes.RawText + u'\n';
        for (auto child = node->Children.rbegin(); child != node->Children.rend(); ++child) {
            if ((*child)->Parent != node)
                description += u"wrong parent\n";
            pending.emplace_back(child->get(), depth + 1);
        }
    }
    return description;
}

QStringList ErrorMessages()
{
    QStringList messages;
    for (const TQdErrorItem& item : ErrorList)
        messages.append(item.Message);
    return messages;
}
