// runtime/numbers/format_number.cpp: the number of a formatted text, from its operands to its
// digits: one scaling multiplication and one conversion per number.
#include "runtime/numbers/format_number.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

#include "runtime/numbers/decimal64.hpp"
#include "runtime/numbers/format.hpp"
#include "runtime/numbers/format_whole.hpp"
#include "runtime/numbers/powers.hpp"
#include "runtime/numbers/x87_mode.hpp"

namespace corvalite {

namespace {

// 0.5 - 2^-65: added before the conversion rounds down, it rounds to nearest with halves down.
inline long double RoundingConstant() {
    return x87::FromBits(0x3FFD, ~uint64_t{0});
}

// A number less than about 2^-61 below a power of ten (a few units in its last place) is taken
// as that power, so that 0.001, which the extended format holds a hair low, shows as 0.001 and not
// as a rounding carry. Entry d is 10^d less that margin, d = 0..20.
constexpr std::array<long double, 21> NearlyPowers() {
    std::array<long double, 21> nearly{};
    long double power = 1;
    for (long double& entry : nearly) {
        entry = power - power * 0x1p-61L;
        power *= 10;
    }
    return nearly;
}
constexpr std::array<long double, 21> kNearlyPowers = NearlyPowers();

// A loaded operand's binary exponent b (2^b <= |value| < 2^(b+1)), where its bits show it at no
// cost: taken from them, it is known without waiting for the x87 to store the value and read it
// back. The value itself is returned alone, so that it stays in the x87's registers.
constexpr int kExponentUnknown = std::numeric_limits<int>::min();

// floor(b x log10(2)) for |b| <= 1650, more than the double exponents BinaryExponent gives:
// 78913 / 2^18 is log10(2) to within 3 x 10^-7 relative, and no b in the range brings
// b x log10(2) that close to an integer.
inline int DecimalExponentOfPowerOfTwo(int b) {
    return (b * 78913) >> 18;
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

// x > 0 in `digits` (1..19) significant digits; its binary exponent if known.
char* WriteRealNumber(char* out, long double x, int binaryExponent, int digits) {
    if (x == std::numeric_limits<long double>::infinity()) return CannotShow(out);

    // The decimal exponent e: with 2^b <= x < 2^(b+1) and e0 = floor(b x log10(2)), 10^e0 <= x <
    // 2 x 10^(e0+1), so e is e0 or e0 + 1, and the table's entry for e0 + 1 tells which.
    if (binaryExponent == kExponentUnknown) binaryExponent = x87::BinaryExponent(x);
    int e = DecimalExponentOfPowerOfTwo(binaryExponent);
    // Past the table's ends there is no entry to compare with: the scaled value decides instead,
    // starting from the candidate whose scaling power is the nearer to the table.
    const bool belowTable = e + 1 < kPowerMin;
    if (belowTable || (e + 1 <= kPowerMax && x >= PowerOfTen(e + 1))) ++e;

    // The scaling power digits - 1 - e must name a table entry. One past the smallest power the
    // table can scale by, x may still lie so little below the next power that it counts as it.
    if (e > digits - 1 - kPowerMin) return CannotShow(out);
    if (e < digits - 1 - kPowerMax) {
        if (e + 1 < digits - 1 - kPowerMax ||
            x87::Mul(x, PowerOfTen(kPowerMax)) < kNearlyPowers[digits - 1]) {
            return CannotShow(out);
        }
        ++e;
    }
    long double s = x87::Mul(x, PowerOfTen(digits - 1 - e));
    uint64_t n = static_cast<uint64_t>(x87::ToInt64(x87::Add(s, RoundingConstant())));
    // A scaled value of 10^digits (1 - 2^-61) or more rounds to 10^digits or more, or at 19
    // digits beyond 63 bits, so the common path never looks at s again.
    if (n >= kPowersOfTen64[digits] || (n >> 63) != 0) {
        if (s >= kNearlyPowers[digits]) {
            // e was one low: x is 10^(e+1) or more (past the table's end, or where an entry lies
            // a unit above its power), or so little below that it counts as that power.
            ++e;
            if (digits - 1 - e < kPowerMin) return CannotShow(out);
            s = x87::Mul(x, PowerOfTen(digits - 1 - e));
            n = static_cast<uint64_t>(x87::ToInt64(x87::Add(s, RoundingConstant())));
        }
    } else if (belowTable && s < kNearlyPowers[digits - 1]) {
        // e was one high: the digits would come out one short, or rounded up to a wrong 1.
        --e;
        if (digits - 1 - e > kPowerMax) return CannotShow(out);
        s = x87::Mul(x, PowerOfTen(digits - 1 - e));
        n = static_cast<uint64_t>(x87::ToInt64(x87::Add(s, RoundingConstant())));
    }
    // Rounding up to 10^digits: the number has one digit more.
    bool carry = n >= kPowersOfTen64[digits];
    // A number taken as the power of ten just above it can lie more than half a unit of the
    // last digit below that power at 19 digits (10^18 x 2^-61 is 0.43, and the products round
    // down): its digits then come out one short. It shows as that power.
    if (n < kPowersOfTen64[digits - 1]) n = kPowersOfTen64[digits - 1];
    if (n >> 63) return CannotShow(out);  // at 19 digits (20 after a carry) beyond 63 bits

    if (e >= -3 && e <= -1 && carry) {
        // Below 1 the carry makes the next power of ten: shown with the same count of digits,
        // 0.099999999 as "0.1000000", and 0.99999999 as "1.000000".
        n = kPowersOfTen64[digits - 1];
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

// x rounded toward minus infinity to a signed 64-bit integer, written as unsigned; beyond the
// 64-bit range the conversion gives 2^63.
char* WriteIntegerPart(char* out, long double x) {
    return WriteDigits(out, static_cast<uint64_t>(x87::ToInt64(x)));
}

constexpr uint32_t kOperandBits = 0x3FFFFFFF;  // the five fields
constexpr int kFieldBits = 6;
constexpr int kMaxOperands = 5;
constexpr uintptr_t kFirstSseWord = 20;
constexpr uintptr_t kFirstAddress = 128;  // the words below it are codes

template <class T>
T ReadAt(uintptr_t address) {
    T value;
    std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof value);
    return value;
}

const uint64_t* SseRegister(uintptr_t word) {
    return word - kFirstSseWord < 8 ? &SseRegisters[word - kFirstSseWord] : nullptr;
}

// Each value is loaded straight from where it lies, and its exponent read from the same bytes
// beside it: a value passed through another register on its way would wait for a store.
template <class Integer>
long double IntegerOperand(const Integer* at, int* exponent) {
    const int64_t value = *at;
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : value;
    *exponent = 63 - __builtin_clzll(magnitude | 1);
    return *at;
}

// Subnormals, and extended values beyond the double range, are left to the x87.
long double DoubleOperand(const void* at, int* exponent) {
    uint64_t bits;
    double value;
    std::memcpy(&bits, at, sizeof bits);
    std::memcpy(&value, at, sizeof value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    *exponent = biased != 0 ? biased - 1023 : kExponentUnknown;
    return value;
}

// Every load is exact: each type fits the extended format's 64-bit significand. A word below the
// first address names no value of the address types: it reads as not a number.
long double LoadOperand(uint32_t type, uintptr_t word, int* exponent) {
    constexpr long double kNoValue = std::numeric_limits<long double>::quiet_NaN();
    const void* const at = reinterpret_cast<const void*>(word);
    const bool isAddress = word >= kFirstAddress;
    *exponent = kExponentUnknown;
    switch (type) {
        case kInt32: {
            const int32_t value = static_cast<int32_t>(static_cast<uint32_t>(word));
            return IntegerOperand(&value, exponent);
        }
        case kFloat: {
            uint32_t bits = static_cast<uint32_t>(word);
            float value;
            std::memcpy(&value, &bits, sizeof value);
            const int biased = static_cast<int>((bits >> 23) & 0xFF);
            if (biased != 0) *exponent = biased - 127;
            return value;
        }
        case kDoubleAt:
            return isAddress ? DoubleOperand(at, exponent) : kNoValue;
        case kExtendedAt: {
            if (!isAddress) return kNoValue;
            uint64_t significand;
            uint16_t signExponent;
            std::memcpy(&significand, at, 8);
            std::memcpy(&signExponent, static_cast<const char*>(at) + 8, 2);
            const int biased = signExponent & 0x7FFF;
            if ((significand >> 63) != 0 && biased >= 16383 - 1022 && biased <= 16383 + 1023) {
                *exponent = biased - 16383;
            }
            return x87::LoadExtended(at);
        }
        case kInt64At:
            return isAddress ? IntegerOperand(static_cast<const int64_t*>(at), exponent) : kNoValue;
        case kSseDouble: {
            const uint64_t* reg = SseRegister(word);
            return reg != nullptr ? DoubleOperand(reg, exponent) : kNoValue;
        }
        default: {  // kSseInt64, kSseInt64Too
            const uint64_t* reg = SseRegister(word);
            return reg != nullptr ? IntegerOperand(reinterpret_cast<const int64_t*>(reg), exponent)
                                  : kNoValue;
        }
    }
}

long double Combine(uint32_t combinator, long double running, long double operand) {
    switch (combinator) {
        case kAdd:
            return x87::Add(running, operand);
        case kSubtract:
            return x87::Sub(running, operand);
        case kMultiply:
            return x87::Mul(running, operand);
        case kDivide:
            return x87::Div(running, operand);
        default:
            return operand;
    }
}

// Operands 2 to 5 combined with the running value x, out of line: the lone operand's path then
// keeps its value in the x87's registers.
[[gnu::noinline]] long double CombineRest(uint32_t fields, std::span<const uintptr_t> operands,
                                          long double x) {
    for (int i = 1; i < kMaxOperands && i < static_cast<int>(operands.size()); ++i) {
        const uint32_t rest = fields >> (kFieldBits * i);
        if (rest == 0) break;
        int ignored;
        x = Combine(rest & 7, x, LoadOperand((rest >> 3) & 7, operands[i], &ignored));
    }
    return x;
}

// The running value; its exponent is known only when operand 1 stands alone.
long double Evaluate(uint32_t descriptor, std::span<const uintptr_t> operands, int* exponent) {
    const uint32_t fields = descriptor & kOperandBits;
    *exponent = kExponentUnknown;
    if (operands.empty()) return std::numeric_limits<long double>::quiet_NaN();
    long double x = LoadOperand((fields >> 3) & 7, operands[0], exponent);
    if (descriptor & kNegateFirst) x = -x;
    if (operands.size() > 1 && (fields >> kFieldBits) != 0) {
        x = CombineRest(fields, operands, x);
        *exponent = kExponentUnknown;
    }
    return x;
}

// The number itself, signed as the form asks.
char* WriteValue(char* out, long double x, int exponent, const NumberForm& form) {
    if (x == 0 || x != x) {  // zero, or not a number: no sign
        *out++ = '0';
        if (form.mode != 0) return out;
        *out++ = '.';
        *out++ = '0';
        return out;
    }
    if (x < 0) {
        if (form.mode < 0) {
            x = x87::Add(x, 4294967296.0L);  // 2^32, once
        } else {
            *out++ = '-';
            x = -x;
        }
    }
    if (form.mode != 0) return WriteIntegerPart(out, x);
    return WriteRealNumber(out, x, exponent, form.digits);
}

}  // namespace

uint64_t SseRegisters[8];

char* CannotShow(char* out) {
    out[0] = '^';
    out[1] = 'v';
    out[2] = '?';
    return out + 3;
}

char* WriteNumber(char* out, uint32_t descriptor, std::span<const uintptr_t> operands,
                  const NumberForm& form) {
    if (char* end = WriteWholeNumber(out, descriptor, operands, form)) return end;
    return WriteComputedNumber(out, descriptor, operands, form);
}

char* WriteComputedNumber(char* out, uint32_t descriptor, std::span<const uintptr_t> operands,
                          const NumberForm& form) {
    X87Mode mode;
    if (!PowersBuilt()) BuildPowers();
    int exponent;
    const long double x = Evaluate(descriptor, operands, &exponent);
    return WriteValue(out, x, exponent, form);
}

}  // namespace corvalite
