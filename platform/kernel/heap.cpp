// The process heap on top of malloc. Each block carries a 16-byte header with its requested
// size, so that a reallocation with HEAP_ZERO_MEMORY zeroes exactly the bytes it adds; the
// header keeps malloc's 16-byte alignment for the caller's part.
#include "platform/kernel/heap.hpp"

#include <cstdlib>
#include <cstring>

#include "platform/kernel/error.hpp"
#include "platform/kernel/seams.hpp"

namespace win {

namespace {

struct alignas(16) BlockHeader {
    size_t bytes;
};
static_assert(sizeof(BlockHeader) == 16);

struct ProcessHeap {
    int unused;
};
ProcessHeap processHeap;

bool failNextAllocation = false;
bool failNextFree = false;
bool heapMissing = false;

bool IsProcessHeap(HANDLE heap) {
    return heap == &processHeap;
}

BlockHeader* HeaderOf(void* block) {
    return static_cast<BlockHeader*>(block) - 1;
}

// Consumes the one-shot failure of the seam.
bool TakeFailure(bool& flag) {
    bool fail = flag;
    flag = false;
    return fail;
}

bool TooBig(size_t bytes) {
    return bytes > SIZE_MAX - sizeof(BlockHeader);
}

// A call on one block of the process heap: false, with the last error set, when it names none.
bool NamesABlock(HANDLE heap, const void* block) {
    if (!IsProcessHeap(heap)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    if (block == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

}  // namespace

HANDLE GetProcessHeap() {
    return heapMissing ? nullptr : &processHeap;
}

void* HeapAlloc(HANDLE heap, DWORD flags, size_t bytes) {
    if (!IsProcessHeap(heap)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (TakeFailure(failNextAllocation) || TooBig(bytes)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    size_t total = sizeof(BlockHeader) + bytes;
    void* raw = (flags & HEAP_ZERO_MEMORY) ? std::calloc(1, total) : std::malloc(total);
    if (raw == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(raw);
    header->bytes = bytes;
    return header + 1;
}

void* HeapReAlloc(HANDLE heap, DWORD flags, void* block, size_t bytes) {
    if (!NamesABlock(heap, block)) return nullptr;
    if (TakeFailure(failNextAllocation) || TooBig(bytes)) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    size_t oldBytes = HeaderOf(block)->bytes;
    void* raw = std::realloc(HeaderOf(block), sizeof(BlockHeader) + bytes);
    if (raw == nullptr) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* header = static_cast<BlockHeader*>(raw);
    header->bytes = bytes;
    auto* data = reinterpret_cast<unsigned char*>(header + 1);
    if ((flags & HEAP_ZERO_MEMORY) && bytes > oldBytes) {
        std::memset(data + oldBytes, 0, bytes - oldBytes);
    }
    return data;
}

BOOL HeapFree(HANDLE heap, DWORD /*flags*/, void* block) {
    if (!IsProcessHeap(heap)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (block == nullptr) return TRUE;
    if (TakeFailure(failNextFree)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::free(HeaderOf(block));
    return TRUE;
}

size_t HeapSize(HANDLE heap, DWORD /*flags*/, const void* block) {
    if (!NamesABlock(heap, block)) return SIZE_MAX;
    return (static_cast<const BlockHeader*>(block) - 1)->bytes;
}

namespace seam {

void FailNextAllocation() {
    failNextAllocation = true;
}
void FailNextFree() {
    failNextFree = true;
}
void SetProcessHeapMissing(bool missing) {
    heapMissing = missing;
}

}  // namespace seam

}  // namespace win
