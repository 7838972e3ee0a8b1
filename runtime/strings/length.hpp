// runtime/strings/length.hpp: lengths of zero-terminated texts.
#pragma once
#include <cstdint>

namespace corvalite {

// Bytes before the first zero byte (SSE2, aligned blocks). 64-bit: a text may outgrow every
// length a string can have, and the caller must see that rather than a wrapped count.
uint64_t StrLen(const char* text);
// 16-bit units before the first zero unit.
uint64_t WStrLen(const char16_t* text);

// The plain twins of the two above, with the same contract; the vector versions are checked
// against them.
uint64_t StrLenScalar(const char* text);
uint64_t WStrLenScalar(const char16_t* text);

}  // namespace corvalite
