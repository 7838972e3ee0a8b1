// runtime/strings/search_kernel.hpp: the vector pattern scans, written once over a register type
// V and included by one file per instruction set, inside that set's target region. Everything
// here is a template on V, so each instruction set gets code of its own.
//
// V provides: kWidth (16, 32 or 64), Reg, Splat(byte), Load (unaligned), LoadAligned and
// LoadInBlocks (unaligned, within aligned blocks that may reach past the text), Or, and
// Eq(a, b) -> a bit per byte position (bit i for byte i).
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/strings/search_scan.hpp"
#include "runtime/strings/whole_blocks.hpp"

// The forward scan reads whole aligned blocks ahead of the text to find its terminator in the
// same pass; those reads carry CV_READS_WHOLE_BLOCKS.

namespace corvalite::search_kernel {

// Candidates are positions whose first two bytes and byte k match; k is the last byte of the
// pattern, or the byte at kWidth for longer patterns, so that every load stays within two blocks.
template <class V>
struct Filter {
    typename V::Reg first, second, kth, foldFirst, foldRest;
    size_t k;

    Filter(const Needle& needle) {
        const uint8_t bitFirst = needle.fold == ScanFold::kExact ? 0 : 0x20;
        const uint8_t bitRest = needle.fold == ScanFold::kAll ? 0x20 : 0;
        k = needle.length - 1 < V::kWidth ? needle.length - 1 : V::kWidth;
        first = V::Splat(needle.bytes[0] | bitFirst);
        second = V::Splat(needle.bytes[1] | bitRest);
        kth = V::Splat(needle.bytes[k] | bitRest);
        foldFirst = V::Splat(bitFirst);
        foldRest = V::Splat(bitRest);
    }

    // Bit i: position at + i is a candidate, from the blocks at at, at + 1 and at + k.
    uint64_t Candidates(typename V::Reg atBlock, typename V::Reg next,
                        typename V::Reg kthOn) const {
        return V::Eq(V::Or(atBlock, foldFirst), first) & V::Eq(V::Or(next, foldRest), second) &
               V::Eq(V::Or(kthOn, foldRest), kth);
    }
};

template <class V>
inline bool SameRest(const uint8_t* text, const Needle& needle) {
    const bool fold = needle.fold == ScanFold::kAll;
    for (size_t i = 2; i < needle.length; ++i) {
        const uint8_t t = text[i];
        const uint8_t p = needle.bytes[i];
        if (fold ? (t == 0 || (t | 0x20) != (p | 0x20)) : t != p) return false;
    }
    return true;
}

// The bits of the positions [0, kWidth) of a block whose byte at offset shift matches, from the
// masks of this block and the next: position i takes bit i + shift of the pair.
template <class V>
inline uint64_t Shifted(uint64_t current, uint64_t next, size_t shift) {
    if constexpr (V::kWidth == 64) {
        return shift == 64 ? next : (current >> shift) | (next << (64 - shift));
    } else {
        const uint64_t pair = current | next << V::kWidth;
        return (pair >> shift) & ((uint64_t{1} << V::kWidth) - 1);
    }
}

// Works through aligned blocks, loading the next one before testing the current: when neither
// holds a zero, every byte the candidate test needs is text. With 64-byte blocks each block is
// loaded and compared once, the second and k-th bytes of a position coming from shifting the
// masks of the pair. The block that holds the terminator goes to the scalar twin, which stops
// there.
template <class V>
CV_READS_WHOLE_BLOCKS int64_t Forward(const uint8_t* text, size_t from, const Needle& needle) {
    constexpr size_t kWidth = V::kWidth;
    const Filter<V> filter(needle);
    const typename V::Reg zero = V::Splat(0);
    const uint8_t* start = text + from;
    const uint8_t* block = reinterpret_cast<const uint8_t*>(reinterpret_cast<uintptr_t>(start) &
                                                            ~uintptr_t{kWidth - 1});
    const unsigned skip = static_cast<unsigned>(start - block);
    typename V::Reg current = V::LoadAligned(block);
    if ((V::Eq(current, zero) >> skip) != 0) return FindForwardScalar(text, from, needle);
    uint64_t live = ~uint64_t{0} << skip;  // positions before from are not tried
    uint64_t firstNow = V::Eq(V::Or(current, filter.foldFirst), filter.first);
    typename V::Reg rest = V::Or(current, filter.foldRest);
    uint64_t secondNow = V::Eq(rest, filter.second);
    uint64_t kthNow = V::Eq(rest, filter.kth);
    for (;; block += kWidth) {
        const typename V::Reg next = V::LoadAligned(block + kWidth);
        if (V::Eq(next, zero) != 0) {
            // The current block may begin before the text, or before from.
            const ptrdiff_t here = block - text;
            return FindForwardScalar(text, here > ptrdiff_t(from) ? size_t(here) : from, needle);
        }
        uint64_t candidates;
        if constexpr (kWidth == 64) {
            rest = V::Or(next, filter.foldRest);
            const uint64_t secondNext = V::Eq(rest, filter.second);
            const uint64_t kthNext = V::Eq(rest, filter.kth);
            candidates = firstNow & live & Shifted<V>(secondNow, secondNext, 1) &
                         Shifted<V>(kthNow, kthNext, filter.k);
            firstNow = V::Eq(V::Or(next, filter.foldFirst), filter.first);
            secondNow = secondNext;
            kthNow = kthNext;
        } else {
            // Narrower masks cost more to join than two more loads from the same two blocks.
            candidates = filter.Candidates(current, V::LoadInBlocks(block + 1),
                                           V::LoadInBlocks(block + filter.k)) &
                         live;
            current = next;
        }
        while (candidates != 0) {
            const uint8_t* at = block + __builtin_ctzll(candidates);
            if (SameRest<V>(at, needle)) return at - text;
            candidates &= candidates - 1;
        }
        live = ~uint64_t{0};
    }
}

// The length is known here, so the loads stay inside the text: a block of positions
// [base, base + kWidth) reads up to base + kWidth - 1 + k <= last + length - 1.
template <class V>
int64_t Backward(const uint8_t* text, int64_t last, const Needle& needle) {
    constexpr int64_t kWidth = static_cast<int64_t>(V::kWidth);
    const Filter<V> filter(needle);
    int64_t base = last - (kWidth - 1);
    for (; base >= 0; base -= kWidth) {
        const uint8_t* at = text + base;
        uint64_t candidates =
            filter.Candidates(V::Load(at), V::Load(at + 1), V::Load(at + filter.k));
        while (candidates != 0) {
            const int bit = 63 - __builtin_clzll(candidates);
            if (SameRest<V>(at + bit, needle)) return base + bit;
            candidates &= ~(uint64_t{1} << bit);
        }
    }
    return FindBackwardScalar(text, base + kWidth - 1, needle);
}

}  // namespace corvalite::search_kernel
