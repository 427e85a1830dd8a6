/*
 * Reads the load caps from the user settings and builds the Japanese refusal texts that name a
 * file and its cap. These texts are either shown at once through ShowErrorMessage or returned as
 * one reason line. Byte caps print in MiB when whole, and node caps print as a count.
 */
#include "base/LoadLimits.h"

#include <QDir>
#include <QFileInfo>

#include "base/QdDefaultPath.h"
#include "base/QdErrorList.h"
#include "base/RegistryStore.h"

namespace {

constexpr std::int64_t MiB = 1024 * 1024;
constexpr std::int64_t DefaultLimitMiB = 64;

std::int64_t ReadLimitSetting(const QString& name)
{
    // Read from the store itself rather than through the settings object, so that
    // the readers also work where that object was never made (tests, tools).
    const auto limit = ReadPositiveUserInteger(GetProgramRegistryKey(), name);
    // A setting of 10 gives 10 × 1,048,576 = 10,485,760 bytes; no positive setting gives 64 MiB,
    // which is 67,108,864 bytes.
    return (limit ? *limit : DefaultLimitMiB) * MiB;
}

QString LimitText(std::int64_t limit)
{
    // 67,108,864 prints as "64 MiB", while a cap of 1,000 bytes would print as "1000 バイト".
    if (limit % MiB == 0)
        return QStringLiteral("%1 MiB").arg(limit / MiB);
    return QStringLiteral("%1 バイト").arg(limit);
}

QString CountText(std::int64_t limit)
{
    return QStringLiteral("%1 個").arg(limit);
}

// Every refusal names the file (%1) and the cap (%2); always false.
bool Refuse(const QString& text, const QString& fileName, const QString& limit)
{
    // The path is shown with the platform's own separators.
    ShowErrorMessage(text.arg(QDir::toNativeSeparators(fileName), limit));
    return false;
}

} // namespace

std::int64_t ContainerInflateLimit()
{
    return ReadLimitSetting(QStringLiteral("ContainerInflateLimitMiB"));
}

std::int64_t LabelFileLimit()
{
    return ReadLimitSetting(QStringLiteral("LabelFileLimitMiB"));
}

bool RefuseOversizedFile(const QString& fileName, std::int64_t limit, bool entry)
{
    // entry picks the text for data that is too large once inflated rather than on disk.
    const QString text = entry
        ? QStringLiteral("ファイル \"%1\" のデータは展開すると大きすぎるため、読み込めません（上限 %2）。")
        : QStringLiteral("ファイル \"%1\" は大きすぎるため、読み込めません（上限 %2）。");
    return Refuse(text, fileName, LimitText(limit));
}

bool RefuseOversizedSave(const QString& fileName, std::int64_t limit)
{
    return Refuse(QStringLiteral("ファイル \"%1\" は大きすぎて開けなくなるため、保存しませんでした（上限 %2）。"), fileName,
                  LimitText(limit));
}

bool RefuseTooManyElements(const QString& fileName, std::int64_t limit)
{
    return Refuse(QStringLiteral("ファイル \"%1\" は要素が多すぎるため、読み込めません（上限 %2）。"), fileName,
                  CountText(limit));
}

bool RefuseTooManyElementsToSave(const QString& fileName, std::int64_t limit)
{
    return Refuse(QStringLiteral("ファイル \"%1\" は要素が多すぎて開けなくなるため、保存しませんでした（上限 %2）。"),
                  fileName, CountText(limit));
}

bool CheckFileSize(const QString& fileName, std::int64_t limit)
{
    // The refusal runs only when the check fails, and its false becomes the result.
    return FileWithinLimit(fileName, limit) || RefuseOversizedFile(fileName, limit);
}

bool FileWithinLimit(const QString& fileName, std::int64_t limit)
{
    const QFileInfo info(fileName);
    // A missing path or a directory is not a file and passes, so the open that follows reports it.
    return !info.isFile() || info.size() <= limit;
}

QString OutOfMemoryText()
{
    return QStringLiteral("メモリが不足しています");
}

bool RefuseOutOfMemory()
{
    ShowErrorMessage(OutOfMemoryText());
    // Like the other refusals, this shows the message and returns false, so a caller can return it
    // directly.
    return false;
}

QString OversizedFileReason(std::int64_t limit)
{
    return QStringLiteral("大きすぎます（上限 %1）").arg(LimitText(limit));
}

QString TooManyElementsReason(std::int64_t limit)
{
    return QStringLiteral("要素が多すぎます（上限 %1）").arg(CountText(limit));
}

QString OversizedSaveReason(std::int64_t limit)
{
    return QStringLiteral("大きすぎて開けなくなります（上限 %1）").arg(LimitText(limit));
}

QString TooManyElementsToSaveReason(std::int64_t limit)
{
    return QStringLiteral("要素が多すぎて開けなくなります（上限 %1）").arg(CountText(limit));
}
