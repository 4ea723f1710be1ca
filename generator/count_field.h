#pragma once
// Conversion of a count field's text to a whole number.
//
// Blanks at the start are skipped; then either an optional sign and decimal
// digits (value within the 32-bit signed range), or a hexadecimal number after
// "$", "x", "X", "0x" or "0X" (at most 32 bits, taken as a signed 32-bit
// value). Nothing may follow the digits.
#include <QString>
#include <cstdint>
#include <optional>

namespace countfield {

std::optional<std::int32_t> tryParse(QStringView text);
// Throws Failure::notAnInteger(text) when the text is not a whole number.
std::int32_t parse(const QString &text);

}  // namespace countfield
