// runtime/strings/lanes_avx512.hpp: byte lanes of a 64-byte register. Include only inside an
// AVX-512BW target region.
#pragma once
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "runtime/strings/whole_blocks.hpp"

namespace corvalite {

struct Avx512Lanes {
    using Reg = __m512i;
    static constexpr size_t kWidth = 64;
    static Reg Splat(uint8_t byte) { return _mm512_set1_epi8(static_cast<char>(byte)); }
    static Reg Load(const uint8_t* at) { return _mm512_loadu_si512(at); }
    // Loads of blocks that may reach past the text's terminator, within a page it reaches.
    CV_READS_WHOLE_BLOCKS static Reg LoadAligned(const uint8_t* at) {
        return _mm512_load_si512(at);
    }
    CV_READS_WHOLE_BLOCKS static Reg LoadInBlocks(const uint8_t* at) {
        return _mm512_loadu_si512(at);
    }
    static Reg Or(Reg a, Reg b) { return _mm512_or_si512(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm512_xor_si512(a, b); }
    static Reg And(Reg a, Reg b) { return _mm512_and_si512(a, b); }
    static Reg Min(Reg a, Reg b) { return _mm512_min_epu8(a, b); }
    // A bit per byte position (bit i for byte i) where a and b agree.
    static uint64_t Eq(Reg a, Reg b) { return _mm512_cmpeq_epi8_mask(a, b); }
};

}  // namespace corvalite
