// runtime/files/first_difference.hpp: where two blocks of bytes first differ.
#pragma once
#include <cstddef>
#include <cstdint>

namespace corvalite {

enum class Folding : uint8_t {
    kExact,
    kBit5,  // bytes that differ only in bit 5 (the letter case, among others) count as equal
};

// The index of the first byte where a and b differ, or count when none does. With kBit5 every
// byte is compared with 32 OR-ed into it.
size_t FirstDifference(const uint8_t* a, const uint8_t* b, size_t count, Folding folding);
// The same, one byte at a time.
size_t FirstDifferenceScalar(const uint8_t* a, const uint8_t* b, size_t count, Folding folding);

}  // namespace corvalite
