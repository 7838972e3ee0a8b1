// runtime/strings/length_kernel.hpp: the length scans, written once over a register type V (as in
// compare_kernel.hpp) and included by one file per instruction set inside that set's target
// region.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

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

// From block on, a boundary of four of V's blocks, every byte of the text before it known to be no
// zero: four blocks per step, with one test for the four. Past a few steps, at a boundary of four
// of Long's blocks, Long's wider blocks carry on (wider reads pay off only once a text is long;
// before that they split the texts' blocks across more branches).
template <class V, class Long = V>
CV_READS_WHOLE_BLOCKS uint64_t Rest(uintptr_t address, uintptr_t block) {
    constexpr uintptr_t kWidth = V::kWidth;
    constexpr uint64_t kStep = V::kBytesPerBit;
    constexpr unsigned kBits = kWidth / kStep;  // of one block's zero mask
    for (int step = 0;; ++step, block += 4 * kWidth) {
        if constexpr (!std::is_same_v<V, Long>) {
            if (step >= 4 && (block & (4 * Long::kWidth - 1)) == 0)
                return Rest<Long>(address, block);
        }
        const auto* at = reinterpret_cast<const uint8_t*>(block);
        const typename V::Reg a = V::LoadAligned(at);
        const typename V::Reg b = V::LoadAligned(at + kWidth);
        const typename V::Reg c = V::LoadAligned(at + 2 * kWidth);
        const typename V::Reg d = V::LoadAligned(at + 3 * kWidth);
        if (V::Zeros(V::Least(V::Least(a, b), V::Least(c, d))) == 0) continue;
        if constexpr (kBits <= 32) {
            // The masks of two blocks make one word, so that finding the block is one branch.
            const uint64_t low = V::Zeros(a) | V::Zeros(b) << kBits;
            if (low != 0)
                return block - address + static_cast<uint64_t>(__builtin_ctzll(low)) * kStep;
            const uint64_t high = V::Zeros(c) | V::Zeros(d) << kBits;
            return block + 2 * kWidth - address +
                   static_cast<uint64_t>(__builtin_ctzll(high)) * kStep;
        } else {
            uintptr_t from = block;
            uint64_t zeros = V::Zeros(a);
            if (zeros == 0) from += kWidth, zeros = V::Zeros(b);
            if (zeros == 0) from += kWidth, zeros = V::Zeros(c);
            if (zeros == 0) from += kWidth, zeros = V::Zeros(d);
            return from - address + static_cast<uint64_t>(__builtin_ctzll(zeros)) * kStep;
        }
    }
}

// Bytes from the text at address to its first zero unit, its first block from address known to
// hold none.
template <class V, class Long = V>
CV_READS_WHOLE_BLOCKS uint64_t AfterFirstBlock(uintptr_t address) {
    constexpr uintptr_t kWidth = V::kWidth;
    constexpr uint64_t kStep = V::kBytesPerBit;
    // Texts of a few blocks end in the next three aligned blocks, read one at a time.
    uintptr_t block = address & ~(kWidth - 1);
    for (int i = 0; i < 3; ++i) {
        block += kWidth;
        const uint64_t zeros = V::Zeros(V::LoadAligned(reinterpret_cast<const uint8_t*>(block)));
        if (zeros != 0)
            return block - address + static_cast<uint64_t>(__builtin_ctzll(zeros)) * kStep;
    }
    // The first step may read again up to three blocks already known to hold no zero.
    return Rest<V, Long>(address, (block + kWidth) & ~(4 * kWidth - 1));
}

// Bytes from text to its first zero unit (a byte, or a 16-bit unit at an even address).
template <class V, class Long = V>
CV_READS_WHOLE_BLOCKS uint64_t Bytes(const uint8_t* text) {
    constexpr uintptr_t kWidth = V::kWidth;
    constexpr uint64_t kStep = V::kBytesPerBit;
    const uintptr_t address = reinterpret_cast<uintptr_t>(text);
    uint64_t zeros;
    if ((address & (kPageSize - 1)) <= kPageSize - kWidth) [[likely]] {
        // Most texts are short: one block from the first byte answers them.
        zeros = V::Zeros(V::LoadInBlocks(text));
    } else {
        // Near a page end, the aligned block that holds the first byte, with the zeros before the
        // text shifted out.
        zeros =
            V::Zeros(V::LoadAligned(reinterpret_cast<const uint8_t*>(address & ~(kWidth - 1)))) >>
            ((address & (kWidth - 1)) / kStep);
    }
    // Laid out to fall through: every taken branch costs the short texts a fetch cycle.
    if (zeros != 0) [[likely]]
        return static_cast<uint64_t>(__builtin_ctzll(zeros)) * kStep;
    return AfterFirstBlock<V, Long>(address);
}

template <class V, class Long = V>
uint64_t Length(const char* text) {
    return Bytes<V, Long>(reinterpret_cast<const uint8_t*>(text));
}

template <class V, class Long = V>
uint64_t WideLength(const char16_t* text) {
    // Units at odd addresses straddle the 16-bit lanes of an aligned block.
    if ((reinterpret_cast<uintptr_t>(text) & 1) != 0) return WStrLenScalar(text);
    return Bytes<V, Long>(reinterpret_cast<const uint8_t*>(text)) / 2;
}

}  // namespace corvalite::length_kernel
