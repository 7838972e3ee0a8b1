// runtime/strings/compare_kernel.hpp: StrCompare's block loop, written once over a register type
// V (as in search_kernel.hpp) and included by one file per instruction set inside that set's
// target region.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/strings/compare.hpp"
#include "runtime/strings/whole_blocks.hpp"

// V provides, besides the loads: Splat, Or, Xor, And, Min (unsigned bytes),
// Eq(a, b) -> a bit per byte position, and AnyStop(differ, ends): whether a lane of differ is
// non-zero or a lane of ends is zero.
//
// Blocks are read inside the pages where the texts start, from aligned addresses of a, or where
// b's blocks stay in pages b reaches, so no read touches a page the texts do not; AddressSanitizer
// would still report the bytes past a terminator that a block covers: such reads carry
// CV_READS_WHOLE_BLOCKS.

namespace corvalite::compare_kernel {

constexpr uintptr_t kPageSize = 4096;  // the smallest page of the machine

template <class V>
inline bool StopsAt(uint8_t x, uint8_t y, bool fold) {
    if (x == 0 || y == 0) return true;
    return fold ? (x | 0x20) != (y | 0x20) : x != y;
}

template <class V>
inline Comparison ScalarFrom(const uint8_t* a, const uint8_t* b, size_t i, bool fold) {
    while (!StopsAt<V>(a[i], b[i], fold)) ++i;
    return {int32_t{a[i]} - int32_t{b[i]}, static_cast<int32_t>(i)};
}

// Bit i: the walk stops at byte i of the two blocks. Exact: a difference, or a zero in x (where
// they agree, y's zero is x's). Folded: a difference after OR 32, or a zero in either.
template <class V, bool kFold>
inline uint64_t Stops(typename V::Reg x, typename V::Reg y) {
    constexpr uint64_t kLanes = V::kWidth == 64 ? ~uint64_t{0} : (uint64_t{1} << V::kWidth) - 1;
    const typename V::Reg zero = V::Splat(0);
    if constexpr (requires { V::NotEq(x, y); }) {
        // Sets with mask compares answer "differs" directly.
        if constexpr (kFold) {
            const typename V::Reg bit5 = V::Splat(0x20);
            return V::NotEq(V::Or(x, bit5), V::Or(y, bit5)) | V::Eq(V::Min(x, y), zero);
        } else {
            return V::NotEq(x, y) | V::Eq(x, zero);
        }
    } else if constexpr (kFold) {
        const typename V::Reg bit5 = V::Splat(0x20);
        return (~V::Eq(V::Or(x, bit5), V::Or(y, bit5)) & kLanes) | V::Eq(V::Min(x, y), zero);
    } else {
        return (~V::Eq(x, y) & kLanes) | V::Eq(x, zero);
    }
}

template <class V>
inline Comparison At(const uint8_t* a, const uint8_t* b, size_t i) {
    return {int32_t{a[i]} - int32_t{b[i]}, static_cast<int32_t>(i)};
}

inline uintptr_t RoomInPage(const uint8_t* at) {
    return kPageSize - (reinterpret_cast<uintptr_t>(at) & (kPageSize - 1));
}

// Compares from index i on; the bytes before it are known to agree and to be no terminator.
template <class V, bool kFold>
CV_READS_WHOLE_BLOCKS Comparison Compare(const uint8_t* a, const uint8_t* b, size_t i) {
    constexpr size_t kWidth = V::kWidth;
    if (RoomInPage(a + i) >= kWidth && RoomInPage(b + i) >= kWidth) {
        // A first block of each, unaligned but inside the pages the texts reach: short texts
        // end here.
        const uint64_t stops = Stops<V, kFold>(V::LoadInBlocks(a + i), V::LoadInBlocks(b + i));
        if (stops != 0) return At<V>(a, b, i + static_cast<size_t>(__builtin_ctzll(stops)));
        i += kWidth - (reinterpret_cast<uintptr_t>(a + i) & (kWidth - 1));
    } else {
        for (; (reinterpret_cast<uintptr_t>(a + i) & (kWidth - 1)) != 0; ++i) {
            if (StopsAt<V>(a[i], b[i], kFold)) return At<V>(a, b, i);
        }
    }
    // From here a's blocks are aligned. Every earlier byte of both texts was non-zero, so b + i
    // lies inside b.
    for (;;) {
        const uintptr_t room = RoomInPage(b + i);
        if (room < kWidth) {
            // b's block would reach into the next page: that page belongs to b only if b has no
            // zero before the page end, which its last aligned block of this page tells.
            const uint8_t* last = b + i + room - kWidth;
            const uint64_t zeros = V::Eq(V::LoadAligned(last), V::Splat(0)) >> (kWidth - room);
            if (zeros != 0) return ScalarFrom<V>(a, b, i, kFold);
            const uint64_t stops = Stops<V, kFold>(V::LoadAligned(a + i), V::LoadInBlocks(b + i));
            if (stops != 0) return At<V>(a, b, i + static_cast<size_t>(__builtin_ctzll(stops)));
            i += kWidth;
            continue;
        }
        // The blocks that end in the current pages of both texts need no further test. Four at a
        // time, with one test for the four: the differences ORed together, the bytes that end a
        // text MINed together.
        const uintptr_t roomA = RoomInPage(a + i);
        size_t blocks = (room < roomA ? room : roomA) / kWidth;
        for (; blocks >= 4; blocks -= 4, i += 4 * kWidth) {
            const typename V::Reg a0 = V::LoadAligned(a + i), b0 = V::LoadInBlocks(b + i);
            const typename V::Reg a1 = V::LoadAligned(a + i + kWidth),
                                  b1 = V::LoadInBlocks(b + i + kWidth);
            const typename V::Reg a2 = V::LoadAligned(a + i + 2 * kWidth),
                                  b2 = V::LoadInBlocks(b + i + 2 * kWidth);
            const typename V::Reg a3 = V::LoadAligned(a + i + 3 * kWidth),
                                  b3 = V::LoadInBlocks(b + i + 3 * kWidth);
            typename V::Reg differ =
                V::Or(V::Or(V::Xor(a0, b0), V::Xor(a1, b1)), V::Or(V::Xor(a2, b2), V::Xor(a3, b3)));
            typename V::Reg ends = V::Min(V::Min(a0, a1), V::Min(a2, a3));
            if constexpr (kFold) {
                // Bit 5 is no difference; a zero in b may face a blank in a, so b's bytes count
                // too.
                differ = V::And(differ, V::Splat(0xDF));
                ends = V::Min(ends, V::Min(V::Min(b0, b1), V::Min(b2, b3)));
            }
            // Exact: where the texts agree, a zero in b is a zero in a.
            if (!V::AnyStop(differ, ends)) continue;
            // Block by block in registers (an array of them would go through the stack).
            uint64_t stops = Stops<V, kFold>(a0, b0);
            if (stops != 0) return At<V>(a, b, i + static_cast<size_t>(__builtin_ctzll(stops)));
            stops = Stops<V, kFold>(a1, b1);
            if (stops != 0)
                return At<V>(a, b, i + kWidth + static_cast<size_t>(__builtin_ctzll(stops)));
            stops = Stops<V, kFold>(a2, b2);
            if (stops != 0)
                return At<V>(a, b, i + 2 * kWidth + static_cast<size_t>(__builtin_ctzll(stops)));
            stops = Stops<V, kFold>(a3, b3);
            return At<V>(a, b, i + 3 * kWidth + static_cast<size_t>(__builtin_ctzll(stops)));
        }
        if (blocks >= 2) {
            // Two more, both read before either is tested.
            const uint64_t first = Stops<V, kFold>(V::LoadAligned(a + i), V::LoadInBlocks(b + i));
            const uint64_t second =
                Stops<V, kFold>(V::LoadAligned(a + i + kWidth), V::LoadInBlocks(b + i + kWidth));
            if (first != 0) return At<V>(a, b, i + static_cast<size_t>(__builtin_ctzll(first)));
            if (second != 0)
                return At<V>(a, b, i + kWidth + static_cast<size_t>(__builtin_ctzll(second)));
            blocks -= 2;
            i += 2 * kWidth;
        }
        if (blocks != 0) {
            const uint64_t stops = Stops<V, kFold>(V::LoadAligned(a + i), V::LoadInBlocks(b + i));
            if (stops != 0) return At<V>(a, b, i + static_cast<size_t>(__builtin_ctzll(stops)));
            i += kWidth;
        }
    }
}

constexpr int32_t kUndecided = -1;

// The first blocks of a comparison from the start. Most texts compared end or differ within a
// few blocks: where both texts have four blocks of room in their pages, those are read unaligned,
// one after another, with no test of alignment or page between them. (The OR of the two offsets in
// their pages is at least the larger of them, so one test answers for both.) Undecided: index is
// kUndecided and difference the index from which to go on.
template <class V, bool kFold>
CV_READS_WHOLE_BLOCKS inline Comparison FirstBlocks(const uint8_t* a, const uint8_t* b) {
    constexpr size_t kWidth = V::kWidth;
    const uintptr_t offsets = reinterpret_cast<uintptr_t>(a) | reinterpret_cast<uintptr_t>(b);
    if ((offsets & (kPageSize - 1)) > kPageSize - 4 * kWidth) return {0, kUndecided};
    for (size_t i = 0; i < 4 * kWidth; i += kWidth) {
        const uint64_t stops = Stops<V, kFold>(V::LoadInBlocks(a + i), V::LoadInBlocks(b + i));
        if (stops != 0) return At<V>(a, b, i + static_cast<size_t>(__builtin_ctzll(stops)));
    }
    return {static_cast<int32_t>(4 * kWidth), kUndecided};
}

// Out of line, each fold on its own: the two in one body make the compiler realign the stack for
// every comparison.
template <class V, bool kFold>
[[gnu::noinline]] Comparison Compare(const char* text, const char* other) {
    const auto* a = reinterpret_cast<const uint8_t*>(text);
    const auto* b = reinterpret_cast<const uint8_t*>(other);
    const Comparison first = FirstBlocks<V, kFold>(a, b);
    if (first.index != kUndecided) return first;
    return Compare<V, kFold>(a, b, static_cast<size_t>(first.difference));
}

template <class V>
constexpr CompareRoutines Routines() {
    return {Compare<V, false>, Compare<V, true>};
}

}  // namespace corvalite::compare_kernel
