// platform/kernel/heap.hpp: the process heap.
#pragma once
#include <cstddef>

#include "platform/kernel/types.hpp"

namespace win {

// The process heap's handle; null only when a test seam makes it unavailable.
HANDLE GetProcessHeap();
// A block of bytes bytes (HEAP_ZERO_MEMORY zeroes it), or null with the last error set.
void* HeapAlloc(HANDLE heap, DWORD flags, size_t bytes);
// Grows or shrinks a block, keeping its contents; null on failure, the old block untouched.
void* HeapReAlloc(HANDLE heap, DWORD flags, void* block, size_t bytes);
// Frees a block; FALSE (and the last error) on failure. A null block succeeds.
BOOL HeapFree(HANDLE heap, DWORD flags, void* block);
// The size a block was asked for, or SIZE_MAX with the last error set.
size_t HeapSize(HANDLE heap, DWORD flags, const void* block);

}  // namespace win
