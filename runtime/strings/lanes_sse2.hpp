// runtime/strings/lanes_sse2.hpp: byte lanes of a 16-byte register, as the vector scans use them.
#pragma once
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "runtime/strings/whole_blocks.hpp"

namespace corvalite {

struct Sse2Lanes {
    using Reg = __m128i;
    static constexpr size_t kWidth = 16;
    static Reg Splat(uint8_t byte) { return _mm_set1_epi8(static_cast<char>(byte)); }
    static Reg Load(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const Reg*>(at)); }
    // Loads of blocks that may reach past the text's terminator, within a page it reaches.
    CV_READS_WHOLE_BLOCKS static Reg LoadAligned(const uint8_t* at) {
        return _mm_load_si128(reinterpret_cast<const Reg*>(at));
    }
    CV_READS_WHOLE_BLOCKS static Reg LoadInBlocks(const uint8_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const Reg*>(at));
    }
    static Reg Or(Reg a, Reg b) { return _mm_or_si128(a, b); }
    static Reg Xor(Reg a, Reg b) { return _mm_xor_si128(a, b); }
    static Reg And(Reg a, Reg b) { return _mm_and_si128(a, b); }
    static Reg Min(Reg a, Reg b) { return _mm_min_epu8(a, b); }
    // A bit per byte position (bit i for byte i) where a and b agree.
    static uint64_t Eq(Reg a, Reg b) {
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
    }
};

}  // namespace corvalite
