// runtime/numbers/decimal64.cpp: decimal digits by reciprocal multiplication.
#include "runtime/numbers/decimal64.hpp"

#include <cstddef>
#include <cstring>

namespace corvalite {

namespace {

// "00" to "99": digits come two at a time, which halves the chain of dependent products.
constexpr char kPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The quotients, each without a division instruction. 0xABCC77118461CEFD is 2^90 / 10^8
// rounded up, less than 2^26 / 10^8 above the exact reciprocal, so no 64-bit value's quotient
// moves; 109951163 is 2^40 / 10^4 and 5243 is 2^19 / 100, rounded up, exact below 10^8 and
// 10^4 by the same argument.
inline uint64_t HundredMillionth(uint64_t v) {
    return static_cast<uint64_t>((static_cast<unsigned __int128>(v) * 0xABCC77118461CEFDu) >> 90);
}
inline uint32_t TenThousandth(uint32_t v) {  // v < 10^8
    return static_cast<uint32_t>((uint64_t{v} * 109951163u) >> 40);
}
inline uint32_t Hundredth(uint32_t v) {  // v < 10^4
    return (v * 5243u) >> 19;
}

// Digits are assembled as ASCII bytes in a register, the first digit in the lowest byte, and
// stored as whole words: bytes stored one by one and read back as a word would wait for the
// stores to retire.
inline uint32_t TwoDigits(uint32_t v) {  // v < 100
    uint16_t pair;
    std::memcpy(&pair, kPairs + 2 * v, 2);
    return pair;
}
inline uint32_t FourDigits(uint32_t v) {  // v < 10^4
    const uint32_t high = Hundredth(v);
    return TwoDigits(high) | TwoDigits(v - 100 * high) << 16;
}
inline uint64_t EightDigits(uint32_t v) {  // v < 10^8: two independent halves
    const uint32_t high = TenThousandth(v);
    return FourDigits(high) | uint64_t{FourDigits(v - 10000 * high)} << 32;
}

// Stores the low n <= 8 bytes of word at `to`: two overlapping stores, never a byte beyond.
inline void StoreLow(char* to, uint64_t word, size_t n) {
    if (n >= 4) {
        const uint32_t head = static_cast<uint32_t>(word);
        const uint32_t tail = static_cast<uint32_t>(word >> (8 * (n - 4)));
        std::memcpy(to, &head, 4);
        std::memcpy(to + n - 4, &tail, 4);
    } else if (n >= 2) {
        const uint16_t head = static_cast<uint16_t>(word);
        const uint16_t tail = static_cast<uint16_t>(word >> (8 * (n - 2)));
        std::memcpy(to, &head, 2);
        std::memcpy(to + n - 2, &tail, 2);
    } else if (n == 1) {
        *to = static_cast<char>(word);
    }
}

// Writes runs of digits left to right and the point after the first `before` of them.
class DigitRuns {
public:
    DigitRuns(char* at, size_t before) : at_(at), toPoint_(before) {}

    // The low n <= 8 bytes of word.
    void Put(uint64_t word, size_t n) {
        if (toPoint_ < n) {
            StoreLow(at_, word, toPoint_);
            at_ += toPoint_;
            *at_++ = '.';
            word >>= 8 * toPoint_;  // toPoint_ < n <= 8
            n -= toPoint_;
            toPoint_ = kNoPoint;
        } else if (toPoint_ != kNoPoint) {
            toPoint_ -= n;
        }
        StoreLow(at_, word, n);
        at_ += n;
    }
    // A point that falls after the last digit.
    void Finish() {
        if (toPoint_ == 0) *at_ = '.';
    }

    static constexpr size_t kNoPoint = ~size_t{0};

private:
    char* at_;
    size_t toPoint_;
};

// Stores a whole word at `to`; the caller owns the bytes past those it means.
inline void StoreWord(char* to, uint64_t word) {
    std::memcpy(to, &word, sizeof word);
}

}  // namespace

char* WriteDigits(char* out, uint64_t v) {
    const size_t count = static_cast<size_t>(DecimalDigits(v));
    char* const end = out + count;
    if (count <= 8) {
        StoreWord(out, EightDigits(static_cast<uint32_t>(v)) >> (8 * (8 - count)));
        return end;
    }
    const uint64_t high = HundredMillionth(v);
    const uint32_t low = static_cast<uint32_t>(v - high * kPowersOfTen64[8]);
    if (count <= 16) {
        StoreWord(out, EightDigits(static_cast<uint32_t>(high)) >> (8 * (16 - count)));
    } else {
        const uint64_t top = HundredMillionth(high);  // below 1845
        const uint32_t middle = static_cast<uint32_t>(high - top * kPowersOfTen64[8]);
        StoreWord(out, uint64_t{FourDigits(static_cast<uint32_t>(top))} >> (8 * (20 - count)));
        StoreWord(end - 16, EightDigits(middle));
    }
    StoreWord(end - 8, EightDigits(low));
    return end;
}

char* WriteDecimal64(const uint64_t* value, char* end, const char* point) {
    const uint64_t v = *value;
    const size_t count = static_cast<size_t>(DecimalDigits(v));

    // The point is reached only where a digit would land without it: `after` digits then follow
    // it. Compared as addresses, so that nothing ever points before the first character, which
    // may be the scratch's first byte.
    const uintptr_t endAt = reinterpret_cast<uintptr_t>(end);
    const uintptr_t pointAt = reinterpret_cast<uintptr_t>(point);
    const bool withPoint = point != nullptr && pointAt <= endAt && endAt - pointAt < count;
    char* const start = end - (count - 1) - (withPoint ? 1 : 0);
    DigitRuns runs(start, withPoint ? count - (endAt - pointAt) : DigitRuns::kNoPoint);

    if (count <= 8) {
        runs.Put(EightDigits(static_cast<uint32_t>(v)) >> (8 * (8 - count)), count);
    } else {
        const uint64_t high = HundredMillionth(v);
        const uint32_t low = static_cast<uint32_t>(v - high * kPowersOfTen64[8]);
        if (count <= 16) {
            runs.Put(EightDigits(static_cast<uint32_t>(high)) >> (8 * (16 - count)), count - 8);
        } else {
            const uint64_t top = HundredMillionth(high);  // below 1845
            const uint32_t middle = static_cast<uint32_t>(high - top * kPowersOfTen64[8]);
            runs.Put(FourDigits(static_cast<uint32_t>(top)) >> (8 * (20 - count)), count - 16);
            runs.Put(EightDigits(middle), 8);
        }
        runs.Put(EightDigits(low), 8);
    }
    runs.Finish();
    return start;
}

int DecimalDigits(uint64_t value) {
    // The bit length times log10(2) (1233 / 4096) is the count of digits or one less.
    const uint64_t v = value | 1;
    const int guess = ((64 - __builtin_clzll(v)) * 1233) >> 12;
    return guess + (v >= kPowersOfTen64[guess] ? 1 : 0);
}

}  // namespace corvalite
