// runtime/numbers/compare.hpp: comparing two floating-point values, optionally ignoring a
// difference in their lowest bytes.
#pragma once
#include <cstdint>

namespace corvalite {

enum NumOrder : int32_t { kFirstBelow = -1, kNumEqual = 0, kFirstAbove = 1 };

// Rounds both values to doubles (toward minus infinity) and compares them. The values count as
// equal when the highest byte in which their 8-byte patterns differ lies below byte n (byte 0 is
// the least significant): n = 0 compares exactly, n = 1 forgives the lowest 8 significand bits,
// n = 2 the lowest 16. A not-a-number value compares equal to anything.
NumOrder NumCompare(long double first, long double second, int32_t n);

}  // namespace corvalite
