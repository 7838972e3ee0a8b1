// tests/runtime/numbers/format_whole_test.cpp: whole numbers written without the x87, against
// the same numbers computed on it.
#include "runtime/numbers/format_whole.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "runtime/numbers/decimal64.hpp"
#include "runtime/numbers/format.hpp"
#include "runtime/numbers/format_number.hpp"
#include "runtime/numbers/x87_mode.hpp"

namespace corvalite {
namespace {

// Integers at every digit count, at the edges of each (10^k - 1, 10^k, 10^k + 1), at the limits
// of 32 and 64 bits and of the double's exact integers, and random ones of every length.
std::vector<int64_t> Integers() {
    std::vector<int64_t> values = {0,
                                   std::numeric_limits<int64_t>::max(),
                                   std::numeric_limits<int64_t>::min(),
                                   std::numeric_limits<int64_t>::min() + 1,
                                   std::numeric_limits<int32_t>::max(),
                                   std::numeric_limits<int32_t>::min(),
                                   int64_t{1} << 32,
                                   (int64_t{1} << 32) - 1,
                                   (int64_t{1} << 32) + 1,
                                   (int64_t{1} << 53) + 1,
                                   (int64_t{1} << 62) + 1};
    for (int64_t power = 1; power <= std::numeric_limits<int64_t>::max() / 10; power *= 10) {
        for (int64_t v : {power - 1, power, power + 1, power * 9 + power - 1}) values.push_back(v);
    }
    std::mt19937_64 random(64);
    for (int i = 0; i < 2000; ++i) {
        values.push_back(static_cast<int64_t>(random() >> (random() % 64)));
    }
    const size_t count = values.size();
    for (size_t i = 0; i < count; ++i) values.push_back(0 - static_cast<uint64_t>(values[i]));
    return values;
}

// Doubles whole and not: halves and thirds beside the integers, values below one, past 2^63,
// the infinities, zero of both signs, the smallest subnormal.
std::vector<double> Doubles() {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  0.3,
                                  1e-300,
                                  5e-324,
                                  1.5,
                                  2.5,
                                  1e15 + 0.5,
                                  4294967295.5,
                                  4294967296.5,
                                  0x1p52 + 1,
                                  0x1p53,
                                  0x1p63,
                                  0x1p63 - 1024,
                                  0x1p64,
                                  1e19,
                                  1e300,
                                  std::numeric_limits<double>::infinity()};
    for (int64_t v : Integers()) {
        values.push_back(static_cast<double>(v));
        values.push_back(static_cast<double>(v) / 3);
    }
    const size_t count = values.size();
    for (size_t i = 0; i < count; ++i) values.push_back(-values[i]);
    return values;
}

// MXCSR with its sticky exception flags cleared, as it is set before each call.
constexpr uint32_t kCleanMxcsr = 0x1F80;

void SetMxcsr(uint32_t value) {
    asm volatile("ldmxcsr %0" : : "m"(value));
}

struct Operand {
    OperandType type;
    uintptr_t word;
};

// Each form both paths know: the integer forms and the real form at every digit count, with and
// without operand 1 negated. Returns how many the direct path wrote.
int ExpectSameText(const Operand& operand) {
    int direct = 0;
    for (uint32_t negate : {0u, kNegateFirst}) {
        const uint32_t descriptor = OperandField(1, operand.type) | negate;
        const uintptr_t words[] = {operand.word};
        for (int mode = -1; mode <= 1; ++mode) {
            for (int digits = 1; digits <= (mode == 0 ? 19 : 1); ++digits) {
                const NumberForm form{mode, digits};
                char want[64] = {};
                char got[64] = {};
                char* const wantEnd = WriteComputedNumber(want, descriptor, words, form);
                // No floating-point instruction may leave a flag behind (inexact, denormal).
                SetMxcsr(kCleanMxcsr);
                char* const gotEnd = WriteWholeNumber(got, descriptor, words, form);
                if (x87::Mxcsr() != kCleanMxcsr) {
                    ADD_FAILURE() << "MXCSR " << std::hex << x87::Mxcsr() << ", mode " << mode;
                    return direct;
                }
                if (gotEnd == nullptr) continue;
                ++direct;
                EXPECT_EQ(std::string(got, gotEnd), std::string(want, wantEnd))
                    << "mode " << mode << ", digits " << digits << ", negated " << (negate != 0);
            }
        }
    }
    return direct;
}

TEST(WholeNumbers, WrittenAsTheX87WritesThem) {
    int direct = 0;
    for (int64_t v : Integers()) {
        SCOPED_TRACE(v);
        SseRegisters[3] = static_cast<uint64_t>(v);
        direct += ExpectSameText({kInt64At, AddressWord(&v)});
        direct += ExpectSameText({kSseInt64, SseWord(3)});
        if (v == static_cast<int32_t>(v)) {
            direct += ExpectSameText({kInt32, Int32Word(static_cast<int32_t>(v))});
        }
    }
    for (double d : Doubles()) {
        SCOPED_TRACE(d);
        std::memcpy(&SseRegisters[4], &d, sizeof d);
        direct += ExpectSameText({kDoubleAt, AddressWord(&d)});
        direct += ExpectSameText({kSseDouble, SseWord(4)});
        direct += ExpectSameText({kFloat, FloatWord(static_cast<float>(d))});
    }
    // The direct path must be the one taken, not the x87 behind it every time.
    EXPECT_GT(direct, 100000);
}

TEST(WholeNumbers, LeftToTheX87WhereTheyNeedRounding) {
    const int64_t big = 123456789;
    const double third = 1.0 / 3;
    const long double extended = 5;
    const uintptr_t words[] = {AddressWord(&big), Int32Word(2)};
    struct Row {
        const char* label;
        uint32_t descriptor;
        std::span<const uintptr_t> operands;
        NumberForm form;
    };
    const uintptr_t thirdWord[] = {AddressWord(&third)};
    const uintptr_t extendedWord[] = {AddressWord(&extended)};
    const Row rows[] = {
        {"more digits than the form shows", OperandField(1, kInt64At), {words, 1}, {0, 7}},
        {"a fraction in the real form", OperandField(1, kDoubleAt), thirdWord, {0, 7}},
        {"a combined value",
         OperandField(1, kInt64At) | OperandField(2, kInt32, kMultiply),
         words,
         {1, 7}},
        {"an extended operand", OperandField(1, kExtendedAt), extendedWord, {1, 7}},
        {"no operand", OperandField(1, kInt64At), {}, {1, 7}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        char out[64];
        EXPECT_EQ(WriteWholeNumber(out, r.descriptor, r.operands, r.form), nullptr);
    }
}

TEST(WriteDigits, EveryLengthAsToChars) {
    std::vector<uint64_t> values = {0, ~uint64_t{0}};
    for (uint64_t power = 1; power <= ~uint64_t{0} / 10; power *= 10) {
        values.insert(values.end(), {power - 1, power, power * 10 - 1});
    }
    for (uint64_t v : values) {
        char want[24];
        char* const wantEnd = std::to_chars(want, want + sizeof want, v).ptr;
        char got[40];
        std::memset(got, '#', sizeof got);
        char* const end = WriteDigits(got + 1, v);
        EXPECT_EQ(std::string(got + 1, end), std::string(want, wantEnd));
        EXPECT_EQ(got[0], '#');  // nothing before the start
    }
}

}  // namespace
}  // namespace corvalite
