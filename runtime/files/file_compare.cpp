// runtime/files/file_compare.cpp: both files read block by block into the scratch at its free
// position, which stays where it is, and the blocks compared 16 bytes a step.
#include "runtime/files/file_compare.hpp"

#include <algorithm>
#include <cstddef>

#include "runtime/core/fatal.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/files/first_difference.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

namespace {

constexpr int32_t kFirstSlot = 9;
constexpr int32_t kSecondSlot = 10;
constexpr int32_t kCouldNotOpen = 5;
// 64 KiB a read keeps the calls few and both blocks in the processor's second-level cache. Two
// blocks, the 16-byte rounding before them and the zero ReadBytes writes after the second fit
// past any free position (always below the wrap offset) within the scratch's limit for texts.
constexpr uint32_t kBlock = 65536;
static_assert(kScratchWrap + 16 + 2 * kBlock + 1 <= kScratchSizedEnd);

// One file of the comparison: its slot and how much of it is still to be read.
struct Source {
    int32_t slot;
    uint64_t remaining;  // from its measured size; a file that cannot be measured reads to its end

    // Fills buffer with the file's next block; fewer bytes than a block only where the file ends.
    uint32_t Next(uint8_t* buffer) {
        const uint32_t request = static_cast<uint32_t>(std::min<uint64_t>(remaining, kBlock));
        uint32_t got = 0;
        while (got < request) {
            const uint32_t n = ReadBytes(slot, buffer + got, request - got);
            if (n == 0) break;
            got += n;
        }
        remaining -= request;
        return got;
    }
};

Source Open(int32_t slot, const char* name) {
    if (OpenRead(slot, name, 0) == win::INVALID_HANDLE_VALUE) FatalError(kCouldNotOpen, name);
    const int64_t size = FileSize(static_cast<uintptr_t>(slot));
    return {slot, size < 0 ? UINT64_MAX : static_cast<uint64_t>(size)};
}

int32_t Low32(uint64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

}  // namespace

FileDifference FileCompare(const char* first, const char* second, int32_t mode) {
    Source a = Open(kFirstSlot, first);
    Source b = Open(kSecondSlot, second);
    const Folding folding = mode == kCompareFolded ? Folding::kBit5 : Folding::kExact;
    // The first block starts on the 16-byte boundary strictly past the free position.
    const size_t at = (static_cast<size_t>(ScratchNext() - Scratch) + 16) & ~size_t{15};
    uint8_t* blockA = reinterpret_cast<uint8_t*>(Scratch + at);
    uint8_t* blockB = blockA + kBlock;

    FileDifference result = {0, 0};
    uint64_t offset = 0;
    for (;;) {
        const uint32_t readA = a.Next(blockA);
        const uint32_t readB = b.Next(blockB);
        const uint32_t common = std::min(readA, readB);
        const size_t k = FirstDifference(blockA, blockB, common, folding);
        if (k < common) {
            result = {int32_t{blockA[k]} - int32_t{blockB[k]}, Low32(offset + k + 1)};
            break;
        }
        offset += common;
        // A short block ends the comparison, also where a file gave less than its size promised
        // (it shrank, or a read failed): only bytes read are ever compared.
        if (common < kBlock || a.remaining == 0 || b.remaining == 0) {
            result = {0, Low32(offset)};
            break;
        }
    }
    CloseFile(kFirstSlot);
    CloseFile(kSecondSlot);
    return result;
}

}  // namespace corvalite
