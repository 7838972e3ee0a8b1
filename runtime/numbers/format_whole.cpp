// runtime/numbers/format_whole.cpp: whole numbers in integer arithmetic. Switching the x87's mode
// and passing the value through it cost several times what writing the digits does; for these
// numbers every step on the x87 is exact, so the same text comes from integers alone.
#include "runtime/numbers/format_whole.hpp"

#include <bit>
#include <cstring>

#include "runtime/numbers/decimal64.hpp"
#include "runtime/numbers/format.hpp"
#include "runtime/numbers/format_number.hpp"

namespace corvalite {

namespace {

constexpr uint64_t kTwoTo63 = uint64_t{1} << 63;
constexpr uint64_t kTwoTo32 = uint64_t{1} << 32;
constexpr uintptr_t kFirstAddress = 128;

// The operand's sign and size. For a double, `magnitude` is its integer part and `fraction` tells
// whether anything was dropped; at 2^63 and beyond it is 2^63, the value the x87's conversion
// gives every number out of the 64-bit range.
struct Whole {
    bool negative;
    bool fraction;
    uint64_t magnitude;
};

inline Whole FromInt64(int64_t v) {
    return {v < 0, false, v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v)};
}

// The value m x 2^e, m below 2^53, taken apart in integers: a floating-point compare or
// conversion would raise the caller's sticky SSE flags (inexact, denormal), which the number
// routines leave as they found them.
inline Whole FromParts(bool negative, uint64_t m, int e) {
    if (m == 0) return {negative, false, 0};
    if (e >= 0) {
        if (e + 63 - std::countl_zero(m) >= 63) return {negative, false, kTwoTo63};
        return {negative, false, m << e};
    }
    if (e <= -64) return {negative, true, 0};
    return {negative, (m & ((uint64_t{1} << -e) - 1)) != 0, m >> -e};
}

// A floating-point value of `fractionBits` stored significand bits and an exponent field of
// `exponentBits`; false for not a number, which shows as zero by a rule of its own. Infinity
// and everything from 2^63 up take the 2^63 of the x87's conversion out of range.
template <int fractionBits, int exponentBits>
inline bool FromFloatBits(uint64_t bits, Whole& w) {
    constexpr uint64_t kFractionMask = (uint64_t{1} << fractionBits) - 1;
    constexpr int kExponentMax = (1 << exponentBits) - 1;
    constexpr int kBias = kExponentMax / 2 + fractionBits;
    const bool negative = (bits >> (fractionBits + exponentBits)) & 1;
    const int biased = static_cast<int>((bits >> fractionBits) & kExponentMax);
    const uint64_t fraction = bits & kFractionMask;
    if (biased == kExponentMax) {
        if (fraction != 0) return false;
        w = {negative, false, kTwoTo63};
        return true;
    }
    // Subnormals have no leading one and the exponent of the smallest normal.
    const uint64_t m = biased != 0 ? fraction | (kFractionMask + 1) : fraction;
    w = FromParts(negative, m, (biased != 0 ? biased : 1) - kBias);
    return true;
}

inline bool FromDouble(uint64_t bits, Whole& w) {
    return FromFloatBits<52, 11>(bits, w);
}

inline bool Load(uint32_t type, uintptr_t word, Whole& w) {
    switch (type) {
        case kInt32:
            w = FromInt64(static_cast<int32_t>(static_cast<uint32_t>(word)));
            return true;
        case kInt64At: {
            if (word < kFirstAddress) return false;
            int64_t v;
            std::memcpy(&v, reinterpret_cast<const void*>(word), sizeof v);
            w = FromInt64(v);
            return true;
        }
        case kDoubleAt: {
            if (word < kFirstAddress) return false;
            uint64_t bits;
            std::memcpy(&bits, reinterpret_cast<const void*>(word), sizeof bits);
            return FromDouble(bits, w);
        }
        case kFloat:
            return FromFloatBits<23, 8>(static_cast<uint32_t>(word), w);
        case kSseDouble:
        case kSseInt64:
        case kSseInt64Too: {
            const uintptr_t k = word - 20;
            if (k >= 8) return false;
            if (type == kSseDouble) return FromDouble(SseRegisters[k], w);
            w = FromInt64(static_cast<int64_t>(SseRegisters[k]));
            return true;
        }
        default:  // extended values keep the x87
            return false;
    }
}

// The real form: the digits scaled to `digits` by an exact power of ten, with the point after the
// number's own digits; past 63 bits at nineteen digits the number cannot be shown. Apart from the
// integer forms, so that their path keeps to a few registers.
[[gnu::noinline]] char* WriteWholeReal(char* out, Whole w, int digits) {
    if (w.magnitude == 0 && !w.fraction) {  // zero, either sign: no sign
        std::memcpy(out, "0.0", 3);
        return out + 3;
    }
    const int count = DecimalDigits(w.magnitude);
    if (w.fraction || w.magnitude >= kTwoTo63 || count > digits) return nullptr;
    const uint64_t n = w.magnitude * kPowersOfTen64[digits - count];
    if (w.negative) *out++ = '-';
    if (n >= kTwoTo63) return CannotShow(out);
    char* const point = WriteDigits(out, w.magnitude);
    *point = '.';
    if (count == digits) {
        point[1] = '0';
        return point + 2;
    }
    std::memset(point + 1, '0', static_cast<size_t>(digits - count));
    return point + 1 + (digits - count);
}

}  // namespace

char* WriteWholeNumber(char* out, uint32_t descriptor, std::span<const uintptr_t> operands,
                       const NumberForm& form) {
    const uint32_t fields = descriptor & 0x3FFFFFFF;
    if (operands.empty() || (operands.size() > 1 && (fields >> 6) != 0)) return nullptr;
    const uint32_t type = (fields >> 3) & 7;
    // In the real form a floating-point operand nearly always has a fraction, which needs the
    // x87's rounding: it goes there at once, without paying for a look at its bits first.
    if (form.mode == 0 && (type == kFloat || type == kDoubleAt || type == kSseDouble)) {
        return nullptr;
    }
    Whole w;
    if (!Load(type, operands[0], w)) return nullptr;
    if (descriptor & kNegateFirst) w.negative = !w.negative;
    if (form.mode == 0) return WriteWholeReal(out, w, form.digits);
    // The integer forms write the floor of the size, zero without a sign.
    uint64_t shown = w.magnitude;
    const bool sign = w.negative && (shown != 0 || w.fraction);
    if (form.mode > 0) {
        // The sign is stored either way and kept only when due: a branch on it would be
        // mispredicted as often as signs alternate.
        *out = '-';
        return WriteDigits(out + sign, shown);
    }
    if (sign) {
        // 2^32 is added to the value, exactly below 2^63, and the floor of the sum is written
        // as unsigned: 2^32 less the size rounded up, modulo 2^64.
        if (shown >= kTwoTo63) return nullptr;
        shown = kTwoTo32 - shown - (w.fraction ? 1 : 0);
    }
    return WriteDigits(out, shown);
}

}  // namespace corvalite
