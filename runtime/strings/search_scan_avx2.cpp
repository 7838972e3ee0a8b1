// runtime/strings/search_scan_avx2.cpp: the pattern scans 32 positions at a time. Compiled for
// AVX2 and called only when the processor has it.
#include <immintrin.h>

#include "runtime/strings/search_scan.hpp"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,bmi2,lzcnt,popcnt")
#endif

#include "runtime/strings/search_kernel.hpp"

namespace corvalite {

namespace {

struct Avx2 {
    using Reg = __m256i;
    static constexpr size_t kWidth = 32;
    static Reg Splat(uint8_t byte) { return _mm256_set1_epi8(static_cast<char>(byte)); }
    static Reg Load(const uint8_t* at) {
        return _mm256_loadu_si256(reinterpret_cast<const Reg*>(at));
    }
    CV_READS_WHOLE_BLOCKS static Reg LoadAligned(const uint8_t* at) {
        return _mm256_load_si256(reinterpret_cast<const Reg*>(at));
    }
    CV_READS_WHOLE_BLOCKS static Reg LoadInBlocks(const uint8_t* at) {
        return _mm256_loadu_si256(reinterpret_cast<const Reg*>(at));
    }
    static Reg Or(Reg a, Reg b) { return _mm256_or_si256(a, b); }
    static uint64_t Eq(Reg a, Reg b) {
        return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)));
    }
};

}  // namespace

int64_t FindForwardAvx2(const uint8_t* text, size_t from, const Needle& needle) {
    return search_kernel::Forward<Avx2>(text, from, needle);
}

int64_t FindBackwardAvx2(const uint8_t* text, int64_t last, const Needle& needle) {
    return search_kernel::Backward<Avx2>(text, last, needle);
}

}  // namespace corvalite

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
