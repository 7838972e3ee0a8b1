// runtime/strings/lanes_avx2.hpp: byte lanes of a 32-byte register. Include only inside an AVX2
// target region.
#pragma once
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "runtime/strings/whole_blocks.hpp"

namespace corvalite {

struct Avx2Lanes {
    using Reg = __m256i;
    static constexpr size_t kWidth = 32;
    static Reg Splat(uint8_t byte) { return _mm256_set1_epi8(static_cast<char>(byte)); }
    static Reg Load(const uint8_t* at) {
        return _mm256_loadu_si256(reinterpret_cast<const Reg*>(at));
    }
    // Loads of blocks that may reach past the text's terminator, within a page it reaches.
    CV_READS_WHOLE_BLOCKS static Reg LoadAligned(const uint8_t* at) {
        return _mm256_load_si256(reinterpret_cast<const Reg*>(at));
    }
    CV_READS_WHOLE_BLOCKS static Reg LoadInBlocks(const uint8_t* at) {
        return _mm256_loadu_si256(reinterpret_cast<const Reg*>(at));
    }
    static Reg Or(Reg a, Reg b) { return _mm256_or_si256(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm256_xor_si256(a, b); }
    static Reg And(Reg a, Reg b) { return _mm256_and_si256(a, b); }
    static Reg Min(Reg a, Reg b) { return _mm256_min_epu8(a, b); }
    // A bit per byte position (bit i for byte i) where a and b agree.
    static uint64_t Eq(Reg a, Reg b) {
        return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, b)));
    }
};

}  // namespace corvalite
