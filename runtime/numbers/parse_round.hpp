// runtime/numbers/parse_round.hpp: the reader's extended-precision arithmetic in integers,
// rounding toward minus infinity bit for bit as the x87 does under X87Mode. Switching the x87 and
// SSE modes costs more than reading a short number, so the reader does without them for every
// double and extended result.
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>

namespace corvalite::parse {

// A positive extended value: significand x 2^shift, the significand's top bit set.
struct Unrounded {
    uint64_t significand;
    int32_t shift;
};

// The shift of the largest finite extended value, 0x7FFE as biased exponent.
constexpr int32_t kMaxShift = 0x7FFE - 16383 - 63;

inline Unrounded Normalized(uint64_t whole) {
    const int lead = std::countl_zero(whole);
    return {whole << lead, -lead};
}

inline Unrounded FromExtended(long double x) {
    uint64_t significand;
    uint16_t signExponent;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&x) + 8, 2);
    return {significand, static_cast<int32_t>(signExponent & 0x7FFF) - 16383 - 63};
}

// Keeps the top 64 bits of a non-zero 128-bit value times 2^shift, dropping the rest: for a
// positive value that is rounding toward minus infinity. Past the largest finite value the
// rounding stops there, as the x87 does with overflow masked.
inline Unrounded Truncated(unsigned __int128 value, int32_t shift) {
    const uint64_t high = static_cast<uint64_t>(value >> 64);
    const int lead =
        high ? 127 - std::countl_zero(high) : 63 - std::countl_zero(static_cast<uint64_t>(value));
    Unrounded out;
    if (lead >= 63) {
        out = {static_cast<uint64_t>(value >> (lead - 63)), shift + lead - 63};
    } else {
        out = {static_cast<uint64_t>(value) << (63 - lead), shift - (63 - lead)};
    }
    if (out.shift > kMaxShift) out = {~uint64_t{0}, kMaxShift};
    return out;
}

// a x b, rounded as fmul rounds a positive product under X87Mode.
inline Unrounded MulDown(Unrounded a, Unrounded b) {
    const unsigned __int128 product = static_cast<unsigned __int128>(a.significand) * b.significand;
    const uint64_t upper = static_cast<uint64_t>(product >> 64);
    const uint64_t lower = static_cast<uint64_t>(product);
    // Both significands have their top bit set, so the product's is bit 127 or bit 126: the top
    // 64 bits are the upper half, or it and the lower half's top bit. A select of the two costs
    // less than a shift of the 128 bits by a variable amount.
    const int32_t high = static_cast<int32_t>(upper >> 63);
    Unrounded out = {high ? upper : upper << 1 | lower >> 63, a.shift + b.shift + 63 + high};
    if (out.shift > kMaxShift) out = {~uint64_t{0}, kMaxShift};
    return out;
}

// a + digit for a digit below 16, rounded as fadd rounds a positive sum under X87Mode.
inline Unrounded AddDown(Unrounded a, uint32_t digit) {
    if (digit == 0 || a.shift >= 4) return a;  // the digit lies wholly in the dropped bits
    if (a.shift >= 0) {
        return Truncated((static_cast<unsigned __int128>(a.significand) << a.shift) + digit, 0);
    }
    if (a.shift <= -64) return a;  // not reached: the reader adds digits to whole numbers only
    return Truncated(a.significand + (static_cast<unsigned __int128>(digit) << -a.shift), a.shift);
}

// (negative ? -x : x) as a double rounded toward minus infinity, as fstpl rounds it: the
// magnitude is cut to 53 bits when positive and raised past any dropped bit when negative.
// False when the value lies outside the double's normal range (the caller then uses the x87).
inline bool ToDoubleDown(Unrounded x, bool negative, double& out) {
    constexpr int kDropped = 64 - 53;
    uint64_t kept = x.significand >> kDropped;
    int32_t lead = x.shift + 63;  // the binary exponent of the top bit
    // Without branches: the sign is as likely one way as the other, and a branch on it would
    // be mispredicted half the time.
    kept += negative & ((x.significand & ((uint64_t{1} << kDropped) - 1)) != 0);
    const int carry = static_cast<int>(kept >> 53);  // raised to the next power of two
    kept >>= carry;
    lead += carry;
    const int32_t biased = lead + 1023;
    if (biased < 1 || biased > 2046) return false;
    const uint64_t bits = (uint64_t{negative} << 63) | (static_cast<uint64_t>(biased) << 52) |
                          (kept & ((uint64_t{1} << 52) - 1));
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

// (negative ? -x : x) as an extended value: exact, for x within the extended range.
inline long double ToExtended(Unrounded x, bool negative) {
    const uint16_t signExponent =
        static_cast<uint16_t>((negative ? 0x8000 : 0) | (x.shift + 63 + 16383));
    long double out = 0;
    std::memcpy(&out, &x.significand, 8);
    std::memcpy(reinterpret_cast<unsigned char*>(&out) + 8, &signExponent, 2);
    return out;
}

}  // namespace corvalite::parse
