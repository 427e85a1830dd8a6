/*
 * Builds one process-wide dictionary the first time it is asked for, and every fuzz target that
 * calls it shares it. Each rock, form or metamorphic entry becomes a group with a single child
 * node, and only that child is indexed. User entries go straight into the user-form list.
 */
#pragma once

// A small rock-form dictionary for the fuzz targets that analyse stratum names: rocks, a form, a
// metamorphic rock and user entries (one disabled, one a soil code).
#include <QString>
#include <cstdint>

#include "rockname/Rockformdata.h"
#include "rockname/Userrockformdata.h"

inline void AddSmallDictionaryNode(TRockFormDatas& dictionary, std::int32_t type, const QString& name,
                                   std::int32_t code)
{
    // The group has code 0, while its child holds the code and the name, so only the child is put
    // in the name index.
    TRockFormData* group = dictionary.AddNode(name, QString(), 0);
    group->Type = type;
    TRockFormData* node = group->AddNode(name, QString(), code);
    node->Type = type;
    node->AddName(name);
    dictionary.IndexNode(node, false);
}

inline void AddSmallDictionaryUser(TRockFormDatas& dictionary, const QString& text, std::int32_t code, bool enabled)
{
    TUserRockFormData entry;
    entry.Text = text;
    entry.Code = code;
    entry.Enabled = enabled;
    dictionary.UserForms.AddItem(entry);
}

inline TRockFormDatas& SmallRockDictionary()
{
    static TRockFormDatas dictionary;
    // Filled only while it has no groups, so later calls give back the same entries without adding
    // them twice.
    if (dictionary.Children.empty()) {
        AddSmallDictionaryNode(dictionary, RockFormRock, QStringLiteral("砂岩"), 201010000);
        AddSmallDictionaryNode(dictionary, RockFormRock, QStringLiteral("泥岩"), 201020000);
        AddSmallDictionaryNode(dictionary, RockFormForm, QStringLiteral("縞"), 300000010);
        AddSmallDictionaryNode(dictionary, RockFormMRock, QStringLiteral("片岩"), 400000020);
        AddSmallDictionaryUser(dictionary, QStringLiteral("礫岩"), 201090000, true);
        AddSmallDictionaryUser(dictionary, QStringLiteral("マサ"), 531200000, false);
        AddSmallDictionaryUser(dictionary, QStringLiteral("盛土"), 534100000, true);
    }
    return dictionary;
}
