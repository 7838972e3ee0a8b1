// runtime/core/heap.cpp: heap blocks that never fail to the caller, and the registry of heap
// strings.
#include "runtime/core/heap.hpp"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "platform/kernel/heap.hpp"
#include "platform/kernel/process.hpp"
#include "platform/ui/message_box.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/fatal_message.hpp"
#include "runtime/core/str_desc.hpp"

namespace corvalite {

uint32_t EmptyStringWord = 0;
uint32_t AllocCount = 0;
uint32_t FreeCount = 0;
alignas(16) char* StringSlots[104];

namespace {

constexpr int kSentinelSlot = kStringSlotCount;
constexpr int kHeapTrapAlways = 77;  // DebugValue: trap after allocations and before frees
constexpr int kHeapTrapOnFree = 78;  // DebugValue: trap before frees only
// No heap hands out more than this; asking for more only invites the allocator to abort on its
// own terms instead of answering null.
constexpr size_t kLargestBlock = size_t{1} << 40;

// The heap that gave the last block, asked for a block's size when the process heap can no
// longer be had.
win::HANDLE BlockHeap = nullptr;

// Fatal error 2 with the text held in block, read no further than the block reaches: a block
// need not hold a zero. A block whose size the heap cannot tell shows no text.
[[noreturn]] void FatalBlockText(const void* block, win::HANDLE heap) {
    const size_t size = heap == nullptr ? SIZE_MAX : win::HeapSize(heap, 0, block);
    if (size == SIZE_MAX) FatalError(2, nullptr);
    char text[kFatalDetailBound + 1];
    const size_t length =
        strnlen(static_cast<const char*>(block), std::min(size, kFatalDetailBound));
    std::memcpy(text, block, length);
    text[length] = '\0';
    FatalError(2, text);
}

// The block's address as signed decimal, pointer-wide so that no two blocks read the same.
void AddressToDecimal(const void* block, char* buffer) {
    const auto value = static_cast<int64_t>(reinterpret_cast<intptr_t>(block));
    uint64_t magnitude =
        value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[20];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) *buffer++ = '-';
    while (n > 0) *buffer++ = digits[--n];
    *buffer = '\0';
}

// Index of the lowest zero slot in slots[0..7], or -1. With 8-byte pointers a group of eight is
// four 128-bit registers of two slots each, and SSE2 compares 32-bit lanes only: the four lane
// masks are packed down to one byte per pointer half, and a slot is free when the bits of both
// of its halves are set.
int FirstFreeInGroup(char* const* slots) {
    const __m128i zero = _mm_setzero_si128();
    const auto* group = reinterpret_cast<const __m128i*>(slots);
    const __m128i first = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_load_si128(group), zero),
                                          _mm_cmpeq_epi32(_mm_load_si128(group + 1), zero));
    const __m128i second = _mm_packs_epi32(_mm_cmpeq_epi32(_mm_load_si128(group + 2), zero),
                                           _mm_cmpeq_epi32(_mm_load_si128(group + 3), zero));
    const auto halves = static_cast<uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(first, second)));
    const uint32_t free = halves & (halves >> 1) & 0x5555u;
    return free == 0 ? -1 : __builtin_ctz(free) / 2;
}

}  // namespace

void* AllocBlock(size_t size, uint32_t flags) {
    win::HANDLE heap = win::GetProcessHeap();
    if (heap == nullptr) FatalError(1, nullptr);
    void* block = size <= kLargestBlock ? win::HeapAlloc(heap, flags, size) : nullptr;
    if (DebugValue == kHeapTrapAlways) win::DebugBreakIfAttached();
    ++AllocCount;
    if (block == nullptr) FatalError(1, nullptr);
    BlockHeap = heap;
    return block;
}

void FreeBlock(void* block) {
    if (block == nullptr || block == EmptyString()) return;
    win::HANDLE heap = win::GetProcessHeap();
    if (heap == nullptr) FatalBlockText(block, BlockHeap);
    if (DebugValue == kHeapTrapAlways || DebugValue == kHeapTrapOnFree) win::DebugBreakIfAttached();
    const win::BOOL freed = win::HeapFree(heap, 0, block);
    ++FreeCount;
    if (freed) return;

    char address[24];
    AddressToDecimal(block, address);
    switch (win::MessageBoxA(nullptr, address, "HeapFree error. INT3?", win::MB_YESNOCANCEL)) {
        case win::IDNO:
            return;
        case win::IDCANCEL:
            FatalBlockText(block, heap);
        default:
            win::DebugBreakIfAttached();
            return;
    }
}

char* RegisterString(char* block) {
    StringSlots[kSentinelSlot] = nullptr;
    // The sentinel is free, so some group of the 13 has a free slot: no bound test is needed.
    int slot = 0;
    for (int group = 0;; group += 8) {
        const int found = FirstFreeInGroup(StringSlots + group);
        if (found >= 0) {
            slot = group + found;
            break;
        }
    }
    if (slot == kSentinelSlot) FatalError(8, nullptr);
    StringSlots[slot] = block;
    return block;
}

char* AllocString(size_t size, uint32_t flags) {
    return RegisterString(static_cast<char*>(AllocBlock(size, flags)));
}

void FreeString(intptr_t value) {
    if (value == 0) return;
    if (value != -1) {
        // Only the first slot holding the block is cleared.
        for (int i = 0; i < kStringSlotCount; ++i) {
            if (reinterpret_cast<intptr_t>(StringSlots[i]) == value) {
                StringSlots[i] = nullptr;
                FreeBlock(reinterpret_cast<void*>(value));
                return;
            }
        }
        return;
    }
    for (int i = 0; i < kStringSlotCount; ++i) {
        char* held = StringSlots[i];
        if (held == nullptr) continue;
        // Cleared before the free: a failed free that ends in FatalError frees all again, and
        // must not meet this block a second time.
        StringSlots[i] = nullptr;
        FreeBlock(held);
    }
}

}  // namespace corvalite
