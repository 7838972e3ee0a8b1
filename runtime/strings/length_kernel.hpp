// runtime/strings/length_kernel.hpp: the length scans, written once over a register type V (as in
// compare_kernel.hpp) and included by one file per instruction set inside that set's target
// region.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/strings/length.hpp"
#include "runtime/strings/whole_blocks.hpp"

// V provides, besides the lanes' loads and kWidth: Zeros(r), a bit for each zero unit of r, the
// bits kBytesPerBit bytes apart (a bit per byte where the set answers with a byte mask, a bit per
// unit where it has mask compares), and Least(a, b), which has a zero unit wherever a or b has one.
//
// Every block read is aligned and so inside one page, or unaligned inside the page where the text
// starts, and it is read only once every earlier byte was found non-zero: no read touches a page
// the text does not reach. The bytes past the terminator that a block covers carry
// CV_READS_WHOLE_BLOCKS.

namespace corvalite::length_kernel {

constexpr uintptr_t kPageSize = 4096;  // the smallest page of the machine

// Bytes from text to its first zero unit (a byte, or a 16-bit unit at an even address).
template <class V>
CV_READS_WHOLE_BLOCKS uint64_t Bytes(const uint8_t* text) {
    constexpr uintptr_t kWidth = V::kWidth;
    constexpr uint64_t kStep = V::kBytesPerBit;
    const uintptr_t address = reinterpret_cast<uintptr_t>(text);
    uintptr_t block = address & ~(kWidth - 1);
    uint64_t zeros;
    if ((address & (kPageSize - 1)) <= kPageSize - kWidth) {
        // Most texts are short: one block from the first byte answers them.
        zeros = V::Zeros(V::LoadInBlocks(text));
    } else {
        // Near a page end, the aligned block that holds the first byte, with the zeros before the
        // text shifted out.
        zeros = V::Zeros(V::LoadAligned(reinterpret_cast<const uint8_t*>(block))) >>
                ((address & (kWidth - 1)) / kStep);
    }
    if (zeros != 0) return static_cast<uint64_t>(__builtin_ctzll(zeros)) * kStep;
    // Texts of a few blocks end in the next three aligned blocks, read one at a time.
    for (int i = 0; i < 3; ++i) {
        block += kWidth;
        zeros = V::Zeros(V::LoadAligned(reinterpret_cast<const uint8_t*>(block)));
        if (zeros != 0)
            return block - address + static_cast<uint64_t>(__builtin_ctzll(zeros)) * kStep;
    }
    // Then four blocks per step from a boundary of four, with one test for the four. The first
    // step may read again up to three blocks already known to hold no zero.
    block = (block + kWidth) & ~(4 * kWidth - 1);
    for (;; block += 4 * kWidth) {
        const auto* at = reinterpret_cast<const uint8_t*>(block);
        const typename V::Reg a = V::LoadAligned(at);
        const typename V::Reg b = V::LoadAligned(at + kWidth);
        const typename V::Reg c = V::LoadAligned(at + 2 * kWidth);
        const typename V::Reg d = V::LoadAligned(at + 3 * kWidth);
        if (V::Zeros(V::Least(V::Least(a, b), V::Least(c, d))) == 0) continue;
        uintptr_t from = block;
        zeros = V::Zeros(a);
        if (zeros == 0) from += kWidth, zeros = V::Zeros(b);
        if (zeros == 0) from += kWidth, zeros = V::Zeros(c);
        if (zeros == 0) from += kWidth, zeros = V::Zeros(d);
        return from - address + static_cast<uint64_t>(__builtin_ctzll(zeros)) * kStep;
    }
}

template <class V>
uint64_t Length(const char* text) {
    return Bytes<V>(reinterpret_cast<const uint8_t*>(text));
}

template <class V>
uint64_t WideLength(const char16_t* text) {
    // Units at odd addresses straddle the 16-bit lanes of an aligned block.
    if ((reinterpret_cast<uintptr_t>(text) & 1) != 0) return WStrLenScalar(text);
    return Bytes<V>(reinterpret_cast<const uint8_t*>(text)) / 2;
}

}  // namespace corvalite::length_kernel
