// runtime/strings/search_scan_sse2.cpp: the pattern scans 16 positions at a time (every x86-64
// processor has SSE2).
#include <emmintrin.h>

#include "runtime/strings/search_kernel.hpp"
#include "runtime/strings/search_scan.hpp"

namespace corvalite {

namespace {

struct Sse2 {
    using Reg = __m128i;
    static constexpr size_t kWidth = 16;
    static Reg Splat(uint8_t byte) { return _mm_set1_epi8(static_cast<char>(byte)); }
    static Reg Load(const uint8_t* at) { return _mm_loadu_si128(reinterpret_cast<const Reg*>(at)); }
    CV_READS_WHOLE_BLOCKS static Reg LoadAligned(const uint8_t* at) {
        return _mm_load_si128(reinterpret_cast<const Reg*>(at));
    }
    CV_READS_WHOLE_BLOCKS static Reg LoadInBlocks(const uint8_t* at) {
        return _mm_loadu_si128(reinterpret_cast<const Reg*>(at));
    }
    static Reg Or(Reg a, Reg b) { return _mm_or_si128(a, b); }
    static uint64_t Eq(Reg a, Reg b) {
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, b)));
    }
};

}  // namespace

int64_t FindForwardSse2(const uint8_t* text, size_t from, const Needle& needle) {
    return search_kernel::Forward<Sse2>(text, from, needle);
}

int64_t FindBackwardSse2(const uint8_t* text, int64_t last, const Needle& needle) {
    return search_kernel::Backward<Sse2>(text, last, needle);
}

}  // namespace corvalite
