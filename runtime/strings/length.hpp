// runtime/strings/length.hpp: lengths of zero-terminated texts.
#pragma once
#include <cstdint>

namespace corvalite {

// Bytes before the first zero byte (SSE2, aligned blocks).
uint32_t StrLen(const char* text);
// 16-bit units before the first zero unit.
uint32_t WStrLen(const char16_t* text);

// The plain twins of the two above, with the same contract; the vector versions are checked
// against them.
uint32_t StrLenScalar(const char* text);
uint32_t WStrLenScalar(const char16_t* text);

}  // namespace corvalite
