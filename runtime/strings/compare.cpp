// runtime/strings/compare.cpp: StrCompare, 16 bytes per step.
#include "runtime/strings/compare.hpp"

#include <emmintrin.h>

#include <cstddef>

// Blocks of a are read from aligned addresses and blocks of b only when they lie within one
// page, so neither read reaches a page the texts do not touch; AddressSanitizer would still
// report the bytes past a terminator that they cover.
#define CV_READS_WHOLE_BLOCKS __attribute__((no_sanitize("address")))

namespace corvalite {

namespace {

constexpr uintptr_t kPageSize = 4096;  // the smallest page of the machine
constexpr size_t kBlock = 16;

// One byte of the walk: true when the comparison stops here.
inline bool StopsAt(uint8_t x, uint8_t y, bool fold) {
    if (x == 0 || y == 0) return true;
    return fold ? (x | 0x20) != (y | 0x20) : x != y;
}

inline Comparison Result(const uint8_t* a, const uint8_t* b, size_t i) {
    return {int32_t{a[i]} - int32_t{b[i]}, static_cast<int32_t>(i)};
}

}  // namespace

Comparison StrCompareScalar(const char* aText, const char* bText, int32_t fold) {
    const auto* a = reinterpret_cast<const uint8_t*>(aText);
    const auto* b = reinterpret_cast<const uint8_t*>(bText);
    size_t i = 0;
    while (!StopsAt(a[i], b[i], fold != 0)) ++i;
    return Result(a, b, i);
}

CV_READS_WHOLE_BLOCKS Comparison StrCompare(const char* aText, const char* bText, int32_t fold) {
    const auto* a = reinterpret_cast<const uint8_t*>(aText);
    const auto* b = reinterpret_cast<const uint8_t*>(bText);
    const bool folded = fold != 0;
    size_t i = 0;
    // Single bytes until a's blocks are aligned.
    for (; (reinterpret_cast<uintptr_t>(a + i) & (kBlock - 1)) != 0; ++i) {
        if (StopsAt(a[i], b[i], folded)) return Result(a, b, i);
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i bit5 = _mm_set1_epi8(folded ? 0x20 : 0);
    for (;; i += kBlock) {
        // Reached only when every earlier byte of both texts was non-zero, so b + i is inside b.
        if ((reinterpret_cast<uintptr_t>(b + i) & (kPageSize - 1)) > kPageSize - kBlock) {
            // b's block would run into the next page: these 16 bytes one at a time.
            for (size_t j = i; j < i + kBlock; ++j) {
                if (StopsAt(a[j], b[j], folded)) return Result(a, b, j);
            }
            continue;
        }
        const __m128i x = _mm_load_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i y = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i same = _mm_cmpeq_epi8(_mm_or_si128(x, bit5), _mm_or_si128(y, bit5));
        const __m128i ends = _mm_or_si128(_mm_cmpeq_epi8(x, zero), _mm_cmpeq_epi8(y, zero));
        const uint32_t stops =
            (static_cast<uint32_t>(_mm_movemask_epi8(same)) ^ 0xFFFFu) |
            static_cast<uint32_t>(_mm_movemask_epi8(ends));
        if (stops != 0) return Result(a, b, i + static_cast<size_t>(__builtin_ctz(stops)));
    }
}

}  // namespace corvalite
