#pragma once

#include <QString>
#include <cstdint>

#include "rockname/Rockformdata.h"

// A small rock-form dictionary for the fuzzers that analyse stratum names: two rocks, a form, a
// metamorphic rock and three user entries (one disabled, two with soil codes).

inline void AddDictionaryNode(TRockFormDatas& dictionary, std::int32_t type, const QString& name, std::int32_t code)
{
    TRockFormData* group = dictionary.AddNode(name, QString(), 0);
    group->Type = type;
    TRockFormData* node = group->AddNode(name, QString(), code);
    node->Type = type;
    node->AddName(name);
    dictionary.IndexNode(node, false);
}

inline void AddDictionaryUserEntry(TRockFormDatas& dictionary, const QString& text, std::int32_t code, bool enabled)
{
    TUserRockFormData entry;
    entry.Text = text;
    entry.Code = code;
    entry.Enabled = enabled;
    dictionary.UserForms.Items.push_back(entry);
}

inline TRockFormDatas& SmallRockDictionary()
{
    static TRockFormDatas dictionary;
    if (dictionary.Children.empty()) {
        AddDictionaryNode(dictionary, RockFormRock, QStringLiteral("砂岩"), 201010000);
        AddDictionaryNode(dictionary, RockFormRock, QStringLiteral("泥岩"), 201020000);
        AddDictionaryNode(dictionary, RockFormForm, QStringLiteral("縞"), 300000010);
        AddDictionaryNode(dictionary, RockFormMRock, QStringLiteral("片岩"), 400000020);
        AddDictionaryUserEntry(dictionary, QStringLiteral("礫岩"), 201090000, true);
        AddDictionaryUserEntry(dictionary, QStringLiteral("マサ"), 531200000, false);
        AddDictionaryUserEntry(dictionary, QStringLiteral("盛土"), 534100000, true);
    }
    return dictionary;
}
