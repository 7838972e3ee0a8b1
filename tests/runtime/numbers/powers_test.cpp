// tests/runtime/numbers/powers_test.cpp
#include "runtime/numbers/powers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cstdint>
#include <vector>

#include "runtime/numbers/x87_mode.hpp"

namespace corvalite {
namespace {

// Just enough unsigned big-integer arithmetic to compare a table entry with the exact power.
class Big {
public:
    explicit Big(uint64_t v) {
        limbs_ = {static_cast<uint32_t>(v), static_cast<uint32_t>(v >> 32)};
        Trim();
    }
    Big& operator*=(uint32_t factor) {
        uint64_t carry = 0;
        for (uint32_t& limb : limbs_) {
            uint64_t product = uint64_t{limb} * factor + carry;
            limb = static_cast<uint32_t>(product);
            carry = product >> 32;
        }
        if (carry) limbs_.push_back(static_cast<uint32_t>(carry));
        return *this;
    }
    Big& operator<<=(int bits) {
        limbs_.insert(limbs_.begin(), bits / 32, 0);
        if (bits % 32) {
            uint32_t carry = 0;
            for (uint32_t& limb : limbs_) {
                uint32_t next = limb >> (32 - bits % 32);
                limb = (limb << bits % 32) | carry;
                carry = next;
            }
            if (carry) limbs_.push_back(carry);
        }
        return *this;
    }
    friend int Compare(const Big& a, const Big& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }
    // |a - b|
    friend Big Distance(const Big& a, const Big& b) {
        const Big& high = Compare(a, b) >= 0 ? a : b;
        const Big& low = Compare(a, b) >= 0 ? b : a;
        Big d = high;
        int64_t borrow = 0;
        for (size_t i = 0; i < d.limbs_.size(); ++i) {
            int64_t v = int64_t{d.limbs_[i]} - (i < low.limbs_.size() ? low.limbs_[i] : 0) - borrow;
            borrow = v < 0;
            d.limbs_[i] = static_cast<uint32_t>(v + (borrow << 32));
        }
        d.Trim();
        return d;
    }

private:
    void Trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<uint32_t> limbs_;
};

Big PowerOfTenTimes(Big b, int k) {
    for (int i = 0; i < k; ++i) b *= 10;
    return b;
}

struct Closeness {
    bool withinOneUnit;
    bool nearest;
};

// Compares m x 2^exp with 10^k exactly: both sides are scaled to integers by the powers of two
// and ten that the negative exponents ask for, and so is the unit in the last place, 2^exp.
Closeness CompareWithPower(long double entry, int k) {
    uint64_t m = x87::SignificandBits(entry);
    int exp = (x87::ExponentBits(entry) & 0x7FFF) - 16383 - 63;
    Big value(m), power(1), unit(1);
    value = PowerOfTenTimes(value, std::max(0, -k));
    unit = PowerOfTenTimes(unit, std::max(0, -k));
    power = PowerOfTenTimes(power, std::max(0, k));
    if (exp > 0) {
        value <<= exp;
        unit <<= exp;
    } else {
        power <<= -exp;
    }
    Big distance = Distance(value, power);
    Big twice = distance;
    twice *= 2;
    return {Compare(distance, unit) < 0, Compare(twice, unit) <= 0};
}

TEST(BuildPowers, TableMatchesExactPowersOfTen) {
    EXPECT_FALSE(PowersBuilt());
    EXPECT_TRUE(std::all_of(std::begin(PowersOfTen), std::end(PowersOfTen),
                            [](long double v) { return v == 0; }));
    {
        X87Mode mode;
        BuildPowers();
    }
    ASSERT_TRUE(PowersBuilt());
    EXPECT_EQ(static_cast<uint32_t>(x87::SignificandBits(PowerOfTen(kPowerMax))), 0x5DBF6785u);

    int nearest = 0;
    for (int k = kPowerMin; k <= kPowerMax; ++k) {
        SCOPED_TRACE(k);
        Closeness c = CompareWithPower(PowerOfTen(k), k);
        EXPECT_TRUE(c.withinOneUnit);
        nearest += c.nearest;
    }
    EXPECT_EQ(nearest, 268);
    // The small powers are exact, as digit counts and carries compare against them.
    long double exact = 1;  // 5^27 < 2^64, so each product up to 10^27 is exact
    for (int k = 0; k <= 27; ++k, exact *= 10) EXPECT_EQ(PowerOfTen(k), exact) << k;
}

TEST(BuildPowers, LeavesTheCallersModeInPlace) {
    uint16_t control = x87::ControlWord();
    uint32_t mxcsr = x87::Mxcsr();
    {
        X87Mode mode;
        BuildPowers();
    }
    EXPECT_EQ(x87::ControlWord(), control);
    EXPECT_EQ(x87::Mxcsr(), mxcsr);
}

// Sets an unusual caller mode for the test's duration: 53-bit significand and rounding toward
// zero on the x87, rounding up with flush-to-zero in MXCSR.
class UnusualCallerMode {
public:
    UnusualCallerMode() : control_(x87::ControlWord()), mxcsr_(x87::Mxcsr()) {
        uint16_t control = static_cast<uint16_t>((control_ & ~0x0F00) | 0x0E00);
        uint32_t mxcsr = (mxcsr_ & ~0x6000u) | 0x4000 | 0x8000;
        asm volatile("fldcw %0" : : "m"(control));
        asm volatile("ldmxcsr %0" : : "m"(mxcsr));
    }
    ~UnusualCallerMode() {
        asm volatile("fldcw %0" : : "m"(control_));
        asm volatile("ldmxcsr %0" : : "m"(mxcsr_));
    }

private:
    uint16_t control_;
    uint32_t mxcsr_;
};

TEST(X87Mode, SelectsRoundingDownInsideAndRestoresTheCaller) {
    UnusualCallerMode caller;
    uint16_t control = x87::ControlWord();
    uint32_t mxcsr = x87::Mxcsr();
    long double third;
    {
        X87Mode mode;
        EXPECT_EQ(x87::ControlWord() & 0x0F3F, 0x073F);
        EXPECT_EQ(x87::Mxcsr(), mxcsr) << "nothing inside rounds with SSE";
        third = x87::Div(1.0L, 3.0L);
    }
    EXPECT_EQ(x87::ControlWord(), control);
    EXPECT_EQ(x87::Mxcsr(), mxcsr);
    // Rounded down, one third ends in ...AAAA; to nearest it would end in ...AAAB.
    EXPECT_EQ(x87::SignificandBits(third), 0xAAAAAAAAAAAAAAAAu);
}

TEST(X87Mode, ACallerWithUnmaskedExceptionsGetsNoTrapFromOurFlags) {
    const uint16_t original = x87::ControlWord();
    const uint16_t unmasked = static_cast<uint16_t>(original & ~0x0001);  // invalid operation
    asm volatile("fnclex\n\tfldcw %0" : : "m"(unmasked));
    {
        X87Mode mode;
        (void)x87::ToInt64(1e30L);  // out of range: raises the invalid flag
    }
    // With the flag left set, this x87 instruction would raise SIGFPE.
    volatile long double sum = 1.0L;
    sum = sum + 1.0L;
    asm volatile("fldcw %0" : : "m"(original));
    EXPECT_EQ(sum, 2.0L);
}

TEST(X87Arithmetic, RoundsDownAndKeepsOperandOrder) {
    X87Mode mode;
    struct Row {
        const char* label;
        long double got, want;
    };
    const Row rows[] = {
        {"quotient", x87::Div(7.0L, 2.0L), 3.5L},
        {"difference", x87::Sub(2.0L, 7.0L), -5.0L},
        // 1.5 + 1.5 x 2^-63 lies halfway: to nearest (even) it would become 1.5 + 2^-62.
        {"product rounded down", x87::Mul(1.5L, 0x1.0000000000000002p0L), 0x1.8000000000000002p0L},
        {"sum rounded down", x87::Add(1.0L, 0x1p-70L), 1.0L},
        {"negative sum rounded down", x87::Add(-1.0L, -0x1p-70L), -1.0L - 0x1p-63L},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(r.got, r.want);
    }
    EXPECT_EQ(x87::ToInt64(2.7L), 2);
    EXPECT_EQ(x87::ToInt64(-2.5L), -3);
    EXPECT_EQ(static_cast<uint64_t>(x87::ToInt64(1e30L)), uint64_t{1} << 63);
}

}  // namespace
}  // namespace corvalite
