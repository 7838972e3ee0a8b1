// tests/runtime/strings/substrings_test.cpp
#include "runtime/strings/substrings.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "runtime/core/heap.hpp"
#include "runtime/core/start.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/guarded_page.hpp"
#include "tests/support/operands.hpp"

namespace corvalite {
namespace {

using testing_support::Addr;
using testing_support::GuardedPage;
using testing_support::MakeTemp;

std::string_view View(const StrDesc& d) {
    return {d.text, Magnitude(d.length)};
}

struct MidRow {
    int32_t count;
    int32_t position;
    const char* want;
};

// Hello: middle parts, right-hand parts and the empty cases, each cut to the source.
const MidRow kMidRows[] = {
    {3, 2, "ell"},
    {10, 2, "ello"},
    {-1, 2, "ello"},
    {2, 6, ""},
    {2, 5, "o"},
    {2, -1, "lo"},
    {9, -3, "Hello"},
    {-2, -7, "Hello"},
    {0, 2, ""},
    {2, 0, ""},
    {5, 1, "Hello"},
    {1, 1, "H"},
    {5, -1, "Hello"},
    {-5, 9, ""},
    {INT32_MAX, INT32_MAX, ""},
    {INT32_MAX, 3, "llo"},
};

TEST(MidStr, CutsAnAddressedText) {
    const char* hello = "Hello";
    for (const MidRow& r : kMidRows) {
        SCOPED_TRACE(std::to_string(r.count) + "," + std::to_string(r.position));
        const StrDesc d = MidStr(Addr(hello), r.count, r.position);
        EXPECT_EQ(View(d), r.want);
        EXPECT_GE(d.text, hello);  // a view into the source
        EXPECT_LE(d.text + d.length, hello + 5);
        EXPECT_EQ(TempRing[TempIndex].text, d.text);
    }
}

TEST(MidStr, CutsTheCurrentTemporaryInPlace) {
    for (const MidRow& r : kMidRows) {
        SCOPED_TRACE(std::to_string(r.count) + "," + std::to_string(r.position));
        MakeTemp("Hello");
        const int32_t index = TempIndex;
        const char* source = TempRing[index].text;
        const StrDesc d = MidStr(127, r.count, r.position);
        EXPECT_EQ(TempIndex, index);  // overwritten, not stepped
        EXPECT_EQ(View(TempRing[index]), r.want);
        EXPECT_TRUE(d.length == 0 || d.text >= source);
    }
    // A borrowed text (negative length) is cut by its magnitude.
    MakeTemp("Hello world");
    TempRing[TempIndex].length = -5;
    EXPECT_EQ(View(MidStr(127, 3, -1)), "llo");
}

TEST(MidStr, ReadsNoFurtherThanTheMiddlePartNeeds) {
    // The source has no terminator before the guard page: a middle part inside it must not
    // measure the whole text.
    GuardedPage page;
    char* end = page.End();
    std::memset(end - 10, 'x', 10);
    std::memcpy(end - 10, "abcdef", 6);
    EXPECT_EQ(View(MidStr(Addr(end - 10), 3, 2)), "bcd");
    EXPECT_EQ(View(MidStr(Addr(end - 10), 10, 1)), "abcdefxxxx");
}

TEST(MidStr, ConstantsAndSteps) {
    const StrDesc tab = MidStr(2, 1, 1);  // starts the runtime
    EXPECT_EQ(View(tab), "\t");
    EXPECT_EQ(TempIndex, 1);
    EXPECT_EQ(View(MidStr(1, 1, 2)), "\n");
    EXPECT_EQ(TempIndex, 2);
    // Codes past the eight constants read as the empty text.
    EXPECT_EQ(MidStr(50, 3, 1).length, 0);
    // Two parts of one source that begin at the same place share one entry.
    const char* text = "abcdef";
    MidStr(Addr(text), 2, 3);
    const int32_t index = TempIndex;
    EXPECT_EQ(View(MidStr(Addr(text), 4, 3)), "cdef");
    EXPECT_EQ(TempIndex, index);
    // The empty constant (no text) steps forward rather than overwriting the current entry.
    MidStr(0, 3, 1);
    EXPECT_EQ(TempIndex, index + 1);
    EXPECT_EQ(View(TempRing[index]), "cdef");
}

struct TrimRow {
    const char* text;
    uint32_t flags;
    const char* want;
};

TEST(TrimStr, DropsBlanksFromTheEnds) {
    const TrimRow rows[] = {
        {"  ab  ", 3, "ab"},
        {"  ab  ", 1, "ab  "},
        {"  ab  ", 2, "  ab"},
        {" x ", 3, "x"},
        {" \t\r\n ", 3, ""},
        {"\x80\xff \xe9", 3, ""},
        {"\xe9"
         "a\x01",
         3, "a"},
        {"  ab  ", 0, "  ab  "},
        {"", 3, ""},
        {"a b", 3, "a b"},
    };
    for (const TrimRow& r : rows) {
        SCOPED_TRACE(r.text);
        char* result = TrimStr(r.text, r.flags);
        EXPECT_STREQ(result, r.want);
        EXPECT_EQ(TempRing[TempIndex].text, result);
        EXPECT_EQ(TempRing[TempIndex].length, int32_t(std::strlen(r.want)));
        EXPECT_GE(result, Scratch);
        EXPECT_LT(result, Scratch + kScratchSize);
    }
}

TEST(TrimStr, TrimsTheTextAtTheFreePosition) {
    char* next = ScratchNext();
    std::strcpy(next, "   left and right \t");
    char* result = TrimStr(nullptr, 3);
    EXPECT_EQ(result, next);
    EXPECT_STREQ(result, "left and right");
}

TEST(TrimStr, TextLongerThanTheScratchRoomGoesToThePinnedCopy) {
    std::string text = "  " + std::string(700000, 'y') + "z  ";
    char* result = TrimStr(text.c_str(), 3);
    ASSERT_EQ(std::strlen(result), 700001u);
    EXPECT_EQ(result[700000], 'z');
    EXPECT_EQ(TempRing[TempIndex].text, result);
    EXPECT_EQ(TempRing[TempIndex].length, 700001);
    bool registered = false;
    for (int i = 0; i < kStringSlotCount; ++i) registered |= StringSlots[i] == result;
    EXPECT_TRUE(registered);
    // The room depends on the free position: a text that fits the scratch's start does not fit
    // behind a first copy of itself.
    std::string medium(400000, 'm');
    char* inScratch = TrimStr(medium.c_str(), 3);
    EXPECT_TRUE(inScratch >= Scratch && inScratch < Scratch + kScratchSize);
    char* pinned = TrimStr(medium.c_str(), 3);
    EXPECT_FALSE(pinned >= Scratch && pinned < Scratch + kScratchSize);
    EXPECT_STREQ(pinned, medium.c_str());
    EXPECT_STREQ(inScratch, medium.c_str());
}

}  // namespace
}  // namespace corvalite
