// Inserting, deleting and clearing at the element last read, several at once, at the ends, in
// recalled text, and after the element or its array went away; exchanging arrays.
#include "runtime/arrays/edit.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/element.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/strings/build.hpp"
#include "tests/support/arrays.hpp"
#include "tests/support/operands.hpp"

namespace corvalite {
namespace {

// These are the process exit codes 250 and 249, written as 256 minus the error number.
constexpr int kCountTooHigh = 256 - 6;
constexpr int kErased = 256 - 7;
using Texts = std::vector<std::string>;
using testing_support::MakeArray;

Texts Read(int32_t number) {
    return testing_support::ArrayTexts(number);
}

// n > 0 inserts n empty elements at the element last read, n < 0 deletes that many, and 0 clears
// the element. In the last row, deleting all three from index 0 leaves the array unchanged.
TEST(InsertDelete, AtTheElementLastRead) {
    struct Row {
        const char* label;
        int32_t index;
        int32_t n;
        Texts want;
    } const rows[] = {
        {"insert", 1, 1, {"a", "", "b", "c"}},
        {"delete", 1, -1, {"a", "c"}},
        {"clear", 1, 0, {"a", "", "c"}},
        {"insert before the last", 2, 1, {"a", "b", "", "c"}},
        {"delete the last", 2, -1, {"a", "b"}},
        {"insert two", 1, 2, {"a", "", "", "b", "c"}},
        {"delete two", 0, -2, {"c"}},
        {"delete all: nothing changes", 0, -3, {"a", "b", "c"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        MakeArray(3, {"a", "b", "c"});
        ReadElement(3, r.index);
        InsertDelete(r.n);
        EXPECT_EQ(Read(3), r.want);
        auto* array = reinterpret_cast<ArrayHeader*>(ArrayTable[3]);
        // When the count changed, the slot one past the last element must be zeroed.
        if (r.n != 0 && array->count != 3) {
            const StrDesc spare = Elements(array)[array->count];
            EXPECT_EQ(spare.text, nullptr) << "the spare behind the last is zeroed";
            EXPECT_EQ(spare.length, 0);
        }
        // The current index stays where the read put it.
        EXPECT_EQ(CurrentIndex, r.index);
    }
}

TEST(InsertDelete, FreesOnlyOwnedTexts) {
    ArrayHeader* array = CreateArray(2, 2, nullptr);
    static char recalled[] = "one\0two";
    // Negative lengths mark text that lives in a text block, here a static buffer.
    Elements(array)[0] = {recalled, -3};
    Elements(array)[1] = {recalled + 4, -3};
    const uint32_t frees = FreeCount;
    ReadElement(2, 0);
    InsertDelete(-1);
    ReadElement(2, 0);
    InsertDelete(0);
    EXPECT_EQ(FreeCount, frees) << "texts in a text block belong to the block";
    // Element 0 is deleted, so "two" moves down, and the clear then empties it. No free is counted
    // for either step.
    EXPECT_EQ(Read(2), (Texts{"", ""}));
}

// Each setup leaves the current element or its array gone, and InsertDelete must exit with the
// row's code. Deleting the last element leaves index 2 past the end. Index -1 is the array's name,
// not an element.
TEST(InsertDelete, RefusesWhatIsNoLongerThere) {
    struct Row {
        const char* label;
        void (*setUp)();
        int32_t n;
        int exitCode;
    } const rows[] = {
        {"never created", [] { CurrentArray = 4; }, 1, kCountTooHigh},
        {"erased since the read",
         [] {
             MakeArray(4, {"a", "b"});
             ReadElement(4, 0);
             EraseArray(4);
         },
         0, kErased},
        {"again after deleting the last",
         [] {
             MakeArray(4, {"a", "b", "c"});
             ReadElement(4, 2);
             InsertDelete(-1);
         },
         -1, kCountTooHigh},
        {"clear after deleting the last",
         [] {
             MakeArray(4, {"a", "b", "c"});
             ReadElement(4, 2);
             InsertDelete(-1);
         },
         0, kCountTooHigh},
        {"deleting past the end",
         [] {
             MakeArray(4, {"a", "b", "c"});
             ReadElement(4, 2);
         },
         -2, kCountTooHigh},
        {"at the name",
         [] {
             MakeArray(4, {"a"});
             ReadElement(4, -1);
         },
         1, kCountTooHigh},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EXIT(
            {
                r.setUp();
                InsertDelete(r.n);
            },
            testing::ExitedWithCode(r.exitCode), "");
    }
    // The storage may have moved: the read before an insertion is nothing to assign through.
    EXPECT_EXIT(
        {
            MakeArray(4, {"a", "b"});
            ReadElement(4, 1);
            InsertDelete(1);
            static const char kText[] = "x";
            StrBuild(kBuildHeap | 1, {testing_support::Addr(kText)});
        },
        testing::ExitedWithCode(kCountTooHigh), "Count too high");
}

TEST(SwapArrays, ExchangesSlotsInAnyState) {
    ArrayHeader* live = MakeArray(5, {"x"});
    SwapArrays(5, 6);
    EXPECT_EQ(ArrayTable[6], reinterpret_cast<uintptr_t>(live));
    // The source slot receives the target's old value, 0 here, so slot 5 now reads as never
    // created.
    EXPECT_EQ(ArrayTable[5], 0u);
    EXPECT_EQ(Read(6), (Texts{"x"}));
    // A read from the now-empty slot exits as Count too high, not as Array was erased.
    EXPECT_EXIT(ReadElement(5, 0), testing::ExitedWithCode(kCountTooHigh), "");
    // A fixed array keeps its kind under its new number: erasing all leaves its block alone.
    CreateFixedArray(7, 4, 2);
    // The fixed array keeps its kind in slot 8. Erasing all therefore frees only the text and
    // header of the string array in slot 6, 2 frees.
    SwapArrays(7, 8);
    const uint32_t frees = FreeCount;
    EraseArray(-1);
    EXPECT_EQ(FreeCount - frees, 2u) << "the string array's text and header only";
}

}  // namespace
}  // namespace corvalite
