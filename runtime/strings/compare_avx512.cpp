// runtime/strings/compare_avx512.cpp: StrCompare 64 bytes per step. Compiled for AVX-512BW and
// called only when the processor has it.
#include <immintrin.h>

#include "runtime/strings/compare.hpp"

#if defined(__clang__)
#pragma clang attribute push(                                                        \
    __attribute__((target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,lzcnt,popcnt"))), \
    apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,lzcnt,popcnt")
#endif

#include "runtime/strings/compare_kernel.hpp"
#include "runtime/strings/lanes_avx512.hpp"

namespace corvalite {

namespace {

struct Avx512 : Avx512Lanes {
    static bool AnyStop(Reg differ, Reg ends) {
        return (_mm512_test_epi8_mask(differ, differ) | _mm512_testn_epi8_mask(ends, ends)) != 0;
    }
    static uint64_t NotEq(Reg a, Reg b) { return _mm512_cmpneq_epi8_mask(a, b); }
};

}  // namespace

// Most texts compared end early: a first block of 32 bytes, inside the pages the texts start in,
// answers them without the 64-byte loads that would split cache lines.
CV_READS_WHOLE_BLOCKS Comparison StrCompareAvx512(const char* a, const char* b, int32_t fold) {
    const auto* x = reinterpret_cast<const uint8_t*>(a);
    const auto* y = reinterpret_cast<const uint8_t*>(b);
    if (compare_kernel::RoomInPage(x) >= 32 && compare_kernel::RoomInPage(y) >= 32) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x));
        const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(y));
        uint32_t stops;
        if (fold != 0) {
            const __m256i bit5 = _mm256_set1_epi8(0x20);
            const __m256i least = _mm256_min_epu8(p, q);
            stops = _mm256_cmpneq_epi8_mask(_mm256_or_si256(p, bit5), _mm256_or_si256(q, bit5)) |
                    _mm256_testn_epi8_mask(least, least);
        } else {
            stops = _mm256_cmpneq_epi8_mask(p, q) | _mm256_testn_epi8_mask(p, p);
        }
        if (stops != 0) {
            const size_t i = static_cast<size_t>(__builtin_ctz(stops));
            return {int32_t{x[i]} - int32_t{y[i]}, static_cast<int32_t>(i)};
        }
        return compare_kernel::Compare<Avx512>(x, y, fold != 0, 32);
    }
    return compare_kernel::Compare<Avx512>(x, y, fold != 0);
}

}  // namespace corvalite

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
