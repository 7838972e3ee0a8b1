// runtime/strings/length.hpp: lengths of zero-terminated texts.
#pragma once
#include <cstdint>

#include "runtime/strings/vector_isa.hpp"

namespace corvalite {

// Bytes before the first zero byte, on the widest vector set the processor offers. 64-bit: a text
// may outgrow every length a string can have, and the caller must see that rather than a wrapped
// count.
uint64_t StrLen(const char* text);
// 16-bit units before the first zero unit.
uint64_t WStrLen(const char16_t* text);

// The plain twins of the two above, with the same contract; the vector versions are checked
// against them.
uint64_t StrLenScalar(const char* text);
uint64_t WStrLenScalar(const char16_t* text);

// The two on one instruction set, and each wider set's own, defined under its target.
uint64_t StrLenOn(VectorIsa isa, const char* text);
uint64_t WStrLenOn(VectorIsa isa, const char16_t* text);
uint64_t StrLenAvx2(const char* text);
uint64_t WStrLenAvx2(const char16_t* text);
uint64_t StrLenAvx512(const char* text);
uint64_t WStrLenAvx512(const char16_t* text);

}  // namespace corvalite
