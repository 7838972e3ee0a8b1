// runtime/core/heap.cpp: heap blocks that never fail to the caller, and the registry of heap
// strings.
#include "runtime/core/heap.hpp"

#include <emmintrin.h>

#include "platform/kernel/heap.hpp"
#include "platform/kernel/process.hpp"
#include "platform/ui/message_box.hpp"
#include "runtime/core/fatal.hpp"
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
// four 128-bit registers of two slots each; SSE2 compares 32-bit lanes only, so a slot is free
// when both of its halves compare equal to zero: AND each lane mask with its half-swapped copy,
// then take one sign bit per slot with movemask_pd and scan for the first.
int FirstFreeInGroup(char* const* slots) {
    const __m128i zero = _mm_setzero_si128();
    int mask = 0;
    for (int pair = 0; pair < 4; ++pair) {
        const __m128i v = _mm_load_si128(reinterpret_cast<const __m128i*>(slots + 2 * pair));
        __m128i eq = _mm_cmpeq_epi32(v, zero);
        eq = _mm_and_si128(eq, _mm_shuffle_epi32(eq, _MM_SHUFFLE(2, 3, 0, 1)));
        mask |= _mm_movemask_pd(_mm_castsi128_pd(eq)) << (2 * pair);
    }
    return mask == 0 ? -1 : __builtin_ctz(static_cast<unsigned>(mask));
}

}  // namespace

void* AllocBlock(size_t size, uint32_t flags) {
    win::HANDLE heap = win::GetProcessHeap();
    if (heap == nullptr) FatalError(1, nullptr);
    void* block = size <= kLargestBlock ? win::HeapAlloc(heap, flags, size) : nullptr;
    if (DebugValue == kHeapTrapAlways) win::DebugBreakIfAttached();
    ++AllocCount;
    if (block == nullptr) FatalError(1, nullptr);
    return block;
}

void FreeBlock(void* block) {
    if (block == nullptr || block == EmptyString()) return;
    win::HANDLE heap = win::GetProcessHeap();
    if (heap == nullptr) FatalError(2, static_cast<const char*>(block));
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
            FatalError(2, static_cast<const char*>(block));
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
    for (int i = 0; i < kStringSlotCount; ++i) {
        char* held = StringSlots[i];
        if (reinterpret_cast<intptr_t>(held) == value) {
            StringSlots[i] = nullptr;
            FreeBlock(held);
            return;
        }
        if (value == -1 && held != nullptr) {
            // Cleared before the free: a failed free that ends in FatalError frees all again,
            // and must not meet this block a second time.
            StringSlots[i] = nullptr;
            FreeBlock(held);
        }
    }
}

}  // namespace corvalite
