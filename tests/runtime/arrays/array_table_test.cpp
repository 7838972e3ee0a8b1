// Creating and erasing arrays: size codes, ownership of element texts, text blocks, fixed arrays
// and array numbers outside the table.
#include "runtime/arrays/array_table.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel/types.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"

namespace corvalite {
namespace {

// The copy is made with AllocBlock, the heap that erasing and re-creating free from, so FreeCount
// counts it when it goes.
char* OwnedText(const char* text) {
    char* block = static_cast<char*>(AllocBlock(std::strlen(text) + 1, 0));
    std::strcpy(block, text);
    return block;
}

// Each row's size code must decode to a count and a layout. A plain size is the highest index, so
// 1000 gives 1001 elements and 0xFFFFFFFF, which is -1, gives none. With the top bit set,
// 0x80000000 | (3 << 23) | 4 gives 20 elements with layout 5. 255 in the upper field with 0 below
// gives 256 elements with layout 1.
TEST(CreateArray, DecodesTheSizeCode) {
    struct Row {
        const char* label;
        uint32_t size;
        int32_t count;
        int32_t layout;
    } const rows[] = {
        {"highest index 1000", 1000, 1001, 0},
        {"one element", 0, 1, 0},
        {"no element", 0xFFFFFFFFu, 0, 0},
        {"5 rows by 4 columns", 0x80000000u | (3u << 23) | 4u, 20, 5},
        {"two dimensions of no rows", 0x7FFFFFFFu, 0, 0},
        {"one row, 256 columns", 0x80000000u | (255u << 23), 256, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // Slot 3 is reused on every row. Creating again in a live slot frees the old array first,
        // as the next test checks.
        ArrayHeader* header = CreateArray(3, static_cast<int32_t>(r.size), "A$");
        EXPECT_EQ(ArrayTable[3], reinterpret_cast<uintptr_t>(header));
        EXPECT_EQ(header->count, r.count);
        EXPECT_EQ(header->layout, r.layout);
        // A new array has no text block, and every element starts with no text and length 0.
        EXPECT_EQ(header->textBlock, 0u);
        EXPECT_STREQ(header->name, "A$");
        for (int32_t i = 0; i < header->count; ++i) {
            ASSERT_EQ(Elements(header)[i].text, nullptr);
            ASSERT_EQ(Elements(header)[i].length, 0);
        }
    }
}

TEST(CreateArray, AgainInALiveSlotFreesTheOwnedTextsFirst) {
    ArrayHeader* first = CreateArray(1, 3, "Files$");
    Elements(first)[0] = {OwnedText("alpha"), 5};
    // An element that holds the empty string owns nothing and must not be freed.
    Elements(first)[1] = {EmptyString(), 0};
    // Size 3 is the highest index, so element 3 exists.
    Elements(first)[3] = {OwnedText("delta"), 5};
    const uint32_t freesBefore = FreeCount;
    // A null name is accepted.
    ArrayHeader* second = CreateArray(1, 0, nullptr);
    EXPECT_EQ(FreeCount - freesBefore, 3u) << "two texts and the old header";
    EXPECT_EQ(second->count, 1);
    EXPECT_EQ(second->name, nullptr);
}

TEST(EraseArray, ErasesOnceAndLeavesNeverCreatedSlotsAlone) {
    CreateArray(2, -1, nullptr);
    CreateArray(7, 4, nullptr);
    EraseArray(2);
    // An erased slot holds kArrayErased, not 0, which keeps erased arrays apart from arrays never
    // created.
    EXPECT_EQ(ArrayTable[2], kArrayErased);
    const uint32_t frees = FreeCount;
    // Erasing an erased slot again frees nothing.
    EraseArray(2);
    EXPECT_EQ(FreeCount, frees);
    // -1 erases every live array. Slot 7 becomes erased, and slots never created stay 0.
    EraseArray(-1);
    for (int32_t n = 0; n < kArrayCount; ++n) {
        EXPECT_EQ(ArrayTable[n], n == 2 || n == 7 ? kArrayErased : 0u) << n;
    }
}

TEST(EraseArray, FreesATextBlockOnceAndOnlyTheTextsItDoesNotHold) {
    for (bool tagged : {false, true}) {
        SCOPED_TRACE(tagged ? "tagged" : "plain");
        ArrayHeader* header = CreateArray(4, 2, nullptr);
        char* block = static_cast<char*>(AllocBlock(64, 0));
        char* area = tagged ? block + 8 : block;
        std::memcpy(area, "one\r\ntwo\r\n", 10);
        // textBlock holds the text area's address. In the tagged case it has 1 added, and the area
        // starts 8 bytes into the block. Either way erasing frees the block exactly once.
        header->textBlock = reinterpret_cast<uintptr_t>(area) + (tagged ? 1 : 0);
        // Element 0 has a negative length and element 1 has length 0. Both point into the block,
        // so neither is freed on its own.
        Elements(header)[0] = {area, -3};
        Elements(header)[1] = {area + 5, 0};
        Elements(header)[2] = {OwnedText("replaced"), 8};
        const uint32_t frees = FreeCount;
        EraseArray(4);
        EXPECT_EQ(FreeCount - frees, 3u) << "the block, the owned text and the header";
    }
}

TEST(CreateFixedArray, RegistersAZeroedBlockThatErasingLeavesAlone) {
    CreateFixedArray(5, 12, 9);
    auto* data = reinterpret_cast<unsigned char*>(ArrayTable[5]);
    // The fixed array's block is registered in StringSlots[0]. Its first 8 bytes hold the bound
    // and the element size, and the element data follows them.
    const char* block = StringSlots[0];
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<const char*>(data), block + 8);
    int32_t bound;
    uint32_t elementSize;
    std::memcpy(&bound, block, 4);
    std::memcpy(&elementSize, block + 4, 4);
    EXPECT_EQ(bound, 9);
    EXPECT_EQ(elementSize, 12u);
    // Bound 9 gives 10 elements of 12 bytes, and all 120 bytes must be zero.
    for (int i = 0; i < 10 * 12; ++i) ASSERT_EQ(data[i], 0) << i;

    CreateArray(6, 2, nullptr);
    const uint32_t frees = FreeCount;
    // Erasing all frees only the header of the never-assigned string array in slot 6. It marks the
    // fixed slot erased but leaves the fixed block alone.
    EraseArray(-1);
    EXPECT_EQ(FreeCount - frees, 1u) << "only the string array's header";
    EXPECT_EQ(ArrayTable[5], kArrayErased);
    EXPECT_EQ(StringSlots[0], block) << "still registered, freed with the heap strings";
    // The block is freed only when the heap strings are freed.
    FreeString(-1);
    EXPECT_EQ(FreeCount - frees, 2u);
}

TEST(CreateFixedArray, EmptyAndImpossibleSizes) {
    // Bound -1 gives no elements, but the slot still gets a block with the bound and size fields.
    CreateFixedArray(0, 1000, -1);  // no element: just the two fields
    EXPECT_NE(ArrayTable[0], 0u);
    struct Row {
        const char* label;
        uint32_t elementSize;
        int32_t bound;
    } const rows[] = {
        {"a product that wraps in 32 bits", 0xFFFFFFFFu, 0x10000},
        {"the largest product", 0xFFFFFFFFu, INT32_MAX},
        {"fewer than no elements", 4, -2},
    };
    // Each size must end in the fatal HeapAlloc exit with code 255.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EXIT(CreateFixedArray(1, r.elementSize, r.bound), testing::ExitedWithCode(255),
                    "Fatal error:\nHeapAlloc\n");
    }
}

TEST(ArrayNumbers, OutsideTheTableAreRejectedSafely) {
    CreateArray(19, 0, nullptr);
    // Slot 19 is the last valid number. For the numbers outside the table, erasing does nothing
    // and creating exits with code 250.
    for (int32_t number : {20, -2, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(number);
        EraseArray(number);
        EXPECT_EXIT(
            {
                CurrentLine = 12;
                CreateArray(number, 0, nullptr);
            },
            testing::ExitedWithCode(250), "Line 12: Count too high\nor wrong # of dimensions");
        EXPECT_EXIT(CreateFixedArray(number, 4, 1), testing::ExitedWithCode(250), "Line 0: ");
    }
    // No rejected number reaches slot 19, which is still live.
    EXPECT_NE(ArrayTable[19], kArrayErased);
}

}  // namespace
}  // namespace corvalite
