// runtime/files/first_difference.cpp: 16 bytes a step with one equality test and one mask, four
// steps tested together while nothing differs; the scalar twin takes the tail.
#include "runtime/files/first_difference.hpp"

#include <emmintrin.h>

namespace corvalite {

namespace {

constexpr size_t kWidth = 16;

// Bit 5 cleared from every difference leaves only the differences that folding keeps.
template <Folding kFolding>
inline __m128i Differ(__m128i x, __m128i y) {
    const __m128i differ = _mm_xor_si128(x, y);
    if constexpr (kFolding == Folding::kBit5) {
        return _mm_and_si128(differ, _mm_set1_epi8(static_cast<char>(0xDF)));
    } else {
        return differ;
    }
}

// A bit per byte position that differs.
inline uint32_t DifferMask(__m128i differ) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(differ, _mm_setzero_si128()))) ^
           0xFFFFu;
}

inline __m128i Load(const uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

template <Folding kFolding>
size_t Scan(const uint8_t* a, const uint8_t* b, size_t count) {
    size_t i = 0;
    for (; count - i >= 4 * kWidth; i += 4 * kWidth) {
        const __m128i d0 = Differ<kFolding>(Load(a + i), Load(b + i));
        const __m128i d1 = Differ<kFolding>(Load(a + i + kWidth), Load(b + i + kWidth));
        const __m128i d2 = Differ<kFolding>(Load(a + i + 2 * kWidth), Load(b + i + 2 * kWidth));
        const __m128i d3 = Differ<kFolding>(Load(a + i + 3 * kWidth), Load(b + i + 3 * kWidth));
        const __m128i any = _mm_or_si128(_mm_or_si128(d0, d1), _mm_or_si128(d2, d3));
        if (DifferMask(any) == 0) continue;
        // The first of the four steps that differs, from the registers already loaded.
        uint32_t mask = DifferMask(d0);
        if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(mask));
        mask = DifferMask(d1);
        if (mask != 0) return i + kWidth + static_cast<size_t>(__builtin_ctz(mask));
        mask = DifferMask(d2);
        if (mask != 0) return i + 2 * kWidth + static_cast<size_t>(__builtin_ctz(mask));
        return i + 3 * kWidth + static_cast<size_t>(__builtin_ctz(DifferMask(d3)));
    }
    for (; count - i >= kWidth; i += kWidth) {
        const uint32_t mask = DifferMask(Differ<kFolding>(Load(a + i), Load(b + i)));
        if (mask != 0) return i + static_cast<size_t>(__builtin_ctz(mask));
    }
    return i + FirstDifferenceScalar(a + i, b + i, count - i, kFolding);
}

}  // namespace

size_t FirstDifferenceScalar(const uint8_t* a, const uint8_t* b, size_t count, Folding folding) {
    const uint8_t ignored = folding == Folding::kBit5 ? 0x20 : 0;
    size_t i = 0;
    while (i < count && ((a[i] ^ b[i]) & ~ignored) == 0) ++i;
    return i;
}

size_t FirstDifference(const uint8_t* a, const uint8_t* b, size_t count, Folding folding) {
    return folding == Folding::kBit5 ? Scan<Folding::kBit5>(a, b, count)
                                     : Scan<Folding::kExact>(a, b, count);
}

}  // namespace corvalite
