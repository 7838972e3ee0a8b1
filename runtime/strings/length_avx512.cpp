// runtime/strings/length_avx512.cpp: lengths 64 bytes per block. Compiled for AVX-512BW and
// called only when the processor has it.
#include <immintrin.h>

#include "runtime/strings/length.hpp"

#if defined(__clang__)
#pragma clang attribute push(                                                        \
    __attribute__((target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,lzcnt,popcnt"))), \
    apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,lzcnt,popcnt")
#endif

#include "runtime/strings/lanes_avx2.hpp"
#include "runtime/strings/lanes_avx512.hpp"
#include "runtime/strings/length_kernel.hpp"

namespace corvalite {

namespace {

// The mask compares give a bit per lane: per byte for texts, per 16-bit unit for wide ones.
struct Avx512Bytes : Avx512Lanes {
    static constexpr uint64_t kBytesPerBit = 1;
    static uint64_t Zeros(Reg r) { return _mm512_testn_epi8_mask(r, r); }
    static Reg Least(Reg a, Reg b) { return _mm512_min_epu8(a, b); }
};

struct Avx512Units : Avx512Lanes {
    static constexpr uint64_t kBytesPerBit = 2;
    static uint64_t Zeros(Reg r) { return _mm512_testn_epi16_mask(r, r); }
    static Reg Least(Reg a, Reg b) { return _mm512_min_epu16(a, b); }
};

struct Evex32 : Avx2Lanes {
    static constexpr uint64_t kBytesPerBit = 1;
    static uint64_t Zeros(Reg r) { return _mm256_testn_epi8_mask(r, r); }
    static Reg Least(Reg a, Reg b) { return _mm256_min_epu8(a, b); }
};

}  // namespace

uint64_t StrLenEvex32(const char* text) {
    return length_kernel::Bytes<Evex32>(reinterpret_cast<const uint8_t*>(text));
}

uint64_t StrLenAvx512(const char* text) {
    return length_kernel::Length<Avx512Bytes>(text);
}

uint64_t WStrLenAvx512(const char16_t* text) {
    return length_kernel::WideLength<Avx512Units>(text);
}

}  // namespace corvalite

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
