// The scratch buffer, the ring of temporaries and pinned copies.
#include "runtime/strings/temporaries.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kernel/seams.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/core/start.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace corvalite {
namespace {

// Writes text at the free position and commits it the way a producer does.
Committed Produce(const std::string& text) {
    // TempCommit gets the address of the terminator, so the new entry's length is that address
    // minus the free position: 5 for "hello".
    char* at = ScratchNext();
    std::memcpy(at, text.c_str(), text.size() + 1);
    return TempCommit(at + text.size(), 1);
}

// Pinned copies are expected in StringSlots; a scan of all kStringSlotCount slots tells whether a
// block is still held.
bool Registered(const void* block) {
    for (int i = 0; i < kStringSlotCount; ++i) {
        if (StringSlots[i] == block) return true;
    }
    return false;
}

TEST(Temporaries, BeforeAnyTemporaryTheCurrentOneIsEmpty) {
    EXPECT_EQ(TempIndex, 0);
    const StrDesc& current = TempStep(0);
    EXPECT_EQ(current.text, nullptr);
    EXPECT_EQ(current.length, 0);
    EXPECT_EQ(TempIndex, 0);
    EXPECT_EQ(ConstStrings[1].length, 2) << "the first step starts the runtime";
}

TEST(Temporaries, FirstUseStartsTheScratchAndTheRing) {
    EXPECT_EQ(ScratchNext(), Scratch);
    const Committed made = Produce("hello");
    EXPECT_EQ(TempIndex, 1);
    EXPECT_EQ(made.text, Scratch);
    EXPECT_EQ(made.entry, &TempRing[1]);
    EXPECT_EQ(made.entry->length, 5);
    // The free position moves to the terminator's successor, rounded up to a multiple of 4:
    // "hello" fills bytes 0 to 5, so the next text starts at 8.
    EXPECT_EQ(ScratchNext(), Scratch + 8);
}

TEST(TempCommit, MovesTheFreePositionPastTheTerminator) {
    struct Row {
        size_t start;
        size_t end;
        size_t next;
    } const rows[] = {
        {0, 0, 4},           {0, 8, 12},     {0, 11, 12},    {4, 7, 8},
        {0, 479995, 479996}, {0, 479996, 0}, {0, 479999, 0}, {100, 639899, 0},
    };
    // Each row gives the free position before, the terminator's offset and the free position
    // after: end 8 gives 9, rounded to 12, while end 479996 gives 480000, which the row expects to
    // wrap to 0.
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.start << ".." << r.end);
        // Bring the free position to r.start: commit a text that ends just before it.
        TempCommit(Scratch + kScratchWrap - 1, 1);
        // A commit ending at start - 1 leaves the free position at start because both non-zero
        // starts are multiples of 4.
        if (r.start != 0) TempCommit(Scratch + r.start - 1, 1);
        ASSERT_EQ(ScratchNext(), Scratch + r.start);
        const Committed made = TempCommit(Scratch + r.end, 1);
        EXPECT_EQ(made.text, Scratch + r.start);
        EXPECT_EQ(made.entry->length, static_cast<int32_t>(r.end - r.start));
        EXPECT_EQ(ScratchNext(), Scratch + r.next);
    }
}

TEST(TempStep, WrapsAroundFifteenEntries) {
    struct Row {
        int32_t from;
        intptr_t request;
        int32_t to;
    } const rows[] = {
        {0, 1, 1},   {1, 1, 2},   {14, 1, 15}, {15, 1, 1}, {15, 12345, 1},
        {1, -1, 15}, {0, -1, 15}, {2, -1, 1},  {7, 0, 7},
    };
    TempStep(0);  // started, so the rows below run without the start
    for (const Row& r : rows) {
        // Clearing the text keeps any request from matching it, so rows test plain stepping: any
        // positive request goes forward one, any negative one back one, 0 stays, and 15 and 1 are
        // neighbours.
        TempIndex = r.from;
        TempRing[r.from].text = nullptr;
        TempStep(r.request);
        EXPECT_EQ(TempIndex, r.to) << r.from << " with " << r.request;
    }
}

TEST(TempStep, ARequestEqualToTheCurrentTextReplacesThatTemporary) {
    static char source[] = "abcdef";
    StrDesc& first = TempStep(1);
    first = {source, 2};
    const int32_t index = TempIndex;
    // Passing the current entry's own text address leaves TempIndex and the returned entry
    // unchanged, so the producer overwrites that temporary in place.
    StrDesc& second = TempStep(reinterpret_cast<intptr_t>(source));
    EXPECT_EQ(TempIndex, index);
    EXPECT_EQ(&second, &first);
}

TEST(Temporaries, OlderTemporariesAreBackwardSteps) {
    Produce("one");
    Produce("two");
    Produce("three");
    EXPECT_STREQ(TempStep(0).text, "three");
    EXPECT_STREQ(TempStep(-1).text, "two");
    EXPECT_STREQ(TempStep(-1).text, "one");
}

TEST(TempPin, CopiesTheMagnitudeOfABorrowedLength) {
    static char borrowed[] = "12345tail";
    // A negative length marks a borrowed text; the pin copies only its magnitude, 5 bytes, and
    // terminates them, leaving "tail" out.
    TempStep(1) = {borrowed, -5};
    char* pinned = TempPin();
    EXPECT_STREQ(pinned, "12345");
    EXPECT_TRUE(Registered(pinned));
}

TEST(TempPin, TheEighthPinReleasesTheFirst) {
    char* pins[8];
    for (int i = 0; i < 8; ++i) {
        Produce("pin " + std::to_string(i));
        pins[i] = TempPin();
        EXPECT_EQ(std::string(pins[i]), "pin " + std::to_string(i));
    }
    // Seven pins are kept at once: the eighth reuses the first's slot and frees its block, the one
    // free FreeCount shows here.
    EXPECT_FALSE(Registered(pins[0]));
    for (int i = 1; i < 8; ++i) EXPECT_TRUE(Registered(pins[i])) << i;
    EXPECT_EQ(FreeCount, 1u);
}

TEST(TempPin, APinOfTheStringItReleasesIsCopiedFirst) {
    char* pins[7];
    for (int i = 0; i < 7; ++i) {
        Produce("source " + std::to_string(i));
        pins[i] = TempPin();
    }
    // The eighth pin takes slot 1 again, whose string is the current temporary's text.
    TempStep(1) = {pins[0], 8};
    // The old string is copied before its slot is released, so the result reads "source 0" rather
    // than a freed block.
    char* copy = TempPin();
    EXPECT_STREQ(copy, "source 0");
}

}  // namespace
}  // namespace corvalite
