// runtime/numbers/format_whole.hpp: a lone number written without the x87 where its text is a
// whole number: integers, floats and doubles in the integer forms, and integers in the real form
// where their digits fit the count.
#pragma once
#include <cstdint>
#include <span>

#include "runtime/numbers/format_text.hpp"

namespace corvalite {

// Writes the number as WriteNumber would, byte for byte, when the descriptor names one operand
// whose text needs no rounding: an integer, float or double in the integer forms, or an integer
// of no more digits than form.digits in the real form. Returns the end, or nullptr, having
// written nothing, when the number is not of that kind.
char* WriteWholeNumber(char* out, uint32_t descriptor, std::span<const uintptr_t> operands,
                       const NumberForm& form);

}  // namespace corvalite
