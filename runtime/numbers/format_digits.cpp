// runtime/numbers/format_digits.cpp: one scaling multiplication and one conversion per number.
#include "runtime/numbers/format_digits.hpp"

#include <cstdint>
#include <limits>

#include "runtime/numbers/decimal64.hpp"
#include "runtime/numbers/powers.hpp"
#include "runtime/numbers/x87_mode.hpp"

namespace corvalite {

namespace {

// Added to the logarithm so that it does not land just below an integer for a number just above
// a power of ten (about 2.0 x 10^-19, a little under one unit of the logarithm near 3).
constexpr uint32_t kNudgeBits = 0x206C1E4A;

// 0.5 - 2^-65: added before the conversion rounds down, it rounds to nearest with halves down.
inline long double RoundingConstant() { return x87::FromBits(0x3FFD, ~uint64_t{0}); }

inline long double Nudge() {
    float nudge;
    __builtin_memcpy(&nudge, &kNudgeBits, sizeof nudge);
    return nudge;
}

constexpr uint64_t kPowers64[20] = {
    1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u,
    10000000000u, 100000000000u, 1000000000000u, 10000000000000u, 100000000000000u,
    1000000000000000u, 10000000000000000u, 100000000000000000u, 1000000000000000000u,
    10000000000000000000u,
};

char* CannotShow(char* out) {
    out[0] = '^';
    out[1] = 'v';
    out[2] = '?';
    return out + 3;
}

// The digits of N with a point after `before` of its `count` digits; ".0" when the point would
// close the digits.
char* WriteWithPoint(char* out, uint64_t n, int count, int before) {
    if (before >= count) {
        WriteDecimal64(&n, out + count - 1, nullptr);
        out[count] = '.';
        out[count + 1] = '0';
        return out + count + 2;
    }
    WriteDecimal64(&n, out + count, out + before);
    return out + count + 1;
}

char* WriteExponent(char* out, int e) {
    *out++ = 'e';
    *out++ = e < 0 ? '-' : '+';
    uint64_t magnitude = static_cast<uint64_t>(e < 0 ? -e : e);
    if (magnitude < 10) *out++ = '0';
    int count = DecimalDigits(magnitude);
    WriteDecimal64(&magnitude, out + count - 1, nullptr);
    return out + count;
}

}  // namespace

char* WriteRealNumber(char* out, long double x, int digits) {
    if (x == std::numeric_limits<long double>::infinity()) return CannotShow(out);

    int e = x87::ToInt32(x87::Add(x87::Log10(x), Nudge()));
    // The scaling power digits - 1 - e must name a table entry.
    if (e < digits - 1 - kPowerMax || e > digits - 1 - kPowerMin) return CannotShow(out);
    long double s = x87::Mul(x, PowerOfTen(digits - 1 - e));
    long double t;
    // The logarithm can miss by one next to a power of ten (an exact 1000 comes out just below
    // 3), and then the scaled value has one digit too many or too few. Both show against the
    // table's exact small powers, and a second scaling with the right power mends them.
    if (s >= PowerOfTen(digits)) {
        ++e;
        if (digits - 1 - e < kPowerMin) return CannotShow(out);
        s = x87::Mul(x, PowerOfTen(digits - 1 - e));
        t = x87::Add(s, RoundingConstant());
    } else {
        t = x87::Add(s, RoundingConstant());
        if (t < PowerOfTen(digits - 1)) {
            --e;
            if (digits - 1 - e > kPowerMax) return CannotShow(out);
            s = x87::Mul(x, PowerOfTen(digits - 1 - e));
            t = x87::Add(s, RoundingConstant());
        }
    }
    // Rounding up to 10^digits: the number has one digit more.
    bool carry = t >= PowerOfTen(digits);
    uint64_t n = static_cast<uint64_t>(x87::ToInt64(t));
    if (n >> 63) return CannotShow(out);  // at 19 digits (20 after a carry) beyond 63 bits

    if (e >= -3 && e <= -1 && carry) {
        // Below 1 the carry makes the next power of ten: shown with the same count of digits,
        // 0.099999999 as "0.1000000", and 0.99999999 as "1.000000".
        n = kPowers64[digits - 1];
        ++e;
        carry = false;
    }
    if (e >= -3 && e <= -1) {
        *out++ = '0';
        *out++ = '.';
        for (int zeros = -e - 1; zeros > 0; --zeros) *out++ = '0';
        WriteDecimal64(&n, out + digits - 1, nullptr);
        return out + digits;
    }
    if (e >= 1 && e <= digits - 1) {
        return WriteWithPoint(out, n, digits + carry, e + 1 + carry);
    }
    // Short notation: one digit before the point and an exponent unless it is zero. A carry shows
    // one digit more and the exponent one higher.
    if (carry) ++e;
    out = WriteWithPoint(out, n, digits + carry, 1);
    return e != 0 ? WriteExponent(out, e) : out;
}

char* WriteIntegerPart(char* out, long double x) {
    uint64_t n = static_cast<uint64_t>(x87::ToInt64(x));
    int count = DecimalDigits(n);
    WriteDecimal64(&n, out + count - 1, nullptr);
    return out + count;
}

}  // namespace corvalite
