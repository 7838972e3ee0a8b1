// runtime/strings/search_wide.hpp: Instr over zero-terminated 16-bit texts.
#pragma once
#include <cstdint>

#include "runtime/strings/search.hpp"

namespace corvalite {

// Forwards from start (as Instr counts it, in 16-bit characters); with fold, each character may
// match the pattern's lower-case or upper-case form. Leaves InstrPos to the caller.
Match InstrWide(int32_t start, const char16_t* text, const char16_t* pattern, bool fold);
// Drops what the last 16-bit search learnt of its text (another search came between).
void ForgetWide();

}  // namespace corvalite
