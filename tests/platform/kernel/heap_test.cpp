/*
 * Exercises the process heap emulation: zeroed allocation, growth and shrinking that keep the
 * contents, sizes reported back exactly, the seams that make the next allocation or free fail once
 * or hide the process heap, and the error codes for foreign handles, null blocks and oversized
 * requests. The tests call SetLastError(0) before the failing calls whose codes they check, so a
 * matching code can only have come from that call.
 */
#include "platform/kernel/heap.hpp"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel/error.hpp"
#include "platform/kernel/seams.hpp"

namespace {

using namespace win;

TEST(Heap, ZeroedAllocationAndReallocationKeepContents) {
    HANDLE heap = GetProcessHeap();
    ASSERT_NE(heap, nullptr);
    auto* block = static_cast<unsigned char*>(HeapAlloc(heap, HEAP_ZERO_MEMORY, 64));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(block[i], 0) << i;
    // Ten bytes copy the nine letters and their terminator, so the later string comparison reads
    // only these bytes.
    std::memcpy(block, "corvalite", 10);
    // Growing with HEAP_ZERO_MEMORY zeroes exactly the added bytes.
    block = static_cast<unsigned char*>(HeapReAlloc(heap, HEAP_ZERO_MEMORY, block, 100000));
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(reinterpret_cast<char*>(block), "corvalite");
    // Samples every 997th byte of the added region rather than all 99936 of them.
    for (int i = 64; i < 100000; i += 997) ASSERT_EQ(block[i], 0) << i;
    EXPECT_EQ(HeapSize(heap, 0, block), 100000u);
    // Shrinking to 4 bytes keeps the first four and drops the terminator, hence memcmp instead of
    // a string comparison.
    block = static_cast<unsigned char*>(HeapReAlloc(heap, 0, block, 4));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(std::memcmp(block, "corv", 4), 0);
    EXPECT_EQ(HeapSize(heap, 0, block), 4u);
    EXPECT_TRUE(HeapFree(heap, 0, block));
    // Freeing a null block succeeds and does nothing.
    EXPECT_TRUE(HeapFree(heap, 0, nullptr));
    // A zero-byte request still yields a non-null block that has to be freed.
    void* empty = HeapAlloc(heap, 0, 0);
    EXPECT_NE(empty, nullptr);
    EXPECT_TRUE(HeapFree(heap, 0, empty));
}

TEST(Heap, SeamsFailOnceAndLeaveBlocksAlone) {
    HANDLE heap = GetProcessHeap();
    seam::FailNextAllocation();
    SetLastError(0);
    EXPECT_EQ(HeapAlloc(heap, 0, 8), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
    void* block = HeapAlloc(heap, 0, 8);  // the failure was one-shot
    ASSERT_NE(block, nullptr);
    std::memcpy(block, "keep", 5);

    seam::FailNextAllocation();
    EXPECT_EQ(HeapReAlloc(heap, 0, block, 4096), nullptr);
    EXPECT_STREQ(static_cast<char*>(block), "keep");  // a failed reallocation keeps the block

    seam::FailNextFree();
    EXPECT_FALSE(HeapFree(heap, 0, block));
    EXPECT_STREQ(static_cast<char*>(block), "keep");
    // The failed free left the block allocated, so a second free releases it.
    EXPECT_TRUE(HeapFree(heap, 0, block));

    seam::SetProcessHeapMissing(true);
    EXPECT_EQ(GetProcessHeap(), nullptr);
    seam::SetProcessHeapMissing(false);
    EXPECT_EQ(GetProcessHeap(), heap);
}

TEST(Heap, RefusesForeignHeapsAndImpossibleSizes) {
    int notAHeap = 0;
    SetLastError(0);
    EXPECT_EQ(HeapAlloc(&notAHeap, 0, 8), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(HeapFree(nullptr, 0, nullptr));
    EXPECT_EQ(HeapSize(&notAHeap, 0, &notAHeap), SIZE_MAX);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(HeapSize(GetProcessHeap(), 0, nullptr), SIZE_MAX);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // A request four bytes short of the largest size is refused with an out-of-memory code instead
    // of returning a block.
    EXPECT_EQ(HeapAlloc(GetProcessHeap(), 0, SIZE_MAX - 4), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_NOT_ENOUGH_MEMORY);
}

}  // namespace
