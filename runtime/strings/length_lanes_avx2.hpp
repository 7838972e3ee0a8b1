// runtime/strings/length_lanes_avx2.hpp: the zero tests of the length scans on 32-byte registers,
// for texts of bytes and of 16-bit units. Include only inside an AVX2 target region.
#pragma once
#include <immintrin.h>

#include <cstdint>

#include "runtime/strings/lanes_avx2.hpp"

namespace corvalite {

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

}  // namespace corvalite
