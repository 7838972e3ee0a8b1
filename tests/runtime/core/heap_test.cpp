// Heap blocks, the failure paths of allocating and freeing, and the registry of heap strings.
#include "runtime/core/heap.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "platform/kernel/heap.hpp"
#include "platform/kernel/process.hpp"
#include "platform/kernel/seams.hpp"
#include "platform/ui/backend.hpp"
#include "platform/ui/headless/message_boxes.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/str_desc.hpp"

namespace corvalite {
namespace {

// Turns a bare number into a pointer so registry slots can be filled without real blocks; the
// result must never be dereferenced or freed.
char* Fake(uintptr_t value) {
    return reinterpret_cast<char*>(value);
}

// Searches the registry in order and returns the first index whose slot holds the block, or -1
// when none does. When a block is registered twice, only the lower slot is reported.
int SlotOf(const void* block) {
    for (int i = 0; i < kStringSlotCount; ++i) {
        if (StringSlots[i] == block) return i;
    }
    return -1;
}

// The exact totals of 1 and 1 hold only if both counters are zero when the test begins. They show
// that a single AllocBlock and a single FreeBlock each count once.
TEST(AllocBlock, CountsEveryCallAndZeroesOnRequest) {
    auto* block = static_cast<unsigned char*>(AllocBlock(64, win::HEAP_ZERO_MEMORY));
    ASSERT_NE(block, nullptr);
    // HEAP_ZERO_MEMORY must clear all 64 bytes. The streamed index names the first byte that is
    // not zero.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(block[i], 0) << i;
    FreeBlock(block);
    EXPECT_EQ(AllocCount, 1u);
    EXPECT_EQ(FreeCount, 1u);
}

// Shows the box as the console does, with the allocation count at the time of the box.
class CountingBackend final : public win::ui::DisplayBackend {
public:
    // Writes the caption, the text and the AllocCount at the moment of the box to stderr, where
    // EXPECT_EXIT matches them, then answers IDOK so the fatal path goes on to exit.
    int ShowMessageBox(win::HWND, const char* text, const char* caption, win::UINT) override {
        std::fprintf(stderr, "%s\n%s\nallocations=%u\n", caption, text, AllocCount);
        return win::IDOK;
    }
};

// Each row runs in its own child process, so a seam set by arrange affects only that row. A
// refused request, an oversized one and one just past 2^40 bytes are counted before they fail, so
// the box shows allocations=1. A missing heap fails before counting, so it shows allocations=0.
// Every case exits with 255.
TEST(AllocBlock, FailureIsFatalErrorOne) {
    struct Row {
        const char* label;
        void (*arrange)();
        size_t size;
        const char* counted;  // a missing heap fails before the call is counted
    } const rows[] = {
        {"the heap refuses", [] { win::seam::FailNextAllocation(); }, 16, "allocations=1"},
        {"no heap at all", [] { win::seam::SetProcessHeapMissing(true); }, 16, "allocations=0"},
        {"a size no heap can give", [] {}, SIZE_MAX, "allocations=1"},
        {"just past what any heap gives", [] {}, (size_t{1} << 40) + 1, "allocations=1"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EXIT(
            {
                static CountingBackend backend;
                win::ui::SetBackend(&backend);
                r.arrange();
                AllocBlock(r.size, 0);
            },
            testing::ExitedWithCode(255), std::string("Fatal error:\nHeapAlloc\n") + r.counted);
    }
}

// Neither null nor the shared empty string reaches the heap, so FreeCount stays 0 and
// EmptyStringWord is still 0 afterwards.
TEST(FreeBlock, IgnoresNullAndTheEmptyString) {
    FreeBlock(nullptr);
    FreeBlock(EmptyString());
    EXPECT_EQ(FreeCount, 0u);
    EXPECT_EQ(EmptyStringWord, 0u);
}

TEST(FreeBlock, WithoutAHeapIsFatalErrorTwoWithTheBlocksText) {
    char* block = static_cast<char*>(AllocBlock(16, 0));
    // The fatal message quotes the block's contents, so the block is given a known text before the
    // child frees it.
    std::strcpy(block, "old value");
    EXPECT_EXIT(
        {
            win::seam::SetProcessHeapMissing(true);
            FreeBlock(block);
        },
        testing::ExitedWithCode(254), "Fatal error:\nHeapFree\nold value\n");
    // The failing free ran only in the child process, so here the heap and the block are untouched
    // and the block still needs a normal free.
    FreeBlock(block);
}

// A block's text need not end in a zero: the message shows no more than the block holds, though
// the memory after it was left full of other text.
TEST(FreeBlock, FatalErrorTwoReadsTheTextWithinTheBlock) {
    struct Row {
        const char* label;
        void (*arrange)();
    } const rows[] = {
        {"no heap at all", [] { win::seam::SetProcessHeapMissing(true); }},
        {"Cancel in the failure box",
         [] {
             win::headless::ScriptMessageBoxes({win::IDCANCEL});
             win::seam::FailNextFree();
         }},
    };
    // Both the missing heap and a Cancel after a failed free reach the same fatal error two, exit
    // 254, which shows the block's text.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // Each string of 19 'G's plus its terminator is a 20-byte strdup. Freeing four of them
        // first leaves G-filled memory for the allocator to reuse. memcpy copies no terminator, so
        // the message must stop after exactly four bytes, "abcd".
        EXPECT_EXIT(
            {
                for (int i = 0; i < 4; ++i) free(strdup(std::string(19, 'G').c_str()));
                char* block = static_cast<char*>(AllocBlock(4, 0));
                std::memcpy(block, "abcd", 4);
                r.arrange();
                FreeBlock(block);
            },
            testing::ExitedWithCode(254), "Fatal error:\nHeapFree\nabcd\n");
    }
}

// Neither IDNO nor IDYES ends the process. FreeCount still rises by one for the failed call, so it
// counts calls rather than successful frees.
TEST(FreeBlock, AFailedFreeAsksAndNoOrYesGoOn) {
    for (int answer : {win::IDNO, win::IDYES}) {
        SCOPED_TRACE(answer);
        win::headless::ScriptMessageBoxes({answer});
        void* block = AllocBlock(8, 0);
        const uint32_t before = FreeCount;
        win::seam::FailNextFree();
        FreeBlock(block);
        EXPECT_EQ(FreeCount, before + 1);
        const auto& boxes = win::headless::ShownMessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "HeapFree error. INT3?");
        EXPECT_EQ(boxes[0].type, win::MB_YESNOCANCEL);
        // The box's text is the block's address, written in signed decimal.
        EXPECT_EQ(boxes[0].text, std::to_string(reinterpret_cast<intptr_t>(block)));
        FreeBlock(block);  // the failed free left the block alive
    }
}

// The regex requires the failure box's caption to appear in the output before the fatal message;
// "\\?" matches the literal question mark.
TEST(FreeBlock, CancelInTheFailureBoxIsFatalErrorTwo) {
    char* block = static_cast<char*>(AllocBlock(8, 0));
    std::strcpy(block, "kept");
    EXPECT_EXIT(
        {
            win::headless::ScriptMessageBoxes({win::IDCANCEL});
            win::seam::FailNextFree();
            FreeBlock(block);
        },
        testing::ExitedWithCode(254), "HeapFree error. INT3\\?.*Fatal error:\nHeapFree\nkept\n");
    // Only the child took the fatal path; in this process the block is still live and is freed
    // here.
    FreeBlock(block);
}

// With a debugger attached the trap raises SIGTRAP, which ends a process that no debugger holds:
// a trap shows as that signal, its absence as the normal exit after the call.
TEST(HeapTraps, FollowTheDebugValueWhenADebuggerIsAttached) {
    // With a debugger attached, DebugValue 77 traps on both allocation and free, 78 traps only on
    // free, and other values trap nowhere. After a failed free, every answer except IDNO traps,
    // including IDOK, which the box does not offer.
    enum class Call { kAlloc, kFree, kFailedFree };
    struct Row {
        const char* label;
        int32_t debugValue;
        Call call;
        int answer;  // to the failed free's box
        bool traps;
    } const rows[] = {
        {"77 traps after an allocation", 77, Call::kAlloc, 0, true},
        {"77 traps before a free", 77, Call::kFree, 0, true},
        {"78 lets an allocation be", 78, Call::kAlloc, 0, false},
        {"78 traps before a free", 78, Call::kFree, 0, true},
        {"any other value traps nowhere", 76, Call::kAlloc, 0, false},
        {"nor on a free", 79, Call::kFree, 0, false},
        {"Yes in the failure box traps", 0, Call::kFailedFree, win::IDYES, true},
        {"so does an answer the box does not offer", 0, Call::kFailedFree, win::IDOK, true},
        {"No goes on without a trap", 0, Call::kFailedFree, win::IDNO, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // The first block is allocated before DebugValue is set, so that allocation never traps;
        // only the second AllocBlock or the FreeBlock sees the row's value.
        auto run = [&r] {
            win::seam::SetDebuggerAttached(true);
            void* block = AllocBlock(8, 0);
            DebugValue = r.debugValue;
            if (r.call == Call::kAlloc) AllocBlock(8, 0);
            if (r.call == Call::kFailedFree) {
                win::headless::ScriptMessageBoxes({r.answer});
                win::seam::FailNextFree();
            }
            // kFree and kFailedFree both free the first block. kAlloc leaves it allocated until
            // the process exits.
            if (r.call != Call::kAlloc) FreeBlock(block);
            // Printing this proves the call returned without trapping.
            std::fprintf(stderr, "went on\n");
            win::ExitProcess(0);  // as the runtime ends, without a leak check of the blocks above
        };
        if (r.traps) {
            // A trap kills the child before anything further is printed, so only the signal is
            // matched.
            EXPECT_EXIT(run(), testing::KilledBySignal(SIGTRAP), "");
        } else {
            EXPECT_EXIT(run(), testing::ExitedWithCode(0), "went on");
        }
    }
}

// Without a debugger, neither value 77 nor a Yes answer traps, so the test runs to its end. Two
// AllocBlock calls are counted, and three frees: the first, the failed one and the second free of
// the same block.
TEST(HeapTraps, AreSkippedWithoutADebugger) {
    win::seam::SetDebuggerAttached(false);
    DebugValue = 77;
    void* block = AllocBlock(8, 0);
    FreeBlock(block);
    win::headless::ScriptMessageBoxes({win::IDYES});
    block = AllocBlock(8, 0);
    win::seam::FailNextFree();
    FreeBlock(block);
    // The failed free left the block alive, so this second free releases it.
    FreeBlock(block);
    EXPECT_EQ(AllocCount, 2u);
    EXPECT_EQ(FreeCount, 3u);
}

// Each AllocString registers its block in the lowest empty slot, so five fresh strings fill slots
// 0 to 4. After slot 2 is emptied, the next string lands there rather than in slot 5.
TEST(RegisterString, TakesTheLowestFreeSlot) {
    char* blocks[5];
    for (int i = 0; i < 5; ++i) {
        blocks[i] = AllocString(4, 0);
        EXPECT_EQ(SlotOf(blocks[i]), i);
    }
    FreeString(reinterpret_cast<intptr_t>(blocks[2]));
    EXPECT_EQ(StringSlots[2], nullptr);
    char* again = AllocString(4, 0);
    EXPECT_EQ(SlotOf(again), 2);
}

// Registration never dereferences, so made-up pointer values probe the search directly: a slot
// whose low or high half alone is zero is still taken.
TEST(RegisterString, FindsTheFirstZeroSlotAnywhereInAGroup) {
    // Each value is nonzero but has at least one 32-bit half equal to zero (1<<32 and
    // 0xFFFFFFFF00000000 in the low half, 0xFFFFFFFF and 1 in the high half). A search that tested
    // one half alone would mistake such a slot for a free one.
    const uintptr_t halfZero[] = {uintptr_t{1} << 32, 0xFFFFFFFF00000000u, 0x00000000FFFFFFFFu, 1};
    // A fixed seed makes every run lay out the same rounds, so a failing round can be repeated.
    std::mt19937 random(20261213);
    for (int round = 0; round < 2000; ++round) {
        std::memset(StringSlots, 0, sizeof StringSlots);
        // Occupy a random prefix and some random slots beyond it.
        const int prefix = static_cast<int>(random() % kStringSlotCount);
        for (int i = 0; i < prefix; ++i) StringSlots[i] = Fake(halfZero[random() % 4]);
        // Starts after the prefix, so the slot at prefix is the lowest empty one whatever fills
        // the slots beyond it.
        for (int i = prefix + 1; i < kStringSlotCount; ++i) {
            if (random() % 2) StringSlots[i] = Fake(halfZero[random() % 4]);
        }
        EXPECT_EQ(RegisterString(Fake(0x1234)), Fake(0x1234));
        ASSERT_EQ(StringSlots[prefix], Fake(0x1234)) << "round " << round << " prefix " << prefix;
    }
    // Leaves no made-up values in the registry, since freeing every registered string would
    // otherwise try to free them.
    std::memset(StringSlots, 0, sizeof StringSlots);
}

// Real blocks fill all kStringSlotCount slots, while the entry just past them stays null. The next
// registration then finds no slot and ends in fatal error eight, exit 248; the $ requires the
// message to end right after the advice.
TEST(RegisterString, FillsTheLastSlotThenIsFatalErrorEight) {
    // Real blocks: the fatal error frees every registered one.
    for (int i = 0; i < kStringSlotCount - 1; ++i) AllocString(1, 0);
    char* last = AllocString(1, 0);
    EXPECT_EQ(StringSlots[kStringSlotCount - 1], last);
    EXPECT_EQ(StringSlots[kStringSlotCount], nullptr);
    EXPECT_EXIT(
        {
            DebugValue = 5;  // index 8 has no "#", so no suffix either
            RegisterString(Fake(0x7777));
        },
        testing::ExitedWithCode(248), "Fatal error:\nToo many strings: increase CvHeapStrings\n$");
}

// FreeString with 0, or with an address no slot holds, frees nothing. FreeCount stays 0 and the
// registered string keeps slot 0.
TEST(FreeString, LeavesUnregisteredBlocksAlone) {
    char* loose = static_cast<char*>(AllocBlock(8, 0));
    char* kept = AllocString(8, 0);
    FreeString(0);
    FreeString(reinterpret_cast<intptr_t>(loose));
    EXPECT_EQ(FreeCount, 0u);
    EXPECT_EQ(SlotOf(kept), 0);
    std::strcpy(loose, "alive");  // still a live block
    FreeBlock(loose);
}

// Freeing slot 3's block counts one free. FreeString(-1) then frees the six left, for a total of
// 7. A second -1 finds every slot empty and frees nothing, and no slot up to and including
// kStringSlotCount holds a pointer.
TEST(FreeString, AllFreesEveryRegisteredBlockOnce) {
    for (int i = 0; i < 7; ++i) AllocString(8, 0);
    FreeString(reinterpret_cast<intptr_t>(StringSlots[3]));
    EXPECT_EQ(FreeCount, 1u);
    FreeString(-1);
    EXPECT_EQ(FreeCount, 7u);
    FreeString(-1);
    EXPECT_EQ(FreeCount, 7u);
    for (int i = 0; i <= kStringSlotCount; ++i) EXPECT_EQ(StringSlots[i], nullptr) << i;
}

TEST(FreeString, FreesOnlyTheFirstSlotHoldingTheBlock) {
    char* block = AllocString(8, 0);
    // The block now sits in both slot 0 and slot 1.
    RegisterString(block);  // duplicates are not checked
    FreeString(reinterpret_cast<intptr_t>(block));
    EXPECT_EQ(StringSlots[0], nullptr);
    EXPECT_EQ(StringSlots[1], block);
    EXPECT_EQ(FreeCount, 1u);
    // Clears the second entry by hand so the registry holds no pointer to the block already freed.
    StringSlots[1] = nullptr;
}

}  // namespace
}  // namespace corvalite
