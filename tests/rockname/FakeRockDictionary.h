#pragma once

#include <QString>
#include <array>
#include <ostream>
#include <vector>

#include "boring/TRockClass.h"
#include "rockname/Rockformdata.h"
#include "rockname/UnplacedNamePart.h"
#include "rockname/Userrockformdata.h"

// A small rock-form dictionary, installed as the dictionary of the run while the fixture lives.
// Built in: the rocks 砂岩, 泥岩 (two nodes, the second primary), 頁岩 (two nodes, none primary), the
// form 縞 and the metamorphic rock 片岩. User entries: the rock 礫岩 (enabled), チャート (disabled),
// マサ (disabled, a soil code) and 盛土 (enabled, a soil code outside the soil groups).
class FakeRockDictionary {
public:
    static constexpr int Sandstone = 201010000;
    static constexpr int MudstoneFirst = 201020001;
    static constexpr int Mudstone = 201020000;
    static constexpr int Shale = 201030000;
    static constexpr int ShaleSecond = 201030001;
    static constexpr int Banded = 300000010;
    static constexpr int Schist = 400000020;
    static constexpr int Conglomerate = 201090000;
    static constexpr int Chert = 201100000;
    static constexpr int Masa = 531200000;
    static constexpr int Fill = 534100000;

    FakeRockDictionary()
    {
        TRockFormData* rocks = Group(RockFormRock);
        Node(rocks, u"砂岩"_qs, Sandstone, false);
        Node(rocks, u"泥岩"_qs, MudstoneFirst, false);
        Node(rocks, u"泥岩"_qs, Mudstone, true);
        Node(rocks, u"頁岩"_qs, Shale, false);
        Node(rocks, u"頁岩"_qs, ShaleSecond, false);
        Node(Group(RockFormForm), u"縞"_qs, Banded, false);
        Node(Group(RockFormMRock), u"片岩"_qs, Schist, false);
        dictionary.UserForms.SetItems({
            User(u"礫岩"_qs, Conglomerate, true),
            User(u"チャート"_qs, Chert, false),
            User(u"マサ"_qs, Masa, false),
            User(u"盛土"_qs, Fill, true),
        });
    }

    TRockFormDatas dictionary;

private:
    TRockFormData* Group(std::int32_t type)
    {
        TRockFormData* group = dictionary.AddNode(QString::number(type), QString(), 0);
        group->Type = type;
        return group;
    }

    void Node(TRockFormData* group, const QString& name, std::int32_t code, bool primary)
    {
        TRockFormData* node = group->AddNode(name, QString(), code);
        node->Type = group->Type;
        node->AddName(name);
        dictionary.IndexNode(node, primary);
    }

    static TUserRockFormData User(const QString& text, std::int32_t code, bool enabled)
    {
        TUserRockFormData entry;
        entry.Text = text;
        entry.Code = code;
        entry.Type = RockFormRock;
        entry.Enabled = enabled;
        return entry;
    }

    RockFormDictionaryOverride installed{dictionary};
};

// One code slot of a rock class, comparable and printable in test expectations.
struct Slot {
    int Value = NullInt;
    int Tag = 99;
    bool operator==(const Slot&) const = default;
};

inline void PrintTo(const Slot& slot, std::ostream* out)
{
    if (slot.Value == NullInt)
        *out << "-";
    else
        *out << slot.Value;
    *out << "/" << slot.Tag;
}

// The four slots in the order rock, form, metamorphic rock, metamorphic form.
using Slots = std::array<Slot, 4>;

inline Slots SlotsOf(const TRockClass& rockClass)
{
    Slots all;
    for (int kind = 1; kind <= 4; ++kind) {
        const TTaggedInt* code = rockClass.CodeInSlot(kind);
        all[static_cast<std::size_t>(kind - 1)] = {code->Value, code->Tag};
    }
    return all;
}

inline TRockClass RockClassOf(const Slots& all)
{
    TRockClass rockClass;
    for (int kind = 1; kind <= 4; ++kind) {
        const Slot& slot = all[static_cast<std::size_t>(kind - 1)];
        *rockClass.CodeInSlot(kind) = TTaggedInt(slot.Value, slot.Tag);
    }
    return rockClass;
}

// The slots of every rock class of the list, in order.
inline std::vector<Slots> SlotsIn(const TRockClassList& list)
{
    std::vector<Slots> all;
    for (const TRockClass& rockClass : list.Classes)
        all.push_back(SlotsOf(rockClass));
    return all;
}

inline TRockClassList ListOf(int kind, const std::vector<Slots>& classes)
{
    TRockClassList list;
    list.Kind = kind;
    for (const Slots& codes : classes)
        list.Add(RockClassOf(codes));
    return list;
}

inline void PrintTo(const TUnplacedNamePart& part, std::ostream* out)
{
    *out << "(" << part.Text.toStdString() << ", " << part.MatchedText.toStdString() << ", " << part.Kind << ", "
         << part.Layer << ")";
}
