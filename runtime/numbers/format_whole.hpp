// runtime/numbers/format_whole.hpp: a lone whole number written without the x87: integers and
// integral doubles in the integer forms, and in the real form where their digits fit the count.
#pragma once
#include <cstdint>
#include <span>

#include "runtime/numbers/format_text.hpp"

namespace corvalite {

// Writes the number as WriteNumber would, byte for byte, when the descriptor names one operand
// (integer, float or double) whose text needs no rounding: the integer forms, and the real form
// of a whole number with no more digits than form.digits. Returns the end, or nullptr, having
// written nothing, when the number is not of that kind.
char* WriteWholeNumber(char* out, uint32_t descriptor, std::span<const uintptr_t> operands,
                       const NumberForm& form);

}  // namespace corvalite
