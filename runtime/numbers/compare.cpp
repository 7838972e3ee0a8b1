// runtime/numbers/compare.cpp: NumCompare.
#include "runtime/numbers/compare.hpp"

#include <bit>

#include "runtime/numbers/powers.hpp"

namespace corvalite {

namespace {

// Rounds as the control word says: toward minus infinity under X87Mode.
inline uint64_t DoubleBits(long double x) {
    uint64_t bits;
    asm volatile("fstpl %0" : "=m"(bits) : "t"(x) : "st");
    return bits;
}

}  // namespace

NumOrder NumCompare(long double first, long double second, int32_t n) {
    uint64_t a;
    uint64_t b;
    {
        X87Mode mode;
        a = DoubleBits(first);
        b = DoubleBits(second);
    }
    const uint64_t difference = a ^ b;
    if (difference == 0) return kNumEqual;
    const int highestByte = (63 - std::countl_zero(difference)) / 8;
    if (highestByte < n) return kNumEqual;
    const double x = std::bit_cast<double>(a);
    const double y = std::bit_cast<double>(b);
    if (x < y) return kFirstBelow;
    if (x > y) return kFirstAbove;
    return kNumEqual;  // equal values with different patterns (zeros), or not a number
}

}  // namespace corvalite
