// runtime/strings/compare_kernel.hpp: StrCompare's block loop, written once over a register type
// V (as in search_kernel.hpp) and included by one file per instruction set inside that set's
// target region.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/strings/compare.hpp"

// a's blocks are read from aligned addresses and b's only where they stay in pages the text
// reaches, so no read touches a page the texts do not; AddressSanitizer would still report the
// bytes past a terminator that a block covers.
#define CV_COMPARE_READS_WHOLE_BLOCKS __attribute__((no_sanitize("address")))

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

template <class V>
CV_COMPARE_READS_WHOLE_BLOCKS Comparison Compare(const uint8_t* a, const uint8_t* b, bool fold) {
    constexpr size_t kWidth = V::kWidth;
    constexpr uint64_t kLanes = kWidth == 64 ? ~uint64_t{0} : (uint64_t{1} << kWidth) - 1;
    size_t i = 0;
    // Single bytes until a's blocks are aligned.
    for (; (reinterpret_cast<uintptr_t>(a + i) & (kWidth - 1)) != 0; ++i) {
        if (StopsAt<V>(a[i], b[i], fold)) return {int32_t{a[i]} - int32_t{b[i]}, static_cast<int32_t>(i)};
    }
    const typename V::Reg zero = V::Splat(0);
    const typename V::Reg bit5 = V::Splat(fold ? 0x20 : 0);
    for (;; i += kWidth) {
        // Every earlier byte of both texts was non-zero, so b + i lies inside b.
        const uintptr_t inPage = kPageSize - (reinterpret_cast<uintptr_t>(b + i) & (kPageSize - 1));
        if (inPage < kWidth) {
            // b's block would reach into the next page: that page belongs to b only if b has no
            // zero before the page end, which its last aligned block of this page tells.
            const uint8_t* last = b + i + inPage - kWidth;
            const uint64_t zeros = V::Eq(V::LoadAligned(last), zero) >> (kWidth - inPage);
            if (zeros != 0) return ScalarFrom<V>(a, b, i, fold);
        }
        const typename V::Reg x = V::LoadAligned(a + i);
        const typename V::Reg y = V::Load(b + i);
        const uint64_t stops = (~V::Eq(V::Or(x, bit5), V::Or(y, bit5)) & kLanes) |
                               V::Eq(x, zero) | V::Eq(y, zero);
        if (stops != 0) {
            const size_t at = i + static_cast<size_t>(__builtin_ctzll(stops));
            return {int32_t{a[at]} - int32_t{b[at]}, static_cast<int32_t>(at)};
        }
    }
}

}  // namespace corvalite::compare_kernel
