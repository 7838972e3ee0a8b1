// platform/kernel/large_pages.cpp: asking the system to back a large block with large pages.
#include "platform/kernel/large_pages.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace win {

namespace {

constexpr uintptr_t kLargePage = uintptr_t{2} << 20;

}  // namespace

void PreferLargePages(void* block, size_t bytes) {
    const auto begin = reinterpret_cast<uintptr_t>(block);
    const uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t last = (begin + bytes) & ~(kLargePage - 1);
    if (last <= first) return;
    // Only the whole large pages inside the block: advice never reaches a neighbour's memory.
    // A refusal (no transparent large pages) changes nothing, so its result is not needed.
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace win
