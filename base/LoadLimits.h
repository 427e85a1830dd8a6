#pragma once

#include <QString>

#include <cstdint>
#include <new>

// Caps on what one load may read or inflate, so that a hostile or broken file is
// refused with a message instead of exhausting memory. Each cap is a user setting
// in MiB under the program's key; unset or not positive gives 64 MiB, several
// hundred times the largest real file.

// A plain borehole-log or index file, and a container entry once inflated:
// "ContainerInflateLimitMiB".
std::int64_t ContainerInflateLimit();
// A label document or settings file: "LabelFileLimitMiB".
std::int64_t LabelFileLimit();

// The most nodes (elements, the XML declaration and the DOCTYPE) one parsed document may hold:
// over 1,200 times the largest real log (813 elements), so that a file of empty elements under
// the byte cap cannot build a tree of gigabytes.
inline constexpr std::int64_t XmlElementLimit = 1'000'000;
// The most values (objects, arrays, texts, numbers and literals, kept or not) one JSON text may
// hold besides its root: eight times a document of 10,000 rows, so that a label file of empty
// arrays under the byte cap cannot hold the reader for half a minute.
inline constexpr std::int64_t JsonNodeLimit = 2'000'000;

// Shows that the file (or, with entry set, a snapshot inside it once inflated) is
// over the limit; always false.
bool RefuseOversizedFile(const QString& fileName, std::int64_t limit, bool entry = false);
// Shows that the file is not saved because its text would be over the limit that opening
// it again accepts; always false.
bool RefuseOversizedSave(const QString& fileName, std::int64_t limit);
// True when the file is no larger than the limit; otherwise the refusal above.
// A file whose size cannot be told passes: opening it reports that.
bool CheckFileSize(const QString& fileName, std::int64_t limit);
// CheckFileSize without the refusal.
bool FileWithinLimit(const QString& fileName, std::int64_t limit);

// Shows that the file holds more nodes than the limit (XmlElementLimit, JsonNodeLimit); always
// false.
bool RefuseTooManyElements(const QString& fileName, std::int64_t limit);
// Shows that the file is not saved because its text would hold more nodes than the limit that
// opening it again accepts; always false.
bool RefuseTooManyElementsToSave(const QString& fileName, std::int64_t limit);

// "メモリが不足しています", alone or as the reason line of a message.
QString OutOfMemoryText();
// Shows OutOfMemoryText; always false.
bool RefuseOutOfMemory();

// The refusals as one line of a message that names the file elsewhere ("大きすぎます（上限 64 MiB）").
QString OversizedFileReason(std::int64_t limit);
QString TooManyElementsReason(std::int64_t limit);
// The refusals of a save in that form ("大きすぎて開けなくなります（上限 64 MiB）").
QString OversizedSaveReason(std::int64_t limit);
QString TooManyElementsToSaveReason(std::int64_t limit);

// Runs a load or save step and turns memory exhaustion into its false result,
// shown with the given refusal.
template <class Step, class Refusal = bool (*)()>
bool FailingOnMemoryExhaustion(Step&& step, Refusal refuse = RefuseOutOfMemory)
{
    try {
        return step();
    } catch (const std::bad_alloc&) {
        return refuse();
    }
}
