// runtime/numbers/format_digits.hpp: the digits of a formatted number. Both writers run under an
// X87Mode with PowersOfTen built, and write at most kNumberRoom bytes.
#pragma once

namespace corvalite {

// Room for the longest number text: "-", 20 digits, ".", "0", "e+155" stay well inside it.
constexpr int kNumberRoom = 40;

// x > 0 in `digits` (1..19) significant digits: fixed, short or small notation, or "^v?" when
// the number cannot be shown (the scaling power leaves the table, infinity, more than 63 bits).
char* WriteRealNumber(char* out, long double x, int digits);

// x rounded toward minus infinity to a signed 64-bit integer, written as unsigned; beyond the
// 64-bit range the conversion gives 2^63.
char* WriteIntegerPart(char* out, long double x);

}  // namespace corvalite
