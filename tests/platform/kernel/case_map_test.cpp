/*
 * Checks the case mapping of the kernel layer: CharUpperBuffA and CharLowerBuffA over code page
 * 1252 bytes, and LCMapStringW with simple one-unit Unicode mappings. It also checks
 * LCMapStringW's length rules and the error each bad call leaves behind. Table tests name each row
 * with SCOPED_TRACE. The failure table clears the last error first, so the code read back can only
 * come from that call.
 */
#include "platform/kernel/case_map.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/kernel/error.hpp"

namespace {

using namespace win;

// Each pair goes up and back down in the same char, so both directions are checked on the same
// byte.
TEST(CharCaseBuff, CodePage1252Pairs) {
    const struct {
        const char* label;
        unsigned char lower;
        unsigned char upper;
    } pairs[] = {
        {"a", 'a', 'A'},         {"z", 'z', 'Z'},         {"a grave", 0xE0, 0xC0},
        {"e acute", 0xE9, 0xC9}, {"thorn", 0xFE, 0xDE},   {"s caron", 0x9A, 0x8A},
        {"oe", 0x9C, 0x8C},      {"z caron", 0x9E, 0x8E}, {"y diaeresis", 0xFF, 0x9F},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.label);
        char c = static_cast<char>(p.lower);
        EXPECT_EQ(CharUpperBuffA(&c, 1), 1u);
        EXPECT_EQ(static_cast<unsigned char>(c), p.upper);
        EXPECT_EQ(CharLowerBuffA(&c, 1), 1u);
        EXPECT_EQ(static_cast<unsigned char>(c), p.lower);
    }
    // Characters without a partner in the page stay as they are, both ways.
    const unsigned char unchanged[] = {'1', '@', '[', 0x83, 0xB5, 0xD7, 0xDF, 0xF7, 0xAA, 0x00};
    for (unsigned char u : unchanged) {
        SCOPED_TRACE(static_cast<int>(u));
        char c = static_cast<char>(u);
        CharUpperBuffA(&c, 1);
        EXPECT_EQ(static_cast<unsigned char>(c), u);
        CharLowerBuffA(&c, 1);
        EXPECT_EQ(static_cast<unsigned char>(c), u);
    }
}

// Length 4 covers 'a', 'b', the zero and 'c'. All four are converted, the zero does not stop the
// loop, and the fifth byte 'd' stays lower case; the return value is the length, 4.
TEST(CharCaseBuff, ConvertsExactlyLengthBytesPastZeros) {
    char text[] = "ab\0cd";
    EXPECT_EQ(CharUpperBuffA(text, 4), 4u);
    EXPECT_EQ(std::string(text, 5), std::string("AB\0Cd", 5));
}

// Maps text into an output buffer of the same length and expects the call to report exactly that
// many units, so any row whose mapping would change the length fails here.
std::u16string Map(DWORD flags, const std::u16string& text) {
    std::u16string out(text.size(), u'\0');
    int n = LCMapStringW(LOCALE_USER_DEFAULT, flags, text.data(), static_cast<int>(text.size()),
                         out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(n, static_cast<int>(text.size()));
    return out;
}

TEST(LCMapString, UnicodeSimpleCaseMapping) {
    const struct {
        const char* label;
        std::u16string lower;
        std::u16string upper;
    } rows[] = {
        {"ascii", u"hello, world 1", u"HELLO, WORLD 1"},
        {"latin-1", u"\u00e9l\u00e8ve \u00fe", u"\u00c9L\u00c8VE \u00de"},
        {"latin extended-a", u"\u0161\u0153\u017e\u0142", u"\u0160\u0152\u017d\u0141"},
        {"greek", u"\u03b1\u03b2\u03b3\u03c9", u"\u0391\u0392\u0393\u03a9"},
        {"cyrillic", u"\u0436\u0451\u044f", u"\u0416\u0401\u042f"},
        {"armenian", u"\u0561\u0562", u"\u0531\u0532"},
        {"latin extended additional", u"\u1e01\u1ef3", u"\u1e00\u1ef2"},
        {"fullwidth", u"\uff41\uff5a", u"\uff21\uff3a"},
    };
    // Adding this flag to LCMAP_UPPERCASE must give the same result as the plain call for every
    // row.
    constexpr DWORD kLinguistic = 0x01000000;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(Map(LCMAP_UPPERCASE, r.lower), r.upper);
        EXPECT_EQ(Map(LCMAP_LOWERCASE, r.upper), r.lower);
        EXPECT_EQ(Map(LCMAP_UPPERCASE | kLinguistic, r.lower), r.upper);
    }
    // One-way mappings: several small letters share one capital.
    EXPECT_EQ(Map(LCMAP_UPPERCASE, u"\u00b5\u00ff\u03c2\u0131"), u"\u039c\u0178\u03a3I");
    EXPECT_EQ(Map(LCMAP_UPPERCASE, u"\u00df"), u"\u00df");  // no one-unit capital
    // Surrogates are left alone, paired or not.
    const std::u16string surrogates = u"\U00010428x\xd801";
    EXPECT_EQ(Map(LCMAP_UPPERCASE, surrogates), std::u16string(u"\U00010428X\xd801"));
}

TEST(LCMapString, LengthsAndErrors) {
    const char16_t* text = u"abc";
    char16_t out[8];
    // A source length of -1 reads up to the terminator and counts it, so "abc" gives 4. A null
    // output with length 0 only asks for that count.
    EXPECT_EQ(LCMapStringW(0x400, LCMAP_UPPERCASE, text, -1, nullptr, 0), 4);  // with terminator
    EXPECT_EQ(LCMapStringW(0x400, LCMAP_UPPERCASE, text, -1, out, 8), 4);
    EXPECT_EQ(std::u16string(out), u"ABC");
    char16_t inPlace[] = u"xyz";
    // Source and destination may be the same buffer.
    EXPECT_EQ(LCMapStringW(0x400, LCMAP_UPPERCASE, inPlace, 3, inPlace, 3), 3);
    EXPECT_EQ(std::u16string(inPlace), u"XYZ");

    const struct {
        const char* label;
        DWORD flags;
        const char16_t* source;
        int sourceLength;
        int destLength;
        DWORD error;
    } failures[] = {
        {"too small", LCMAP_UPPERCASE, text, -1, 3, ERROR_INSUFFICIENT_BUFFER},
        {"both cases", LCMAP_UPPERCASE | LCMAP_LOWERCASE, text, 3, 8, ERROR_INVALID_FLAGS},
        {"no case", 0, text, 3, 8, ERROR_INVALID_FLAGS},
        {"null source", LCMAP_UPPERCASE, nullptr, 3, 8, ERROR_INVALID_PARAMETER},
        {"empty source", LCMAP_UPPERCASE, text, 0, 8, ERROR_INVALID_PARAMETER},
        {"negative length", LCMAP_UPPERCASE, text, -2, 8, ERROR_INVALID_PARAMETER},
    };
    // Every failing call returns 0. Destination length 3 is too small for the 4 units that a
    // source length of -1 implies for "abc".
    for (const auto& f : failures) {
        SCOPED_TRACE(f.label);
        SetLastError(0);
        EXPECT_EQ(LCMapStringW(0x400, f.flags, f.source, f.sourceLength, out, f.destLength), 0);
        EXPECT_EQ(GetLastError(), f.error);
    }
}

}  // namespace
