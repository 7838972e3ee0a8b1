// tests/runtime/strings/case_test.cpp
#include "runtime/strings/case.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "runtime/core/heap.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {
namespace {

// Compares pointers, not text, against each of the kStringSlotCount entries of StringSlots, so it
// only finds the exact block a call returned.
bool IsRegistered(const char* block) {
    for (int i = 0; i < kStringSlotCount; ++i) {
        if (StringSlots[i] == block) return true;
    }
    return false;
}

TEST(UpperLowerStr, ConvertsByTheCodePageIntoARegisteredString) {
    struct Row {
        const char* text;
        int32_t upper;
        const char* want;
    };
    const Row rows[] = {
        {"abc1", 1, "ABC1"},
        {"ABC1", 0, "abc1"},
        {"", 0, ""},
        {"\xe9t\xe9 \x9a\xff", 1, "\xc9T\xc9 \x8a\x9f"},  // accented, s caron, y diaeresis
        {"\xc9T\xd7\x8c", 0, "\xe9t\xd7\x9c"},            // the multiplication sign stays
        {"[x]", 1, "[X]"},
    };
    // Each conversion must hand back a fresh block rather than its input, keep that block in a
    // string slot, and also make it the current temporary, whose length equals strlen of the
    // expected text.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        char* block = UpperLowerStr(r.text, r.upper);
        EXPECT_STREQ(block, r.want);
        EXPECT_NE(block, r.text);
        EXPECT_TRUE(IsRegistered(block));
        EXPECT_EQ(TempRing[TempIndex].text, block);
        EXPECT_EQ(TempRing[TempIndex].length, int32_t(std::strlen(r.want)));
    }
    EXPECT_STREQ(UpperStr("mixed Case"), "MIXED CASE");
    EXPECT_STREQ(LowerStr("mixed Case"), "mixed case");
}

TEST(UpperLowerStr, EveryConversionKeepsASlot) {
    // Calls kStringSlotCount + 1 times, one more than there are slots, so the last call must exit
    // with code 248.
    EXPECT_EXIT(
        {
            for (int i = 0; i <= kStringSlotCount; ++i) UpperStr("x");
        },
        testing::ExitedWithCode(256 - 8), "Too many strings: increase CvHeapStrings");
}

TEST(CopyText, CopiesCountsAndWholeTexts) {
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    // A count of -1 copies through the terminator: "ab" writes three bytes and returns buffer + 3.
    EXPECT_EQ(CopyText(buffer, "ab", -1), buffer + 3);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(CopyText(buffer, "zz", 0), buffer);
    EXPECT_EQ(buffer[0], 'a');
    // A count of 7 copies exactly seven bytes with no terminator, so buffer[7] keeps its '#'.
    EXPECT_EQ(CopyText(buffer, "hello world", 7), buffer + 7);
    EXPECT_EQ(std::memcmp(buffer, "hello w#", 8), 0);
    // Overlapping, the destination before the source.
    char overlap[] = "0123456789";
    EXPECT_EQ(CopyText(overlap, overlap + 1, -1), overlap + 10);
    EXPECT_STREQ(overlap, "123456789");
}

}  // namespace
}  // namespace corvalite
