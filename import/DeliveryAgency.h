#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// The agency codes of electronic deliveries: those a version implies and those an extended
// document names in its "agency" attribute.
namespace DeliveryAgency {
inline constexpr std::int32_t NotSet = -1;
inline constexpr std::int32_t MlitAndMoA = 1;
inline constexpr std::int32_t Mlit = 2;
inline constexpr std::int32_t MoA = 3;
inline constexpr std::int32_t Program = 9998;
inline constexpr std::int32_t Other = 9999;

// The code an "agency" attribute's text names; NotSet for any other text.
inline std::int32_t Named(QStringView name)
{
    struct Entry {
        const char16_t* Name;
        std::int32_t Agency;
    };
    static constexpr Entry Entries[] = {
        {u"MlitAndMoA", MlitAndMoA}, {u"Mlit", Mlit}, {u"MoA", MoA}, {u"Program", Program}, {u"Other", Other},
    };
    for (const Entry& entry : Entries) {
        if (name == QStringView(entry.Name))
            return entry.Agency;
    }
    return NotSet;
}
} // namespace DeliveryAgency
