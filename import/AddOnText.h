#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// Texts cross the add-on boundary through caller-owned UTF-16 buffers (AddOnInterface.h).

// One call of an add-on function that hands out a text: fills at most capacity code units,
// stores the full length and tells whether it succeeded.
using AddOnTextSource = std::function<bool(char16_t* buffer, std::int32_t capacity,
                                           std::int32_t* length)>;

// Asks again with a larger buffer when the first was too short. False when the add-on
// reports failure, a length out of range or a different length the second time.
bool ReadAddOnText(const AddOnTextSource& source, QString& text);

// The add-on's side of the same exchange, for texts the program hands out.
std::uint8_t HandOutAddOnText(const QString& text, char16_t* buffer, std::int32_t capacity,
                              std::int32_t* length) noexcept;
