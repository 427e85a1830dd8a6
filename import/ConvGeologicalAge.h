#pragma once

#include <QString>
#include <cstdint>

// Age codes of early borehole logs to the 9-digit age codes used everywhere else.
// The name of the age is passed by the readers for the record; it does not
// change the result. A not-set value stays not set; anything without an
// equivalent gives 0.

// The era class of version 1.10 logs: 1 Holocene, 2 Pleistocene.
std::int32_t ConvertGeologicalAgeClass(std::int32_t value, const QString& name = QString());
// The 5-digit age code of version 2.00 to 2.10 logs.
std::int32_t ConvertGeologicalAgeCode(std::int32_t value, const QString& name = QString());
