// tests/runtime/strings/search_test.cpp
#include "runtime/strings/search.hpp"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>
#include <string>
#include <string_view>

#include "runtime/strings/temporaries.hpp"
#include "tests/support/big_text.hpp"
#include "tests/support/guarded_page.hpp"
#include "tests/support/operands.hpp"

namespace corvalite {
namespace {

using testing_support::Addr;
using testing_support::GuardedPage;
using testing_support::MakeTemp;

struct Row {
    const char* label;
    int32_t start;
    const char* text;
    const char* pattern;
    uint32_t flags;
    int32_t want;
};

void RunRows(const Row* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.label);
        const Match m = Instr(r.start, Addr(r.text), Addr(r.pattern), r.flags);
        EXPECT_EQ(m.position, r.want);
        EXPECT_EQ(InstrPos, r.want);
        EXPECT_EQ(m.at, r.want == 0 ? nullptr : r.text + r.want - 1);
    }
}

TEST(Instr, FindsForwards) {
    const Row rows[] = {
        {"one byte", 1, "Line #: Array was erased", "#", 0, 6},
        {"folded", 1, "Hello", "hELLO", kFoldCase, 1},
        {"first only folded", 1, "Hello", "hELLO", kFoldFirst, 0},
        {"first folded, rest exact", 1, "Hello", "hello", kFoldFirst, 1},
        {"exact", 1, "Hello", "hELLO", 0, 0},
        {"one character is always exact", 1, "Hello", "h", kFoldCase, 0},
        {"folding pairs TAB with )", 1, "xa\t", "A)", kFoldCase, 2},
        {"folding pairs [ with {", 1, "x{y", "[Y", kFoldCase, 2},
        {"the terminator is no folded blank", 1, "ab", "b ", kFoldCase, 0},
        {"from a start", 3, "abcabc", "ab", 0, 4},
        {"start on the match", 4, "abcabc", "ab", 0, 4},
        {"negative start is the beginning", -7, "abcabc", "bc", 0, 2},
        {"pattern longer than the text", 1, "ab", "abc", 0, 0},
        {"long pattern", 1, "xxxxabcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!",
         "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!", 0, 5},
        {"other flag bits are ignored", 1, "xaBc", "abc", kFoldCase | 0x300 | 8, 2},
        {"empty pattern finds nothing", 1, "abc", "", 0, 0},
        {"empty text", 1, "", "ab", 0, 0},
        {"start at the terminator", 4, "abc", "c", 0, 0},
        {"start beyond the end", 9, "abc", "bc", 0, 0},
        {"bytes from 128 match", 1, "\xe9t\xc9T", "\xc9t", kFoldCase, 1},
    };
    RunRows(rows, std::size(rows));
}

TEST(Instr, WholeWords) {
    const Row rows[] = {
        {"skips a part of a word", 1, "xabc abc", "abc", kWholeWord, 6},
        {"digits separate words", 1, "abc1", "abc", kWholeWord, 1},
        {"the text's start passes the left test", 1, "abc x", "abc", kWholeWord, 1},
        {"bytes from 128 are word characters", 1,
         "\xe9"
         "abc abc",
         "abc", kWholeWord, 6},
        {"underscore is a word character", 1, "abc_ abc", "abc", kWholeWord, 6},
        {"@ separates, ` does not", 1, "abc` abc@", "abc", kWholeWord, 6},
        {"not for a pattern starting with a blank", 1, "x abc", " ab", kWholeWord, 2},
        {"no whole word anywhere", 1, "xabc abcx", "abc", kWholeWord, 0},
        {"backwards", -1, "abc abcx", "abc", kWholeWord | kBackwards, 1},
        {"folded", 1, "ABCD abc", "abc", kWholeWord | kFoldCase, 6},
    };
    RunRows(rows, std::size(rows));
}

TEST(Instr, FindsBackwards) {
    const Row rows[] = {
        {"from the end", -1, "abcab", "ab", kBackwards, 4},
        {"before position 6", 6, "abcab", "ab", kBackwards, 4},
        {"before position 5", 5, "abcab", "ab", kBackwards, 1},
        {"one character from the end", -1, "a-b-c", "-", kBackwards, 4},
        {"one character before 4", 4, "a-b-c", "-", kBackwards, 2},
        {"one character, none", -1, "abc", "-", kBackwards, 0},
        {"folded", -1, "xABx", "ab", kBackwards | kFoldCase, 2},
        {"a long match may reach past the start", 4, "xabcdefg", "abcdef", kBackwards, 2},
        {"start beyond the end is cut to the text", 50, "abcab", "ab", kBackwards, 4},
        {"nothing below position 1", 2, "abcab", "ab", kBackwards, 0},
        {"from the end, the last of overlapping matches", -1, "xaaaa", "aaa", kBackwards, 3},
        {"from the end, first byte folded", -1, "xbc Abc aBc", "abc", kBackwards | kFoldFirst, 5},
        {"from the end, the last whole word is not the last match", -1, "ab abc abcd", "abc",
         kBackwards | kWholeWord, 4},
    };
    RunRows(rows, std::size(rows));
}

TEST(Instr, FindsBackwardsAcrossManyBlocks) {
    std::string text(300, '-');
    text.replace(5, 2, "ab");
    text.replace(230, 2, "ab");
    EXPECT_EQ(Instr(-1, Addr(text.c_str()), Addr("ab"), kBackwards).position, 231);
    EXPECT_EQ(Instr(0, Addr(text.c_str()), Addr("ab"), kBackwards).position, 6);
    EXPECT_EQ(Instr(0, Addr(text.c_str()), Addr("ab"), kBackwards).position, 0);
}

TEST(Instr, ListsEveryMatchInAPeriodicText) {
    // A run of "a" with a pattern of "a" holding one "b": every position but a few is a
    // candidate. Every match is listed, forwards and backwards, exact and folded.
    std::string text(3000, 'a');
    std::string pattern(200, 'a');
    pattern[66] = 'b';
    const size_t planted[] = {100, 1000, 1500, 2700};
    for (size_t at : planted) text[at + 66] = 'b';
    struct Pass {
        const char* pattern;
        uint32_t flags;
    };
    std::string folded = pattern;
    for (char& c : folded) c = char(c - 32);
    for (const Pass& pass : {Pass{pattern.c_str(), 0}, Pass{folded.c_str(), kFoldCase},
                             Pass{pattern.c_str(), kFoldFirst}}) {
        SCOPED_TRACE(pass.flags);
        int32_t position = Instr(1, Addr(text.c_str()), Addr(pass.pattern), pass.flags).position;
        for (size_t at : planted) {
            EXPECT_EQ(position, int32_t(at + 1));
            position = Instr(0, Addr(text.c_str()), Addr(pass.pattern), pass.flags).position;
        }
        EXPECT_EQ(position, 0);
        const uint32_t back = pass.flags | kBackwards;
        position = Instr(-1, Addr(text.c_str()), Addr(pass.pattern), back).position;
        for (size_t i = std::size(planted); i-- > 0;) {
            EXPECT_EQ(position, int32_t(planted[i] + 1));
            position = Instr(0, Addr(text.c_str()), Addr(pass.pattern), back).position;
        }
        EXPECT_EQ(position, 0);
    }
}

TEST(Instr, ContinuesFromTheLastMatch) {
    const char* text = "a-b-c";
    EXPECT_EQ(Instr(1, Addr(text), Addr("-"), 0).position, 2);
    EXPECT_EQ(Instr(0, Addr(text), Addr("-"), 0).position, 4);
    EXPECT_EQ(Instr(0, Addr(text), Addr("-"), 0).position, 0);
    EXPECT_EQ(Instr(0, Addr(text), Addr("-"), 0).position, 2);
    // Occurrences may overlap: the next search begins one character after the last match.
    const char* runs = "aaaa";
    EXPECT_EQ(Instr(1, Addr(runs), Addr("aa"), 0).position, 1);
    EXPECT_EQ(Instr(0, Addr(runs), Addr("aa"), 0).position, 2);
    EXPECT_EQ(Instr(0, Addr(runs), Addr("aa"), 0).position, 3);
    EXPECT_EQ(Instr(0, Addr(runs), Addr("aa"), 0).position, 0);
    // After a failure a backward continuation finds nothing (e is 1), a forward one starts over.
    EXPECT_EQ(Instr(0, Addr(text), Addr("-"), kBackwards).position, 0);
    EXPECT_EQ(Instr(0, Addr(text), Addr("-"), 0).position, 2);
    // Backwards, 0 continues before the last match.
    EXPECT_EQ(Instr(-1, Addr("abcab"), Addr("ab"), kBackwards).position, 4);
    EXPECT_EQ(Instr(0, Addr("abcab"), Addr("ab"), kBackwards).position, 1);
    EXPECT_EQ(Instr(0, Addr("abcab"), Addr("ab"), kBackwards).position, 0);
}

TEST(Instr, ContinuesOnAnotherTextWithoutReadingPastIt) {
    GuardedPage page;
    Instr(1, Addr("0123456789abcdef"), Addr("ef"), 0);
    ASSERT_EQ(InstrPos, 15);
    // The next text is shorter than the last match's position and ends at the page end.
    const char* shorter = page.PlaceAtEnd("xyzef");
    EXPECT_EQ(Instr(0, Addr(shorter), Addr("ef"), 0).position, 0);
    Instr(1, Addr("0123456789abcdef"), Addr("ef"), 0);
    EXPECT_EQ(Instr(0, Addr(shorter), Addr("ef"), kBackwards).position, 4);
}

TEST(Instr, AStartPastOneMeasuresATextThatChangedAtTheSameAddress) {
    char text[] = "0123456789abcdefyz";
    EXPECT_EQ(Instr(1, Addr(text), Addr("yz"), 0).position, 17);
    // The same address now holds a shorter text: a start beyond its end finds nothing, although
    // the old text had a match there.
    text[4] = '\0';
    EXPECT_EQ(Instr(10, Addr(text), Addr("yz"), 0).position, 0);
    EXPECT_EQ(Instr(10, Addr(text), Addr("yz"), kBackwards).position, 0);
    EXPECT_EQ(Instr(4, Addr(text), Addr("23"), kBackwards).position, 0);
    // A caller that vouches for the length continues without measuring again.
    text[4] = '4';
    EXPECT_EQ(InstrKnownLength(10, text, 18, "yz", 0).position, 17);

    // So with 16-bit texts: what the first search saw is no measure of the shorter text.
    char16_t wide[] = u"0123456789abcdefyz";
    EXPECT_EQ(Instr(1, Addr(wide), Addr(u"yz"), kWide).position, 17);
    wide[4] = u'\0';
    EXPECT_EQ(Instr(10, Addr(wide), Addr(u"yz"), kWide).position, 0);
}

TEST(Instr, AContinuationTrustsOnlyWhatWasLearntOfTheCurrentText) {
    // A text crosses into a second page and is measured whole by a backward search from its end.
    GuardedPage page(2);
    const size_t half = page.Size() / 2;
    char* text = page.Begin() + half - 191;
    std::memset(text, '-', 400);
    text[400] = '\0';
    EXPECT_EQ(Instr(-1, Addr(text), Addr("zz"), kBackwards).position, 0);
    // The same address now holds a shorter text that ends at the first page's end, and the second
    // page is gone. A search from a start measures it afresh; the continuation after it must
    // not take the old text's length for the new one's.
    text[190] = '\0';
    std::memcpy(text + 180, "ab", 2);
    ASSERT_EQ(mprotect(page.Begin() + half, half, PROT_NONE), 0);
    EXPECT_EQ(Instr(100, Addr(text), Addr("ab"), 0).position, 181);
    const std::string longPattern(70, 'x');
    EXPECT_EQ(Instr(0, Addr(text), Addr(longPattern.c_str()), kBackwards).position, 0);
}

TEST(Instr, NeverReadsPastTheTerminator) {
    GuardedPage page;
    const std::string body = "abcabcABC";
    const char* text = page.PlaceAtEnd(body);
    const char* patterns[] = {"c", "ab", "abc", "cABC", "bcABC!"};
    const uint32_t flagSets[] = {0,          kFoldCase,  kFoldFirst,
                                 kWholeWord, kBackwards, kBackwards | kFoldCase | kWholeWord};
    for (int32_t start = -1; start <= int32_t(body.size()) + 1000; start += start < 20 ? 1 : 97) {
        for (const char* pattern : patterns) {
            for (uint32_t flags : flagSets) {
                SCOPED_TRACE(std::to_string(start) + " " + pattern + " " + std::to_string(flags));
                const Match m = Instr(start, Addr(text), Addr(pattern), flags);
                if (m.position != 0) {
                    EXPECT_LE(m.position + std::strlen(pattern) - 1, body.size());
                }
            }
        }
    }
}

TEST(Instr, BackwardsInATextPast31Bits) {
    // Positions are 32-bit. From the end of a longer text the search must start at the last
    // reportable position, not give up on the matches beyond it and miss the ones below.
    constexpr uint64_t kLast = INT32_MAX - 1;  // the offset of position INT32_MAX
    testing_support::BigText text(kLast + 4096, 'x');
    text.Put(kLast - 1000, "ab");
    text.Put(kLast, "aab");                // "aa" at INT32_MAX, and at INT32_MAX + 1
    text.Put(kLast + 2000, "aab x ab c");  // beyond every position
    struct BigRow {
        const char* label;
        const char* pattern;
        uint32_t flags;
        int32_t want;
    };
    const BigRow rows[] = {
        {"a match ending past the last position", "aa", kBackwards, INT32_MAX},
        {"one character", "a", kBackwards, INT32_MAX},
        {"only below", "ab", kBackwards, INT32_MAX - 1000},
        {"whole words only below", "ab", kBackwards | kWholeWord, 0},
        {"folded", "AA", kBackwards | kFoldCase, INT32_MAX},
    };
    for (const BigRow& r : rows) {
        SCOPED_TRACE(r.label);
        const Match got = Instr(-1, Addr(text.Text()), Addr(r.pattern), r.flags);
        EXPECT_EQ(got.position, r.want);
        EXPECT_EQ(got.at, r.want != 0 ? text.Text() + (r.want - 1) : nullptr);
    }
}

TEST(Instr, TemporaryOperands) {
    MakeTemp("xxabc");
    const int32_t textEntry = TempIndex;
    MakeTemp("abc");
    const Match both = Instr(1, 127, 127, 0);
    EXPECT_EQ(both.position, 3);
    // The text's temporary is current again.
    EXPECT_EQ(TempIndex, textEntry);
    EXPECT_EQ(both.at, TempRing[textEntry].text + 2);

    // One temporary operand is the current one, as text or as pattern.
    EXPECT_EQ(Instr(1, 127, Addr("bc"), 0).position, 4);
    MakeTemp("c");
    EXPECT_EQ(Instr(-1, Addr("abcabc"), 127, kBackwards).position, 6);

    // A temporary is searched up to its first zero byte, not by its length.
    MakeTemp("ab");
    TempRing[TempIndex].length = 1;
    EXPECT_EQ(Instr(1, 127, Addr("b"), 0).position, 2);
}

TEST(Instr, EmptyTemporaryIsAnEmptyText) {
    // Before any temporary has been made the current one has no text.
    EXPECT_EQ(Instr(1, 127, Addr("a"), 0).position, 0);
    EXPECT_EQ(Instr(1, Addr("abc"), 127, 0).position, 0);
}

struct WideRow {
    const char* label;
    int32_t start;
    const char16_t* text;
    const char16_t* pattern;
    uint32_t flags;
    int32_t want;
};

TEST(Instr, FindsIn16BitTexts) {
    const WideRow rows[] = {
        {"folded", 1, u"xab", u"AB", kWide | kFoldCase, 2},
        {"exact", 1, u"xab", u"AB", kWide, 0},
        {"exact match", 1, u"xAB", u"AB", kWide, 2},
        {"one character", 1, u"xyz", u"z", kWide, 3},
        {"beyond Latin", 1, u"x\u03c3\u03b1\u00e4", u"\u03a3\u0391\u00c4", kWide | kFoldCase, 2},
        {"backward and word flags play no part", 1, u"abcab", u"ab",
         kWide | kBackwards | kWholeWord, 1},
        {"flag 2 plays no part", 1, u"xAb", u"ab", kWide | kFoldFirst, 0},
        {"from a start", 3, u"abcabc", u"ab", kWide, 4},
        {"start beyond the end", 40, u"abcabc", u"ab", kWide, 0},
        {"empty pattern", 1, u"abc", u"", kWide, 0},
        {"first character of either form", 1, u"xAb", u"ab", kWide | kFoldCase, 2},
    };
    for (const WideRow& r : rows) {
        SCOPED_TRACE(r.label);
        const Match m = Instr(r.start, Addr(r.text), Addr(r.pattern), r.flags);
        EXPECT_EQ(m.position, r.want);
        EXPECT_EQ(InstrPos, r.want);
        EXPECT_EQ(reinterpret_cast<const char16_t*>(m.at),
                  r.want == 0 ? nullptr : r.text + r.want - 1);
    }
    const char16_t* text = u"a-b-c";
    EXPECT_EQ(Instr(1, Addr(text), Addr(u"-"), kWide).position, 2);
    EXPECT_EQ(Instr(0, Addr(text), Addr(u"-"), kWide).position, 4);
    EXPECT_EQ(Instr(0, Addr(text), Addr(u"-"), kWide).position, 0);
}

TEST(Instr, Wide16BitAtOddAddressesAndPageEnd) {
    GuardedPage page;
    // "xAB" as 16-bit units at an odd address, its terminator the page's last two bytes.
    const char16_t units[] = u"xAB";
    char* text = page.End() - sizeof units;
    std::memcpy(text, units, sizeof units);
    alignas(2) char patternBytes[8] = {};
    const char16_t pattern[] = u"ab";
    std::memcpy(patternBytes + 1, pattern, sizeof pattern);
    for (int32_t start : {-1, 1, 2, 3, 4, 5, 11}) {
        const Match m = Instr(start, Addr(text), Addr(patternBytes + 1), kWide | kFoldCase);
        EXPECT_EQ(m.position, start <= 2 ? 2 : 0) << start;
    }
    char* odd = page.End() - sizeof units - 1;
    std::memmove(odd, text, sizeof units);
    EXPECT_EQ(Instr(1, Addr(odd), Addr(patternBytes + 1), kWide | kFoldCase).position, 2);
}

TEST(Instr, Wide16BitPatternsBeyondTheWorkArea) {
    // Past the 3,200-unit work buffers the forms get a heap block: the search still runs.
    for (size_t length : {3199u, 3200u, 5000u}) {
        std::u16string pattern(length, u'q');
        pattern.back() = u'Z';
        std::u16string text = u"xx" + std::u16string(length, u'Q') + u"z";
        const Match m = Instr(1, Addr(text.c_str()), Addr(pattern.c_str()), kWide | kFoldCase);
        EXPECT_EQ(m.position, 4) << length;
        EXPECT_EQ(Instr(1, Addr(text.c_str()), Addr(pattern.c_str()), kWide).position, 0);
    }
}

}  // namespace
}  // namespace corvalite
