// tests/runtime/numbers/format_test.cpp
#include "runtime/numbers/format.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "platform/kernel/error.hpp"
#include "runtime/numbers/decimal64.hpp"
#include "runtime/numbers/x87_mode.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/x87_caller.hpp"

namespace corvalite {
namespace {

using testing_support::UnusualCallerMode;

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The result as the current temporary describes it, checking its terminator.
std::string Current(const char* returned) {
    const StrDesc& current = TempRing[TempIndex];
    EXPECT_EQ(current.text, returned);
    EXPECT_GE(current.length, 0);
    EXPECT_EQ(current.text[current.length], '\0');
    return std::string(current.text, static_cast<size_t>(current.length));
}

// x as an 80-bit operand, with a format text or one of the codes.
std::string Show(long double x, intptr_t format = kRealForm) {
    return Current(NumToTextStr(format, OperandField(1, kExtendedAt), AddressWord(&x)));
}
std::string Show(long double x, const char* format) {
    return Show(x, FormatWord(format));
}

struct Row {
    const char* label;
    long double x;
    const char* format;  // nullptr: the real form
    const char* want;
};

void RunRows(const Row* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.label);
        EXPECT_EQ(r.format ? Show(r.x, r.format) : Show(r.x), r.want);
    }
}

TEST(NumToText, RealFormAtSevenDigits) {
    const Row rows[] = {
        {"short, exponent zero", 1.5L, nullptr, "1.500000"},
        {"fixed", 12.345, nullptr, "12.34500"},
        {"fixed, exact power", 100, nullptr, "100.0000"},
        {"fixed, point closes the digits", 1234567, nullptr, "1234567.0"},
        {"short, rounded", 12345678, nullptr, "1.234568e+07"},
        {"small", 0.5, nullptr, "0.5000000"},
        {"small with zeros", 0.001234567, nullptr, "0.001234567"},
        {"short below the small range", 0.0001, nullptr, "1.000000e-04"},
        {"zero", 0, nullptr, "0.0"},
        {"negative zero has no sign", -0.0L, nullptr, "0.0"},
        {"negative", -2.5L, nullptr, "-2.500000"},
        {"not a number", kNaN, nullptr, "0.0"},
        {"two-digit negative exponent", 3.25e-12L, nullptr, "3.250000e-12"},
        {"three-digit exponent", 1.5e123L, nullptr, "1.500000e+123"},
        {"halves round down", 1234567.5L, nullptr, "1234567.0"},
        {"just over half rounds up", 1234567.5000001L, nullptr, "1234568.0"},
    };
    RunRows(rows, std::size(rows));
}

TEST(NumToText, CarriesAndExactPowersOfTen) {
    const Row rows[] = {
        // The exponent estimate falls one short just at a power of ten; the number must show
        // like its neighbours.
        {"1000", 1000, nullptr, "1000.000"},
        {"below 1000", 999.9, nullptr, "999.9000"},
        {"10^6", 1e6L, nullptr, "1000000.0"},
        {"10^7", 1e7L, nullptr, "1.000000e+07"},
        {"10^18", 1e18L, nullptr, "1.000000e+18"},
        {"10^27", 1e27L, nullptr, "1.000000e+27"},
        {"1000 at 19 digits", 1000, "%J", "1000.000000000000000"},
        {"10^18 at 19 digits", 1e18L, "%J", "1000000000000000000.0"},
        {"10^-3", 0.001L, nullptr, "0.001000000"},
        {"10^-4", 0.0001L, nullptr, "1.000000e-04"},
        // Just below a power of ten far below 1, where a logarithm would name the power above.
        {"estimate one high, 18 digits", 9.9999999999999998505607441e-120L, "%I",
         "9.99999999999999985e-120"},
        {"estimate one high, mended past the table", 9.9999999999999998441586976e-139L, "%I",
         "^v?"},
        // At 19 digits a number taken as the power of ten just above it can scale to more than
        // half a unit below that power: it shows as the power, never one digit short.
        {"19 digits just below 10^66", 0x97EDD871CFDA3A52P+156L, "%J", "1.000000000000000000e+66"},
        {"19 digits just below 10^-117", 0xA163FF802A3426A4P-452L, "%J",
         "1.000000000000000000e-117"},
        // A carry in the short notation shows one digit more; in the fixed, one more before the
        // point.
        {"short carry", 9.99999999L, nullptr, "1.0000000e+01"},
        {"fixed carry", 999.99999L, nullptr, "1000.0000"},
        {"fixed carry at the last fixed exponent", 9999999.9L, nullptr, "10000000.0"},
        {"short carry with exponent", 9.9999999e20L, nullptr, "1.0000000e+21"},
        // Below 1 a carry makes the next power of ten at the same count of digits.
        {"small carry", 0.099999999L, nullptr, "0.1000000"},
        {"small carry into 1", 0.99999999L, nullptr, "1.000000"},
        {"small carry from two zeros", 0.0099999999L, nullptr, "0.01000000"},
        {"below the small range the short carry", 0.00099999999L, nullptr, "1.0000000e-03"},
        {"one digit", 5e10L, "%1", "5.0e+10"},
        {"one digit, exponent zero", 5, "%1", "5.0"},
        {"one digit, fixed never applies", 42, "%1", "4.0e+01"},
    };
    RunRows(rows, std::size(rows));
}

TEST(NumToText, ValuesThatCannotBeShown) {
    const Row rows[] = {
        // Past the table's ends the exponent is settled by the scaled value, up or down.
        {"above the table, exponent raised", 3 * 0x1p520L, "%J", "1.029719649019591457e+157"},
        {"above the table, exponent right", 0x1p522L, "%J", "1.372959532026121943e+157"},
        {"below the table, exponent lowered", 0x1p-500L, "%1", "3.0e-151"},
        {"below the table, lowered before rounding", -0x1p-479L, "%1", "-6.0e-145"},
        {"below the table, exponent right", 3 * 0x1p-493L, nullptr, "1.173096e-148"},
        {"largest in the table", 5e149L, nullptr, "5.000000e+149"},
        {"smallest in the table", 5e-149L, nullptr, "5.000000e-149"},
        // One power short of the table's reach, a number close enough below the next power
        // counts as it.
        {"just below the smallest power reached, 19 digits", 0xEE2BA6C0678B597CP-519L, "%J",
         "1.000000000000000000e-137"},
        {"just below the smallest power reached, 13 digits", 0xF9BD690A1B68637AP-539L, "%D",
         "1.000000000000e-143"},
        {"scaling power -144", 5e150L, nullptr, "^v?"},
        {"scaling power 156", 5e-150L, nullptr, "^v?"},
        {"infinity", kInf, nullptr, "^v?"},
        {"negative infinity keeps its sign", -kInf, nullptr, "-^v?"},
        {"denormal", 0x1p-16440L, nullptr, "^v?"},
        {"largest extended", std::numeric_limits<long double>::max(), nullptr, "^v?"},
        {"19 digits of 2^62", 0x1p62L, "%Jf", "4611686018427387904.0"},
        {"19 digits beyond 63 bits", 9.5L, "%Jf", "^v?"},
        {"19 digits round up to the next power", 10 - 0x1p-60L, "%J", "10.00000000000000000"},
        {"19 digits below 2^63", 9.2e18L, "%J", "9200000000000000000.0"},
        {"19 digits above 2^63", 9.3e18L, "%J", "^v?"},
        {"around the text", kInf, "[%i] and [%]", "[9223372036854775808] and [%]"},
        {"inside a format text", 5e150L, "<%f>", "<^v?>"},
    };
    RunRows(rows, std::size(rows));
}

TEST(NumToText, IntegerForms) {
    struct IntRow {
        const char* label;
        long double x;
        intptr_t format;
        const char* want;
    };
    const IntRow rows[] = {
        {"drops the fraction", -2.7L, kSignedForm, "-2"},
        {"minus zero", -0.5L, kSignedForm, "-0"},
        {"zero", 0, kSignedForm, "0"},
        {"not a number", kNaN, kUnsignedForm, "0"},
        {"beyond 64 bits", 1e30L, kSignedForm, "9223372036854775808"},
        {"largest 64-bit", 9223372036854775807.0L, kSignedForm, "9223372036854775807"},
        {"unsigned -1", -1, kUnsignedForm, "4294967295"},
        {"unsigned adds 2^32 once", -5e9L, kUnsignedForm, "18446744073004518912"},
        {"unsigned keeps a positive", 4294967296.0L, kUnsignedForm, "4294967296"},
        {"unsigned fraction rounds down", -0.5L, kUnsignedForm, "4294967295"},
        {"infinity", -kInf, kSignedForm, "-9223372036854775808"},
    };
    for (const IntRow& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(Show(r.x, r.format), r.want);
    }
}

TEST(NumToText, FormatTexts) {
    const Row rows[] = {
        {"digits and a consumed letter", 3.14159L, "%3f units", "3.14 units"},
        {"signed with a line end", 41.9L, "Total: %i\\n", "Total: 41\r\n"},
        {"unsigned", -1, "%u", "4294967295"},
        {"percent at the end", 12, "100%", "100%12.00000"},
        {"percent before a space", 12, "a % b %i!", "a % b 12!"},
        {"percent before a high byte", 12, "\xE9%\xE9%i",
         "\xE9%\xE9"
         "12"},
        {"no placeholder", 2, "Sum: ", "Sum: 2.000000"},
        {"tab escape", 2, "\\t%i\\t", "\t2\t"},
        {"other backslashes stay", 2, "a\\b\\%i\\", "a\\b\\2\\"},
        {"zero sets nothing and takes two characters", 2.5L, "%0x", "2.500000x"},
        {"any other character is a bare placeholder", 2.5L, "<%f>", "<2.500000>"},
        {"percent as placeholder, percent after", 1, "%%%i%", "1.000000%i%"},
        {"a digit count from > takes the next character", 1, "<%>>", "<1.000000"},
        {"colon gives three digits", 2.5L, "%:_", "2.50"},
        {"A gives ten digits", 1.0L / 3, "%A_", "0.3333333333"},
        {"J gives nineteen", 2, "%J_", "2.000000000000000000"},
        {"digit count at the end stops at the zero", 2.5L, "x%7", "x2.500000"},
        {"one placeholder only", 7.9L, "%ii", "7i"},
        {"u", 3, "%uu", "3u"},
        {"empty text", 2, "", "2.000000"},
    };
    RunRows(rows, std::size(rows));
}

TEST(NumToText, FormatTextFromTheCurrentTemporary) {
    // A temporary is counted, not terminated: only its length is the format text.
    static char text[] = "[%i]TAIL";
    StrDesc& current = TempStep(1);
    current.text = text;
    current.length = -4;  // borrowed: the magnitude counts
    EXPECT_EQ(Current(NumToTextStr(kTemporaryFormat, OperandField(1, kInt32), Int32Word(42))),
              "[42]");
}

TEST(NumToText, FormatArgumentsThatAreNeitherCodeNorAddress) {
    // The values below the first address other than the four codes name no format text.
    for (const intptr_t format :
         {intptr_t{2}, intptr_t{5}, intptr_t{126}, intptr_t{-2}, INTPTR_MIN}) {
        SCOPED_TRACE(format);
        win::SetLastError(0);
        EXPECT_EQ(Current(NumToTextStr(format, OperandField(1, kInt32), Int32Word(42))), "^v?");
        EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_PARAMETER);
    }
    // Widened like any other result.
    const char* wide = NumToTextStr(2, kWiden | OperandField(1, kInt32), Int32Word(42));
    EXPECT_EQ(TempRing[TempIndex].length, 6);
    EXPECT_EQ(std::memcmp(wide, "^\0v\0?\0\0\0", 8), 0);
}

TEST(NumToText, OperandTypesAndCombinators) {
    double d = 2.25;
    long double ext = -0.125L;
    int64_t big = -9000000000000LL;
    SseRegisters[3] = 0x4004000000000000;  // 2.5 as a double
    SseRegisters[7] = static_cast<uint64_t>(-12345678901LL);
    struct OpRow {
        const char* label;
        uint32_t descriptor;
        std::vector<uintptr_t> words;
        intptr_t format;
        const char* want;
    };
    const OpRow rows[] = {
        {"int32", OperandField(1, kInt32), {Int32Word(-17)}, kSignedForm, "-17"},
        {"float", OperandField(1, kFloat), {FloatWord(0.75f)}, kRealForm, "0.7500000"},
        {"double", OperandField(1, kDoubleAt), {AddressWord(&d)}, kRealForm, "2.250000"},
        {"extended", OperandField(1, kExtendedAt), {AddressWord(&ext)}, kRealForm, "-0.1250000"},
        {"int64", OperandField(1, kInt64At), {AddressWord(&big)}, kSignedForm, "-9000000000000"},
        {"sse double", OperandField(1, kSseDouble), {SseWord(3)}, kRealForm, "2.500000"},
        {"sse int64", OperandField(1, kSseInt64), {SseWord(7)}, kSignedForm, "-12345678901"},
        {"sse int64, type 7",
         OperandField(1, kSseInt64Too),
         {SseWord(7)},
         kSignedForm,
         "-12345678901"},
        {"no such register", OperandField(1, kSseDouble), {SseWord(8)}, kRealForm, "0.0"},
        {"null address", OperandField(1, kDoubleAt), {0}, kRealForm, "0.0"},
        // Below the first address the words are codes: none names a value to read.
        {"code for a double", OperandField(1, kDoubleAt), {5}, kRealForm, "0.0"},
        {"code for an extended", OperandField(1, kExtendedAt), {126}, kRealForm, "0.0"},
        {"code for an int64", OperandField(1, kInt64At), {2}, kSignedForm, "0"},
        {"quotient",
         OperandField(1, kInt32) | OperandField(2, kInt32, kDivide),
         {Int32Word(7), Int32Word(2)},
         kRealForm,
         "3.500000"},
        {"difference",
         OperandField(1, kInt32) | OperandField(2, kDoubleAt, kSubtract),
         {Int32Word(1), AddressWord(&d)},
         kRealForm,
         "-1.250000"},
        {"negate operand 1 only",
         kNegateFirst | OperandField(1, kInt32) | OperandField(2, kInt32, kAdd),
         {Int32Word(5), Int32Word(3)},
         kSignedForm,
         "-2"},
        {"five operands",
         OperandField(1, kInt32) | OperandField(2, kFloat, kMultiply) |
             OperandField(3, kInt64At, kAdd) | OperandField(4, kSseDouble, kSubtract) |
             OperandField(5, kInt32, kDivide),
         {Int32Word(3), FloatWord(4.0f), AddressWord(&big), SseWord(3), Int32Word(-2)},
         kSignedForm,
         "4499999999995"},
        {"a zero field before a later one still loads",
         OperandField(1, kInt32) | OperandField(2, kInt32, kReplace) |
             OperandField(3, kInt32, kMultiply),
         {Int32Word(9), Int32Word(4), Int32Word(3)},
         kSignedForm,
         "12"},
        {"combinators 5 to 7 replace",
         OperandField(1, kInt32) | (uint32_t{5} << 6),
         {Int32Word(9), Int32Word(4)},
         kSignedForm,
         "4"},
        {"fields past the words given are not read",
         OperandField(1, kInt32) | OperandField(2, kInt32, kAdd),
         {Int32Word(9)},
         kSignedForm,
         "9"},
        {"division by zero",
         OperandField(1, kInt32) | OperandField(2, kInt32, kDivide),
         {Int32Word(1), Int32Word(0)},
         kRealForm,
         "^v?"},
        {"zero over zero",
         OperandField(1, kInt32) | OperandField(2, kInt32, kDivide),
         {Int32Word(0), Int32Word(0)},
         kRealForm,
         "0.0"},
    };
    for (const OpRow& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(Current(NumToTextStr(r.format, r.descriptor, std::span(r.words))), r.want);
    }
}

TEST(NumToText, EveryOperandTypeShowsLikeTheSameComputedValue) {
    // A lone operand's exponent is read from its own bits; a computed value's is not. The text
    // must not depend on which: each lone operand shows as its own value plus zero. Seeded bit
    // patterns, most with exponents the table reaches, subnormals and the far ends included.
    std::mt19937_64 random(61);
    auto check = [](const char* format, OperandType type, uintptr_t word, long double same) {
        const int32_t zero = 0;
        const std::string want = Current(NumToTextStr(
            FormatWord(format), OperandField(1, kExtendedAt) | OperandField(2, kInt32, kAdd),
            AddressWord(&same), Int32Word(zero)));
        EXPECT_EQ(Current(NumToTextStr(FormatWord(format), OperandField(1, type), word)), want)
            << "type " << type << " value " << static_cast<double>(same);
    };
    for (int i = 0; i < 4000; ++i) {
        const char* format = (i & 1) ? "%J" : "%3";
        uint64_t bits = random();
        if (i % 4 != 0)
            bits = (bits & 0x800FFFFFFFFFFFFFu) | (uint64_t{523 + random() % 1000} << 52);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (d == d) {
            check(format, kDoubleAt, AddressWord(&d), d);
            SseRegisters[i % 8] = bits;
            check(format, kSseDouble, SseWord(i % 8), d);
            long double ext =
                std::ldexp(static_cast<long double>(d), static_cast<int>(random() % 64) - 32);
            check(format, kExtendedAt, AddressWord(&ext), ext);
        }
        const uint32_t low = static_cast<uint32_t>(bits >> (i % 33));
        float f;
        std::memcpy(&f, &low, sizeof f);
        if (f == f) check(format, kFloat, low, f);
        check(format, kInt32, low, static_cast<int32_t>(low));
        const int64_t wide = static_cast<int64_t>(bits) >> (i % 64);
        check(format, kInt64At, AddressWord(&wide), wide);
        SseRegisters[i % 8] = static_cast<uint64_t>(wide);
        check(format, kSseInt64, SseWord(i % 8), wide);
    }
    // Extended values beyond the double range, and an unnormal (integer bit clear).
    const long double far[] = {0x1p1100L, 0x1.8p-1100L, 5e149L, 5e-149L,
                               x87::FromBits(0x3FFF, 0x4000000000000000)};
    for (long double x : far) check("%7", kExtendedAt, AddressWord(&x), x);
}

TEST(NumToText, CombinesInExtendedPrecisionRoundingDown) {
    // 1/3 rounded down, times 3, is just below 1: the signed form shows 0.
    EXPECT_EQ(Current(NumToTextStr(kSignedForm,
                                   OperandField(1, kInt32) | OperandField(2, kInt32, kDivide) |
                                       OperandField(3, kInt32, kMultiply),
                                   Int32Word(1), Int32Word(3), Int32Word(3))),
              "0");
}

TEST(NumToText, WidensToSixteenBitText) {
    char* text = NumToTextStr(kSignedForm, kWiden | OperandField(1, kInt32), Int32Word(12));
    EXPECT_EQ(TempRing[TempIndex].length, 4);
    EXPECT_EQ(std::memcmp(text,
                          "1\0"
                          "2\0\0\0",
                          6),
              0);
    // The next temporary starts past both terminator bytes.
    EXPECT_GE(ScratchNext(), text + 6);

    long double x = 2.5L;
    text = NumToTextStr(FormatWord("\\t%3\xE9|"), kWiden | OperandField(1, kExtendedAt),
                        AddressWord(&x));
    const char16_t want[] = u"\t2.50|";
    ASSERT_EQ(TempRing[TempIndex].length, 12);
    EXPECT_EQ(std::memcmp(text, want, sizeof want), 0);
}

TEST(NumToText, CutsAFormatTextThatWouldOverrunTheRoom) {
    const size_t room = kScratchSizedEnd - kScratchWrap;
    for (bool widen : {false, true}) {
        SCOPED_TRACE(widen);
        for (bool before : {true, false}) {  // the long text before or after the placeholder
            std::string format =
                before ? std::string(200000, 'a') + "%i\\n" : "%i" + std::string(200000, 'b');
            char* text =
                NumToTextStr(FormatWord(format.c_str()),
                             (widen ? kWiden : 0) | OperandField(1, kInt32), Int32Word(-7));
            int32_t length = TempRing[TempIndex].length;
            size_t bytes = static_cast<size_t>(length) + (widen ? 2 : 1);
            EXPECT_LE(bytes, room);
            EXPECT_GT(bytes, room - 100);
            EXPECT_EQ(text[length], '\0');
            if (widen) {
                EXPECT_EQ(text[length + 1], '\0');
            }
            // Cut before the placeholder, the number still follows and nothing after it.
            std::string narrow;
            for (int32_t i = 0; i < length; i += widen ? 2 : 1) narrow += text[i];
            if (before) {
                // The placeholder was cut off with the rest: the real form follows.
                EXPECT_EQ(narrow.substr(narrow.size() - 10), "a-7.000000");
            } else {
                EXPECT_EQ(narrow.substr(0, 5), "-7bbb");
            }
        }
    }
}

TEST(NumToText, RestoresTheCallersFloatingPointMode) {
    UnusualCallerMode caller;
    const uint16_t control = x87::ControlWord();
    const uint32_t mxcsr = x87::Mxcsr();
    // The first call builds the table; later ones find it built. Each puts the mode back, and
    // none depends on the caller's rounding.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Show(1.0L / 3, "%J"), "0.3333333333333333333");
        EXPECT_EQ(x87::ControlWord(), control);
        EXPECT_EQ(x87::Mxcsr(), mxcsr);
    }
    EXPECT_EQ(Show(-5e9L, kUnsignedForm), "18446744073004518912");
    EXPECT_EQ(x87::ControlWord(), control);
    EXPECT_EQ(x87::Mxcsr(), mxcsr);
}

TEST(WriteDecimal64, DigitsAndPoint) {
    struct DecRow {
        uint64_t value;
        int point;  // index into the 24-byte field, or -1
        const char* want;
    };
    const DecRow rows[] = {
        {0, -1, "0"},
        {7, -1, "7"},
        {4294967295u, -1, "4294967295"},
        {4294967296u, -1, "4294967296"},
        {18446744073709551615u, -1, "18446744073709551615"},
        {10000000000000000000u, -1, "10000000000000000000"},
        {1234567, 20, "1234.567"},
        {1234567, 23, "1234567."},  // the point on the end position comes first
        {5, 22, "5"},               // left of the only digit: never reached
    };
    for (const DecRow& r : rows) {
        SCOPED_TRACE(r.want);
        char field[24];
        std::memset(field, '#', sizeof field);
        const char* point = r.point >= 0 ? field + r.point : nullptr;
        char* first = WriteDecimal64(&r.value, field + 23, point);
        EXPECT_EQ(std::string(first, field + 24), r.want);
        if (first > field) {
            EXPECT_EQ(first[-1], '#');
        }
    }
}

TEST(WriteDecimal64, EveryLengthWithThePointAnywhere) {
    // Digits come in runs of up to eight; the point may fall inside any run or between two.
    const std::string all = "18446744073709551615";
    for (size_t count = 1; count <= 20; ++count) {
        const std::string digits = count < 20 ? all.substr(1, count) : all;
        const uint64_t value = std::stoull(digits);
        for (int point = -1; point < 32; ++point) {  // -1: none
            SCOPED_TRACE(testing::Message() << digits << " point " << point);
            char field[32];
            std::memset(field, '#', sizeof field);
            char* end = field + 30;
            const char* at = point >= 0 ? field + point : nullptr;
            std::string want = digits;
            const int fromEnd = 30 - point;  // digits that follow a point placed among them
            if (at != nullptr && fromEnd >= 0 && static_cast<size_t>(fromEnd) < count) {
                want.insert(count - static_cast<size_t>(fromEnd), ".");
            }
            char* first = WriteDecimal64(&value, end, at);
            EXPECT_EQ(std::string(first, end + 1), want);
            EXPECT_EQ(std::string(field, first),
                      std::string(static_cast<size_t>(first - field), '#'));
            EXPECT_EQ(end[1], '#');
        }
    }
}

TEST(WriteDecimal64, DigitCountsAroundPowersOfTen) {
    EXPECT_EQ(DecimalDigits(0), 1);
    EXPECT_EQ(DecimalDigits(~uint64_t{0}), 20);
    uint64_t power = 1;
    for (int k = 1; k <= 19; ++k) {
        power *= 10;
        SCOPED_TRACE(k);
        EXPECT_EQ(DecimalDigits(power - 1), k);
        EXPECT_EQ(DecimalDigits(power), k + 1);
        EXPECT_EQ(DecimalDigits(power + 1), k + 1);
    }
}

// Splits a number text into its significant digits and the decimal exponent of the first.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

Decimal Parse(const std::string& text) {
    Decimal d;
    int pointAt = -1, count = 0;
    size_t i = 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        char c = text[i];
        if (c == '.') {
            pointAt = count;
        } else if (c >= '0' && c <= '9') {
            if (d.digits.empty() && c == '0') {
                ++count;
                continue;
            }
            if (d.digits.empty()) d.exponent = -count - 1;
            d.digits += c;
            ++count;
        }
    }
    d.exponent += pointAt >= 0 ? pointAt : count;
    if (i < text.size()) d.exponent += std::stoi(text.substr(i + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

TEST(NumToText, AgreesWithCorrectRoundingAwayFromHalves) {
    // Seeded sweep, and the near neighbours of every power of ten, at every count of digits:
    // where the scaling power lies outside the table the text is "^v?". Up to 17 digits the digits
    // must be the correctly rounded ones, except within the products' error of a half: the scaled
    // value s < 10^digits is rounded down twice to 64 bits, so by a few units of 2^-63 s. At 18
    // and 19 digits that error reaches the last digit itself: there the text must read back
    // within two units of its last digit, or be "^v?" at 19 digits beyond 63 bits.
    std::mt19937_64 random(20261213);
    std::vector<long double> values;
    for (int k = -125; k <= 125; ++k) {
        long double p = std::pow(10.0L, k);
        values.push_back(std::nextafter(p, kInf));
        for (int below = 0; below <= 8; ++below, p = std::nextafter(p, 0.0L)) values.push_back(p);
    }
    auto randomValue = [&random](int lowest, int highest) {
        int exponent =
            lowest + static_cast<int>(random() % static_cast<uint64_t>(highest - lowest));
        long double m = 1 + static_cast<long double>(random() >> 1) * 0x1p-63L;
        return std::ldexp(m, exponent);
    };
    for (int i = 0; i < 20000; ++i) values.push_back(randomValue(-400, 400));
    // Around the table's ends, where the exponent is settled past the last entry.
    for (int i = 0; i < 3000; ++i) values.push_back(randomValue(-530, -460));
    for (int i = 0; i < 3000; ++i) values.push_back(randomValue(490, 540));
    char reference[64];
    for (long double x : values) {
        std::snprintf(reference, sizeof reference, "%.20Le", x);
        const int exponent = Parse(reference).exponent;
        for (int digits = 1; digits <= 19; ++digits) {
            char format[4] = {'%', static_cast<char>(digits <= 9 ? '0' + digits : 55 + digits), '_',
                              0};
            std::string ours = Show(x, format);
            const int scaling = digits - 1 - exponent;
            if (scaling < -143 || scaling > 155) {
                EXPECT_EQ(ours, "^v?") << reference << " at " << digits;
                continue;
            }
            std::snprintf(reference, sizeof reference, "%.*Le", digits - 1, x);
            if (digits >= 18) {
                if (ours == "^v?" && digits == 19) {
                    EXPECT_GE(std::string(reference), "9.223372036854775") << ours;
                    continue;
                }
                char* end = nullptr;
                const long double back = std::strtold(ours.c_str(), &end);
                const long double unit = std::pow(10.0L, Parse(ours).exponent - digits + 1);
                EXPECT_TRUE(*end == '\0' && std::fabs(back - x) <= 2 * unit)
                    << "x=" << reference << " digits=" << digits << " ours=" << ours;
                continue;
            }
            Decimal got = Parse(ours), want = Parse(reference);
            if (got.digits == want.digits && got.exponent == want.exponent) continue;
            // Six more digits tell how far the exact value lies from the half.
            std::snprintf(reference, sizeof reference, "%.*Le", digits + 5, x);
            const double beyond = std::stod(std::string(reference).substr(digits + 1, 6)) * 1e-6;
            const double tolerance = 4 * std::pow(10.0, digits) * 0x1p-63 + 1e-6;
            EXPECT_LE(std::fabs(beyond - 0.5), tolerance)
                << "x=" << reference << " digits=" << digits << " ours=" << ours;
        }
    }
}

}  // namespace
}  // namespace corvalite
