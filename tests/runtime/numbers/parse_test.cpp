// tests/runtime/numbers/parse_test.cpp
#include "runtime/numbers/parse.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <iostream>
#include <limits>
#include <random>
#include <string>

#include "runtime/numbers/format.hpp"
#include "runtime/numbers/powers.hpp"
#include "runtime/numbers/x87_mode.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/big_text.hpp"
#include "tests/support/operands.hpp"
#include "tests/support/x87_caller.hpp"

namespace corvalite {
namespace {

using testing_support::Addr;

constexpr int32_t Taken(int32_t count, NumBase base) {
    return count + 256 * base;
}

uint64_t Bits(double d) {
    uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

double ParseDouble(const char* text, NumParse* result = nullptr) {
    double d = -999.0;
    const NumParse r = TextToNum(Addr(text), Addr(&d), kNumDouble);
    if (result) *result = r;
    return d;
}

TEST(TextToNum, IntegersWithTheirCountAndBase) {
    struct Row {
        const char* text;
        int32_t value;
        int32_t taken;
    };
    const Row rows[] = {
        {"12345", 12345, Taken(5, kBaseDecimal)},
        {"  42", 42, Taken(4, kBaseDecimal)},
        {"\x01\xA0 7", 7, Taken(4, kBaseDecimal)},  // control codes and the upper half are blanks
        {"-17", -17, Taken(3, kBaseDecimal)},
        {"+17", 17, Taken(3, kBaseDecimal)},
        {"1,234,567", 1234567, Taken(9, kBaseDecimal)},
        {"42 apples", 42, Taken(2, kBaseDecimal)},
        {"42\tx", 42, Taken(2, kBaseDecimal)},
        {"0", 0, Taken(1, kBaseDecimal)},
        {"000", 0, Taken(3, kBaseDecimal)},
        {"007", 7, Taken(3, kBaseDecimal)},
        {"-0", 0, Taken(2, kBaseDecimal)},
        {"0-5", -5, Taken(3, kBaseDecimal)},  // the number starts after the leading zeros
        {"12d", 12, Taken(3, kBaseDecimal)},
        {"12D", 12, Taken(3, kBaseDecimal)},
        {"1e3d", 1000, Taken(4, kBaseDecimal)},
        {"2.5d", 2, Taken(4, kBaseDecimal)},
        // Rounding to nearest with ties toward minus infinity.
        {"2.5", 2, Taken(3, kBaseDecimal)},
        {"2.6", 3, Taken(3, kBaseDecimal)},
        {"-2.5", -3, Taken(4, kBaseDecimal)},
        {"-12.5", -13, Taken(5, kBaseDecimal)},
        {"-0.4", 0, Taken(4, kBaseDecimal)},
        {"1.5e3", 1500, Taken(5, kBaseDecimal)},
        {"2147483647", 2147483647, Taken(10, kBaseDecimal)},
        {"-2147483648", INT32_MIN, Taken(11, kBaseDecimal)},
        // Only the low 32 bits of the 64-bit integer come back.
        {"5000000000", 705032704, Taken(10, kBaseDecimal)},
        // Hexadecimal.
        {"$FF", 255, Taken(3, kBaseHex)},
        {"0xFF", 255, Taken(4, kBaseHex)},
        {"0XfF", 255, Taken(4, kBaseHex)},
        {"0FFh", 255, Taken(4, kBaseHex)},
        {"12H", 18, Taken(3, kBaseHex)},
        {"1eh", 30, Taken(3, kBaseHex)},
        {"0abcdefh", 0xabcdef, Taken(8, kBaseHex)},
        {"FFFFFFFFFFFFFFFFh", -1, Taken(17, kBaseHex)},
        {"$FFFFFFFFFFFFFFFF", -1, Taken(17, kBaseHex)},
        {"$7FFFFFFF80000000", INT32_MIN, Taken(17, kBaseHex)},
        {"0h", 0, Taken(2, kBaseHex)},
        {"$0", 0, Taken(2, kBaseHex)},
        {"x12", 18, Taken(3, kBaseHex)},
        // Binary.
        {"1010b", 10, Taken(5, kBaseBinary)},
        {"1010y", 10, Taken(5, kBaseBinary)},
        {"1010B)", 10, Taken(5, kBaseBinary)},
        {"0b", 0, Taken(2, kBaseBinary)},
        {"0y", 0, Taken(2, kBaseBinary)},
        {"11111111111111111111111111111111y", -1, Taken(33, kBaseBinary)},
        {"100000000000000000000000000000001y", 1, Taken(34, kBaseBinary)},  // last 32 digits
        // Parentheses.
        {"(42)", 42, Taken(4, kBaseDecimal)},
        {"((42))", 42, Taken(6, kBaseDecimal)},
        {"( 42 )", 42, Taken(6, kBaseDecimal)},
        {"(-5)", -5, Taken(4, kBaseDecimal)},
        {"(0)", 0, Taken(3, kBaseDecimal)},
        {"0(5)", 5, Taken(4, kBaseDecimal)},
        {"($1F)", 31, Taken(5, kBaseHex)},
        {"(42 apples)", 42, Taken(11, kBaseDecimal)},  // up to the first ")" after the number
        // A ")" ends a long number as it ends a short one.
        {"1234.56789)", 1235, Taken(10, kBaseDecimal)},
        {"(1234.56789)", 1235, Taken(12, kBaseDecimal)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const NumParse got = TextToNum(Addr(r.text), 0, kNumInt32);
        EXPECT_EQ(got.value, r.value);
        EXPECT_EQ(got.taken, r.taken);
    }
}

TEST(TextToNum, RejectsAndStoresNothing) {
    const std::string seventeenHex = "$" + std::string(17, 'F');
    // clang-format off
    const char* const rows[] = {
        "", "   ", "\x80\xFF", "(", "()", "-", "+", ".", ",", "e5", "$", "x", "0x", "h", "y",
        "b", "B", "H", "Y", "abc#", "1x5", "12$", "1$",
        // Exponents: a letter needs a digit; an out-of-range scale is refused however the
        // exponent is written.
        "12e", "12E)", "1e+", "1e-", "1.5e", "1.5e+", "1.5ex", "1.5e-x", "1ex", "1e+-5", "1e--5",
        "1e142", "1e-144", "1e4294967297", "1e4294967437", "1e-4294967297",
        "1e99999999999999999999999999",
        // Only the zero byte, TAB, space and ")" may follow a number.
        "12\r", "12\n", "1.5\r", "1.5\n", "0\r", "12\x80", "1.5x", "1.5h", "$FF\r", "$FFg",
        "0FFh\r", "0FFhx", "1010b\r", "1010yy", "1e5.5", "12d5", "12dd", "12d!",
        // Decimal digits followed by a letter that is only a hexadecimal digit.
        "12f", "12a", "12C", "1.5f", "1e5f",
        // Signs inside the digits, and on hexadecimal or binary numbers.
        "1-2", "1+2", "--5", "+-5", "1.2-3", "-$FF", "-0FFh", "-101b", "+101y",
        // Parentheses after the number has begun, or left open.
        "12(3)", "-(5)", "(42", "((42)", "((42) )", "(1.5",
        // Hexadecimal with a 17th digit, or a character that is no digit.
        seventeenHex.c_str(), "1FFFFFFFFFFFFFFFFh", "1,2h", "1g2h",
        // Binary with a digit other than 0 or 1 before the suffix.
        "12b", "102y", "1,0y",
    };
    // clang-format on
    for (const char* text : rows) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        double target = -999.0;
        const NumParse got = TextToNum(Addr(text), Addr(&target), kNumDouble);
        EXPECT_EQ(got.value, kNumError);
        EXPECT_EQ(got.taken, kNumError);
        EXPECT_EQ(target, -999.0);
        EXPECT_EQ(TextToNum(Addr(text), 0, kNumInt32).taken, kNumError);
    }
}

TEST(TextToNum, DoublesRoundTowardMinusInfinity) {
    struct Row {
        const char* text;
        uint64_t bits;
        int32_t taken;
    };
    // Expectations from exact rational arithmetic over the powers table: the digits times the
    // table's power, rounded down to 64 bits, then down to a double.
    const Row rows[] = {
        {"12.5", 0x4029000000000000, 4},
        {"1.5e3", 0x4097700000000000, 5},
        {"-2.5e-1", 0xBFD0000000000000, 7},
        {"1,234.5", 0x40934A0000000000, 7},
        // The nearest doubles are 3FB999999999999A and 3EE4F8B588E368F1: rounding goes down.
        {"0.1", 0x3FB9999999999999, 3},
        {".1", 0x3FB9999999999999, 2},
        {"1e-5", 0x3EE4F8B588E368F0, 4},
        {"1E-05", 0x3EE4F8B588E368F0, 5},
        {"0.00001", 0x3EE4F8B588E368F0, 7},
        // Down is away from zero below zero.
        {"-0.1", 0xBFB999999999999A, 4},
        {"1e141", 0x5D34FE4D06DE5056, 5},
        {"1e-143", 0x223F37AD21436D0C, 6},
        {"1e23", 0x44B52D02C7E14AF6, 4},
        // Above 2^53 even a whole number rounds down.
        {"9007199254740993", 0x4340000000000000, 16},
        {"-9007199254740993", 0xC340000000000001, 17},
        // Past 19 digits the accumulation goes on in extended precision.
        {"123456789012345678901234567890", 0x45F8EE90FF6C373E, 30},
        {"0", 0x0000000000000000, 1},
        {"-0", 0x8000000000000000, 2},
        {"-0.0", 0x8000000000000000, 4},
        // Points and commas after the point count in its offset.
        {"1.2,5", 0x3FC0000000000000, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        NumParse got;
        const double d = ParseDouble(r.text, &got);
        EXPECT_EQ(Bits(d), r.bits) << std::hexfloat << d;
        EXPECT_EQ(got.taken, r.taken);
        EXPECT_EQ(got.value, 0);
    }
}

TEST(TextToNum, LongNumbersScaleWithinTheTable) {
    // A fraction of 143 places is the last one the table reaches.
    const std::string smallest = "0." + std::string(142, '0') + "1";
    const std::string tooSmall = "0." + std::string(143, '0') + "1";
    EXPECT_EQ(Bits(ParseDouble(smallest.c_str())), 0x223F37AD21436D0Cu);
    NumParse got;
    ParseDouble(tooSmall.c_str(), &got);
    EXPECT_EQ(got.taken, kNumError);
    // An exponent brings a long fraction back into the table's reach.
    const std::string scaledBack = "0." + std::string(200, '0') + "1e200";
    EXPECT_EQ(Bits(ParseDouble(scaledBack.c_str(), &got)), 0x3FB9999999999999u);
    EXPECT_EQ(got.taken, 207);
}

// The reader's arithmetic runs in integers; the x87 under X87Mode is the reference it must match
// bit for bit: the accumulation of long digit strings, the scaling across the whole table and the
// conversion to double, on either side of zero.
long double X87Reference(const std::string& digits, int scale, bool negative) {
    X87Mode mode;
    long double v = 0;
    for (char c : digits) v = x87::Add(x87::Mul(v, 10.0L), static_cast<long double>(c - '0'));
    v = x87::Mul(v, PowerOfTen(scale));
    return negative ? -v : v;
}

double X87Double(long double x) {
    X87Mode mode;
    double d;
    asm volatile("fldt %1\n\tfstpl %0" : "=m"(d) : "m"(x));
    return d;
}

TEST(TextToNum, ArithmeticMatchesTheX87BitForBit) {
    ASSERT_GT(TextToNum(Addr("1.5"), 0, kNumInt32).taken, 0);  // builds the powers
    std::mt19937_64 random(20261213);
    for (int i = 0; i < 20000; ++i) {
        const int length = 1 + static_cast<int>(random() % (i % 4 == 0 ? 60 : 19));
        std::string digits;
        for (int k = 0; k < length; ++k) digits += static_cast<char>('0' + random() % 10);
        const int scale = static_cast<int>(random() % 285) - 143;
        const int fraction = static_cast<int>(random() % (length + 1));
        const bool negative = random() % 2;
        // The digits with a point before the last `fraction` of them, the rest as an exponent.
        std::string text = negative ? "-" : "";
        text += digits.substr(0, length - fraction) + "." + digits.substr(length - fraction);
        text += "e" + std::to_string(scale + fraction);
        SCOPED_TRACE(text);

        const long double reference = X87Reference(digits, scale, negative);
        long double x = 0;
        ASSERT_EQ(TextToNum(Addr(text.c_str()), Addr(&x), kNumExtended).taken,
                  static_cast<int32_t>(text.size()));
        ASSERT_EQ(std::memcmp(&x, &reference, 10), 0) << std::hexfloat << x << " " << reference;
        double d = 0;
        TextToNum(Addr(text.c_str()), Addr(&d), kNumDouble);
        ASSERT_EQ(Bits(d), Bits(X87Double(reference))) << std::hexfloat << d;
    }
    // Past the extended range the accumulation stops at the largest finite value, and so does a
    // double, while rounding down takes a negative one to minus infinity.
    const std::string huge(5000, '9');
    long double x = 0;
    ASSERT_EQ(TextToNum(Addr(huge.c_str()), Addr(&x), kNumExtended).taken, 5000);
    EXPECT_EQ(x, std::numeric_limits<long double>::max());
    EXPECT_EQ(ParseDouble((huge + ".5e141").c_str()), std::numeric_limits<double>::max());
    EXPECT_EQ(ParseDouble(("-" + huge + ".5e141").c_str()), -HUGE_VAL);
}

TEST(TextToNum, StoresEveryDestinationType) {
    const char* text = "-0.1";
    {
        float f = 0;
        ASSERT_EQ(TextToNum(Addr(text), Addr(&f), kNumFloat).taken, 4);
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        EXPECT_EQ(bits, 0xBDCCCCCDu);  // the nearest float is BDCCCCCC
    }
    {
        unsigned char bytes[16];
        std::memset(bytes, 0xEE, sizeof bytes);
        ASSERT_EQ(TextToNum(Addr(text), Addr(bytes), kNumExtended).taken, 4);
        long double x = 0;
        std::memcpy(&x, bytes, 10);
        EXPECT_EQ(x, -0x1.999999999999999ap-4L);  // the table's 10^-1, just above one tenth
        for (int i = 10; i < 16; ++i) EXPECT_EQ(bytes[i], 0xEE) << i;
    }
    {
        // Unaligned, and only its own eight bytes.
        unsigned char bytes[10];
        std::memset(bytes, 0xEE, sizeof bytes);
        ASSERT_EQ(TextToNum(Addr("-1.5"), Addr(bytes + 1), kNumInt64).taken, 4);
        int64_t v;
        std::memcpy(&v, bytes + 1, 8);
        EXPECT_EQ(v, -2);  // the floor
        EXPECT_EQ(bytes[0], 0xEE);
        EXPECT_EQ(bytes[9], 0xEE);
    }
    struct Row {
        const char* text;
        int32_t type;
        int k;
        uint64_t bits;
    };
    const Row rows[] = {
        {"-0.1", kNumRegisterDouble, 0, 0xBFB999999999999A},
        {"1.9", kNumRegisterInt64, 3, 1},
        {"-1.5", kNumRegisterInt64b, 7, static_cast<uint64_t>(-2)},
        {"$FFFFFFFFFFFFFFFF", kNumRegisterInt64, 5, static_cast<uint64_t>(-1)},
        {"9223372036854775807", kNumRegisterInt64, 1, 0x7FFFFFFFFFFFFFFF},
        // Out of the 64-bit range the conversion gives the integer indefinite value.
        {"9223372036854775808", kNumRegisterInt64, 1, 0x8000000000000000},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        SseRegisters[r.k] = 0x1234;
        const NumParse got = TextToNum(Addr(r.text), SseWord(r.k), r.type);
        EXPECT_GT(got.taken, 0);
        EXPECT_EQ(SseRegisters[r.k], r.bits);
    }
}

TEST(TextToNum, RefusesUnknownTypesAndDestinations) {
    double d = 5;
    struct Row {
        uintptr_t source;
        uintptr_t destination;
        int32_t type;
    };
    const Row rows[] = {
        {Addr("1"), Addr(&d), 8},
        {Addr("1"), Addr(&d), -1},
        {Addr("1"), 0, kNumDouble},
        {Addr("1"), SseWord(0), kNumDouble},
        {Addr("1"), SseWord(8), kNumRegisterDouble},
        {Addr("1"), SseWord(0) - 1, kNumRegisterInt64},
        {Addr("1"), Addr(&d), kNumRegisterDouble},
        {0, Addr(&d), kNumDouble},
        {5, Addr(&d), kNumDouble},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(TextToNum(r.source, r.destination, r.type).taken, kNumError)
            << r.destination << " " << r.type;
    }
    EXPECT_EQ(d, 5);
}

TEST(TextToNum, ReadsTheCurrentTemporaryWithinItsLength) {
    // Before any temporary there is no text.
    EXPECT_EQ(TextToNum(127, 0, kNumInt32).taken, kNumError);

    // A view of two characters of a longer text, without a terminator, as a substring leaves it.
    static char text[] = "12345";
    StrDesc& entry = TempStep(1);
    entry.text = text;
    entry.length = 2;
    NumParse got = TextToNum(127, 0, kNumInt32);
    EXPECT_EQ(got.value, 12);
    EXPECT_EQ(got.taken, 2);
    // Borrowed text has a negative length: its magnitude counts.
    entry.length = -4;
    EXPECT_EQ(TextToNum(127, 0, kNumInt32).value, 1234);
    // Reading stops at the length in the middle of a suffix's look-ahead and of an exponent.
    static char hex[] = "1bh";
    entry.text = hex;
    entry.length = 2;
    EXPECT_EQ(TextToNum(127, 0, kNumInt32).value, 1);  // "1b" then the end: binary
    static char exponent[] = "1e55";
    entry.text = exponent;
    entry.length = 2;
    EXPECT_EQ(TextToNum(127, 0, kNumInt32).taken, kNumError);

    // A committed temporary from the scratch.
    char* at = ScratchNext();
    std::memcpy(at, " (7.25)", 8);
    TempCommit(at + 7, 1);
    double d = 0;
    got = TextToNum(127, Addr(&d), kNumDouble);
    EXPECT_EQ(d, 7.25);
    EXPECT_EQ(got.taken, 7);
}

TEST(TextToNum, LeavesTheCallersFloatingPointModeAlone) {
    // A caller rounding toward zero at double precision: neither survives into the parse, and
    // both are back afterwards.
    ASSERT_EQ(std::fesetround(FE_TOWARDZERO), 0);
    uint16_t control = x87::ControlWord();
    control = static_cast<uint16_t>((control & ~0x0300) | 0x0200);  // 53-bit significand
    asm volatile("fldcw %0" : : "m"(control));
    const uint16_t controlBefore = x87::ControlWord();
    const uint32_t mxcsrBefore = x87::Mxcsr();

    const char* inputs[] = {"-0.1", "123456789012345678901234567890", "1e-5", "-2.5"};
    const uint64_t want[] = {0xBFB999999999999A, 0x45F8EE90FF6C373E, 0x3EE4F8B588E368F0,
                             0xC004000000000000};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Bits(ParseDouble(inputs[i])), want[i]) << inputs[i];
        EXPECT_EQ(x87::ControlWord(), controlBefore);
        EXPECT_EQ(x87::Mxcsr(), mxcsrBefore);
    }
    EXPECT_EQ(TextToNum(Addr("-2.5"), 0, kNumInt32).value, -3);
    EXPECT_EQ(x87::ControlWord(), controlBefore);
    EXPECT_EQ(x87::Mxcsr(), mxcsrBefore);
}

TEST(TextToNum, WholeNumbersPast63BitsIgnoreTheCallersPrecision) {
    // Under a caller at 53 bits rounding up, the plain integers from 2^63 to about 1.8 x 10^19
    // must still convert exactly, and round down where they are narrowed.
    testing_support::UnusualCallerMode caller;
    struct Row {
        const char* text;
        NumType type;
        uint64_t low;   // the extended significand, or the float's bits
        uint16_t high;  // the extended sign and exponent; 0 for a float
    };
    const Row rows[] = {
        {"9223372036854775809", kNumExtended, 0x8000000000000001, 0x403E},
        {"-9223372036854775809", kNumExtended, 0x8000000000000001, 0xC03E},
        {"18446744073709551609", kNumExtended, 0xFFFFFFFFFFFFFFF9, 0x403E},
        {"9223372036854775807", kNumExtended, 0xFFFFFFFFFFFFFFFE, 0x403D},
        {"9223373136366403583", kNumFloat, 0x5F000000, 0},   // 2^63 + 2^40 - 1: down to 2^63
        {"18446744073709551609", kNumFloat, 0x5F7FFFFF, 0},  // the float below 2^64
        {"-9223373136366403583", kNumFloat, 0xDF000001, 0},  // away from zero
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        unsigned char bytes[10] = {};
        ASSERT_GE(TextToNum(Addr(r.text), Addr(bytes), r.type).taken, 0);
        uint64_t low = 0;
        uint16_t high;
        std::memcpy(&low, bytes, r.type == kNumFloat ? 4 : 8);
        std::memcpy(&high, bytes + 8, 2);
        EXPECT_EQ(low, r.low);
        EXPECT_EQ(high, r.high);
    }
}

TEST(TextToNum, CountsPast31BitsAreRefused) {
    // The second result is count + 256 x base, a positive 32-bit number: a number of 2^31
    // digits has no count to give and is an error, never a negative count.
    struct Row {
        uint64_t length;
        int32_t taken;
    };
    const Row rows[] = {
        {uint64_t{1} << 31, kNumError},
        {(uint64_t{1} << 31) - 1024, INT32_MAX - 1023},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.length);
        if (r.taken != kNumError && testing_support::kAddressSanitizer) {
            std::cout << "the count just below the limit is left to the plain build: reading "
                         "2 GiB of digits under AddressSanitizer takes tens of seconds\n";
            continue;
        }
        testing_support::BigText text(r.length, '7');
        const NumParse got = TextToNum(Addr(text.Text()), 0, kNumInt32);
        EXPECT_EQ(got.taken, r.taken);
        if (r.taken == kNumError) {
            EXPECT_EQ(got.value, kNumError);
        }
    }
}

}  // namespace
}  // namespace corvalite
