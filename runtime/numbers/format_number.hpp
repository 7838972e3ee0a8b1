// runtime/numbers/format_number.hpp: the number of a formatted text: its operands, its sign and
// its digits.
#pragma once
#include <cstdint>
#include <span>

#include "runtime/numbers/format_text.hpp"

namespace corvalite {

// Room for the longest number text: "-", 20 digits, ".", "0", "e+155" stay well inside it.
constexpr int kNumberRoom = 40;

// Loads and combines the operands that the descriptor names, in 80-bit precision rounding
// toward minus infinity, and writes the result at out in the form asked (form.digits in 1..19):
// the integer part, signed or unsigned, or the real number in fixed, short or small notation, or
// "^v?" when it cannot be shown. Builds PowersOfTen on first use. Writes at most kNumberRoom
// bytes and returns the end.
char* WriteNumber(char* out, uint32_t descriptor, std::span<const uintptr_t> operands,
                  const NumberForm& form);

// WriteNumber with every number computed on the x87, the whole numbers too: the reference that
// the integer path of format_whole.hpp must match.
char* WriteComputedNumber(char* out, uint32_t descriptor, std::span<const uintptr_t> operands,
                          const NumberForm& form);

// Writes "^v?", the text of a number that cannot be shown, and returns its end.
char* CannotShow(char* out);

}  // namespace corvalite
