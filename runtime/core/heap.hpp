// runtime/core/heap.hpp: heap blocks that never fail to the caller, and the registry of heap
// strings that string variables own.
#pragma once
#include <cstddef>
#include <cstdint>

namespace corvalite {

extern uint32_t AllocCount;  // AllocBlock calls, failed ones included
extern uint32_t FreeCount;   // frees FreeBlock attempted, failed ones included

constexpr int kStringSlotCount = 100;  // "Too many strings: increase CvHeapStrings"
// 100 slots, a sentinel at 100, padded to 104 so the search reads whole groups of eight.
alignas(16) extern char* StringSlots[104];

// A heap block of size bytes with HeapAlloc flags (0 or HEAP_ZERO_MEMORY); never null: failure,
// or a size that cannot be had, is fatal error 1.
void* AllocBlock(size_t size, uint32_t flags);
// Frees a block; null and EmptyString are ignored. A failed free asks the user what to do.
void FreeBlock(void* block);
// Enters block in the lowest free slot and returns it; fatal error 8 when all 100 are in use.
char* RegisterString(char* block);
// AllocBlock followed by RegisterString.
char* AllocString(size_t size, uint32_t flags);
// 0: nothing. -1: frees every registered block. Otherwise frees the block if a slot holds it,
// else does nothing at all.
void FreeString(intptr_t value);

}  // namespace corvalite
