// runtime/strings/length_avx2.cpp: lengths 32 bytes per block. Compiled for AVX2 and called only
// when the processor has it.
#include <immintrin.h>

#include "runtime/strings/length.hpp"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,bmi2,lzcnt,popcnt")
#endif

#include "runtime/strings/lanes_avx2.hpp"
#include "runtime/strings/length_kernel.hpp"

namespace corvalite {

namespace {

struct Avx2Bytes : Avx2Lanes {
    static constexpr uint64_t kBytesPerBit = 1;
    static uint64_t Zeros(Reg r) {
        return static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(r, _mm256_setzero_si256())));
    }
    static Reg Least(Reg a, Reg b) { return _mm256_min_epu8(a, b); }
};

struct Avx2Units : Avx2Lanes {
    static constexpr uint64_t kBytesPerBit = 1;
    static uint64_t Zeros(Reg r) {
        return static_cast<uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi16(r, _mm256_setzero_si256())));
    }
    static Reg Least(Reg a, Reg b) { return _mm256_min_epu16(a, b); }
};

}  // namespace

uint64_t StrLenAvx2(const char* text) {
    return length_kernel::Length<Avx2Bytes>(text);
}

uint64_t WStrLenAvx2(const char16_t* text) {
    return length_kernel::WideLength<Avx2Units>(text);
}

}  // namespace corvalite

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
