// tests/runtime/numbers/parse_digits_test.cpp: the eight-digit reading against a character at a
// time.
#include "runtime/numbers/parse_digits.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "runtime/numbers/format.hpp"
#include "runtime/numbers/parse.hpp"
#include "tests/support/guarded_page.hpp"
#include "tests/support/number_twins.hpp"
#include "tests/support/operands.hpp"

namespace corvalite {
namespace {

using parse::EightDigitsValue;
using parse::NonDigitBytes;
using parse::TextToNumScalar;
using testing_support::Addr;
using testing_support::GuardedPage;

uint64_t Word(const unsigned char (&bytes)[8]) {
    uint64_t w;
    std::memcpy(&w, bytes, 8);
    return w;
}

TEST(EightDigits, FirstNonDigitAndValueMatchAByteAtATimeReading) {
    // Bytes at the digits' borders, and those from FA up whose addition carries into the next.
    const unsigned char alphabet[] = {'0', '1', '5',         '9',      '/',  ':',  0,    ' ',
                                      '.', 'e', 0x39 + 0x40, 0x30 - 6, 0xFA, 0xFF, 0x36, 0x3F};
    std::mt19937_64 random(8);
    for (int i = 0; i < 200000; ++i) {
        unsigned char bytes[8];
        // Mostly digits, so that every count from 0 to 8 comes often.
        for (unsigned char& b : bytes) {
            b = random() % 3 ? static_cast<unsigned char>('0' + random() % 10)
                             : alphabet[random() % sizeof alphabet];
        }
        int digits = 0;
        uint32_t value = 0;
        while (digits < 8 && bytes[digits] >= '0' && bytes[digits] <= '9') {
            value = value * 10 + (bytes[digits] - '0');
            ++digits;
        }
        const uint64_t w = Word(bytes);
        const uint64_t nonDigits = NonDigitBytes(w);
        // The lowest marked byte is the first that is no digit; none is marked for eight.
        ASSERT_EQ(nonDigits == 0 ? 8 : std::countr_zero(nonDigits) / 8, digits) << std::hex << w;
        if (digits == 8) {
            ASSERT_EQ(EightDigitsValue(w), value) << std::hex << w;
        }
    }
}

// Texts of the shapes TextToNum reads, and some it refuses, with digit runs of every length
// around the eight-digit steps.
std::vector<std::string> Texts() {
    std::mt19937_64 random(11);
    auto digits = [&](int n) {
        std::string s;
        for (int k = 0; k < n; ++k) s += static_cast<char>('0' + random() % 10);
        return s;
    };
    std::vector<std::string> texts = {
        "9223372036854775807",
        "-9223372036854775808",
        "9223372036854775808",
        "18446744073709551615",
        "18446744073709551616",
        "99999999999999999999",
        "2147483647",
        "-2147483648",
        "4294967296",
        "00000000",
        "000000000000000001",
        "12345678",
        "123456781234567812345678",
        "1.23456789e-10",
        "0.00000001",
    };
    const char* const ends[] = {"", " ", ")", "\t", "d", "x", "h", "e", "e5", ",5", "b", "z"};
    for (int i = 0; i < 3000; ++i) {
        std::string t;
        if (i % 7 == 0) t += "  ";
        if (i % 11 == 0) t += "(";
        if (i % 3 == 0) t += random() % 2 ? "-" : "+";
        if (i % 5 == 0) t += std::string(random() % 10, '0');
        t += digits(1 + static_cast<int>(random() % 26));
        if (i % 9 == 0) t += "," + digits(3);
        if (i % 2 == 0) t += "." + digits(static_cast<int>(random() % 20));
        if (i % 4 == 1) t += std::string("e") + (random() % 2 ? "-" : "") + digits(1 + i % 3);
        t += ends[random() % (sizeof ends / sizeof *ends)];
        if (i % 11 == 0) t += ")";
        texts.push_back(t);
    }
    return texts;
}

// Both readings of text at `at`, into every type; results and stored bytes must agree.
void ExpectSameAsScalar(const char* at) {
    ASSERT_EQ(testing_support::FirstTypeReadDifferently(at), -1) << "the type read differently";
}

TEST(TextToNum, EightDigitReadingMatchesTheScalarTwin) {
    for (const std::string& text : Texts()) {
        SCOPED_TRACE(text);
        ExpectSameAsScalar(text.c_str());
        // As the current temporary, counted and read within its length.
        testing_support::MakeTemp(text);
        const NumParse counted = TextToNum(127, 0, kNumInt32);
        const NumParse scalar = TextToNumScalar(text.c_str(), 0, kNumInt32);
        ASSERT_EQ(counted.value, scalar.value);
        ASSERT_EQ(counted.taken, scalar.taken);
    }
}

TEST(TextToNum, EightDigitReadingStopsShortOfAnUnmappedPage) {
    // The text ends at every distance from the page's end, so that the eight bytes after each
    // position would cross into the unreadable page at every point.
    const GuardedPage page;
    for (const std::string& text : Texts()) {
        SCOPED_TRACE(text);
        for (size_t gap = 0; gap <= 9; ++gap) {
            char* at = page.PlaceAtEnd(text) - gap;
            std::memmove(at, at + gap, text.size() + 1);
            ExpectSameAsScalar(at);
        }
    }
}

}  // namespace
}  // namespace corvalite
