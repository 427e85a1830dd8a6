#pragma once

#include <QLatin1String>
#include <QString>
#include <array>
#include <cstddef>
#include <memory>

#include "base/QdJson.h"

// An enumerated option of a label file and its texts. Texts are compared whole and
// case-sensitively.
template <typename Enum, std::size_t Count>
struct OptionTexts {
    struct Entry {
        Enum value;
        const char* text;
    };
    std::array<Entry, Count> entries;
    // The value of a new document, and of a file that does not give one.
    Enum defaultValue;
    // What an unrecognised text reads as, and what an unlisted value is written as.
    Enum unknownReadsAs;
    const char* unlistedWritesAs;

    // The empty text, or a missing key, gives the fallback.
    Enum Read(const TQdJsonObject& object, const QString& key, Enum fallback) const
    {
        const QString text = object.GetString(key, QString());
        if (text.isEmpty())
            return fallback;
        for (const Entry& entry : entries) {
            if (text == QLatin1String(entry.text))
                return entry.value;
        }
        return unknownReadsAs;
    }

    std::unique_ptr<TQdJsonString> ToJson(const QString& key, Enum value) const
    {
        for (const Entry& entry : entries) {
            if (entry.value == value)
                return NewJsonString(key, QLatin1String(entry.text));
        }
        return NewJsonString(key, QLatin1String(unlistedWritesAs));
    }
};
