// runtime/numbers/x87_mode.hpp: extended-precision arithmetic that rounds as the x87 control word
// says. The number routines select 64-bit significands and rounding toward minus infinity with an
// X87Mode (runtime/numbers/powers.hpp) and do every rounding step through these helpers.
//
// Why asm: the compiler assumes round-to-nearest and would fold, reorder or move ordinary
// `long double` arithmetic across the instructions that change the control word. Each helper is a
// volatile asm statement, so it stays in program order with the mode switches and is never
// evaluated at compile time. Loads, negation and comparisons are exact and stay plain C++.
#pragma once
#include <cstdint>

namespace corvalite::x87 {

inline long double Mul(long double a, long double b) {
    long double r;
    asm volatile("fmulp" : "=t"(r) : "0"(a), "u"(b) : "st(1)");
    return r;
}

inline long double Add(long double a, long double b) {
    long double r;
    asm volatile("faddp" : "=t"(r) : "0"(a), "u"(b) : "st(1)");
    return r;
}

// a - b, as a + (-b): negation is exact, and this avoids the assemblers' reversed fsub forms.
inline long double Sub(long double a, long double b) {
    return Add(a, -b);
}

// a / b. AT&T's operand-less "fdivp" stores st(0) / st(1) (the reversed form, in Intel terms),
// so the dividend goes on top; a table of quotients in the tests pins the direction.
inline long double Div(long double a, long double b) {
    long double r;
    asm volatile("fdivp" : "=t"(r) : "0"(a), "u"(b) : "st(1)");
    return r;
}

// Conversion to a signed 64-bit integer in the current rounding (toward minus infinity: the
// floor). Out of range, and for NaN, the x87 gives 0x8000000000000000.
inline int64_t ToInt64(long double x) {
    int64_t r;
    asm volatile("fistpll %0" : "=m"(r) : "t"(x) : "st");
    return r;
}

// Narrowing stores that round as the control word says (toward minus infinity under X87Mode).
inline float ToFloat(long double x) {
    float r;
    asm volatile("fstps %0" : "=m"(r) : "t"(x) : "st");
    return r;
}

inline double ToDouble(long double x) {
    double r;
    asm volatile("fstpl %0" : "=m"(r) : "t"(x) : "st");
    return r;
}

// The binary exponent b of x > 0 (2^b <= x < 2^(b+1)), read from x stored as a double: an
// eight-byte store forwards to the load at once, where the extended format's ten would stall.
// Rounded toward minus infinity the store never crosses up into the next power of two; beyond the
// double range it gives 1023 or -1023, both far outside any power-of-ten table.
inline int BinaryExponent(long double x) {
    uint64_t bits;
    asm volatile("fstl %0" : "=m"(bits) : "t"(x));
    return static_cast<int>((bits >> 52) & 0x7FF) - 1023;
}

// The 80 bits at `at`, loaded as they lie: copied to an aligned temporary first, the ten bytes
// would wait for the copy's stores before the load could take them.
inline long double LoadExtended(const void* at) {
    long double r;
    asm("fldt %1" : "=t"(r) : "m"(*static_cast<const unsigned char(*)[10]>(at)));
    return r;
}

// An extended value from its parts: the biased exponent with the sign in bit 15, the significand
// with its explicit integer bit.
inline long double FromBits(uint16_t signExponent, uint64_t significand) {
    long double v = 0;
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&v);
    __builtin_memcpy(bytes, &significand, 8);
    __builtin_memcpy(bytes + 8, &signExponent, 2);
    return v;
}

inline uint64_t SignificandBits(long double v) {
    uint64_t significand;
    __builtin_memcpy(&significand, &v, 8);
    return significand;
}

inline uint16_t ExponentBits(long double v) {
    uint16_t signExponent;
    __builtin_memcpy(&signExponent, reinterpret_cast<const unsigned char*>(&v) + 8, 2);
    return signExponent;
}

// The control word the number routines compute under: precision control 11 (64-bit
// significand), rounding control 01 (toward minus infinity), every exception masked; the
// caller's reserved bits are kept.
constexpr uint16_t kControlKeep = 0xF0C0;
constexpr uint16_t kControlSelect = 0x073F;

inline uint16_t ControlWord() {
    uint16_t cw;
    asm volatile("fnstcw %0" : "=m"(cw));
    return cw;
}

constexpr uint16_t kExceptionMasks = 0x3F;

// Loads the control word from where it lies; pass a word stored well before, if possible: the
// load cannot take a value from a store still in flight and waits for it to complete.
inline void SetControlWord(const uint16_t& cw) {
    asm volatile("fldcw %0" : : "m"(cw) : "memory");
}

inline void StoreControlWord(uint16_t* cw) {
    asm volatile("fnstcw %0" : "=m"(*cw));
}

inline void ClearExceptions() {
    asm volatile("fnclex" : : : "memory");
}

inline uint32_t Mxcsr() {
    uint32_t m;
    asm volatile("stmxcsr %0" : "=m"(m));
    return m;
}

}  // namespace corvalite::x87
