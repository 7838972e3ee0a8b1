// runtime/strings/search_scan_avx512.cpp: the pattern scans 64 positions at a time. Compiled for
// AVX-512BW and called only when the processor has it.
#include <immintrin.h>

#include "runtime/strings/search_scan.hpp"

#if defined(__clang__)
#pragma clang attribute push( \
    __attribute__((target("avx512f,avx512bw,avx2,bmi,bmi2,lzcnt,popcnt"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx2,bmi,bmi2,lzcnt,popcnt")
#endif

#include "runtime/strings/search_kernel.hpp"

namespace corvalite {

namespace {

struct Avx512 {
    using Reg = __m512i;
    static constexpr size_t kWidth = 64;
    static Reg Splat(uint8_t byte) { return _mm512_set1_epi8(static_cast<char>(byte)); }
    static Reg Load(const uint8_t* at) { return _mm512_loadu_si512(at); }
    CV_READS_WHOLE_BLOCKS static Reg LoadAligned(const uint8_t* at) {
        return _mm512_load_si512(at);
    }
    CV_READS_WHOLE_BLOCKS static Reg LoadInBlocks(const uint8_t* at) {
        return _mm512_loadu_si512(at);
    }
    static Reg Or(Reg a, Reg b) { return _mm512_or_si512(a, b); }
    static uint64_t Eq(Reg a, Reg b) { return _mm512_cmpeq_epi8_mask(a, b); }
};

}  // namespace

int64_t FindForwardAvx512(const uint8_t* text, size_t from, const Needle& needle) {
    return search_kernel::Forward<Avx512>(text, from, needle);
}

int64_t FindBackwardAvx512(const uint8_t* text, int64_t last, const Needle& needle) {
    return search_kernel::Backward<Avx512>(text, last, needle);
}

}  // namespace corvalite

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
