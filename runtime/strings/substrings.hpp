// runtime/strings/substrings.hpp: parts of a text without copying, and trimming blanks.
#pragma once
#include <cstdint>

#include "runtime/core/str_desc.hpp"

namespace corvalite {

// Leaves a part of source as a temporary that points into it (not zero-terminated) and returns
// that temporary. source: 127 the current temporary (overwritten in place), 0..126 a constant
// string (codes past the table read as the empty text), else a zero-terminated text. position
// > 0: count bytes from there (count < 0: the rest); position < 0: the last count bytes (count
// < 0 or past the length: the whole text); count or position 0: empty.
StrDesc MidStr(uintptr_t source, int32_t count, int32_t position);

enum TrimFlag : uint32_t { kTrimLeft = 1, kTrimRight = 2 };

// Copies text without its leading (kTrimLeft) and/or trailing (kTrimRight) blanks (codes 0..32
// and 128..255) to a new zero-terminated temporary and returns its text. text 0: the text just
// written at the scratch's free position. A result too long for the scratch goes to a pinned
// heap copy (see TempPin).
char* TrimStr(const char* text, uint32_t flags);

}  // namespace corvalite
