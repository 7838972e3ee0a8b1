// runtime/strings/length_avx512.cpp: lengths 32 and 64 bytes per block. Compiled for AVX-512BW and
// called only when the processor has it.
#include <immintrin.h>

#include "runtime/strings/length.hpp"

#include "runtime/strings/isa_target_avx512.hpp"

#include "runtime/strings/lanes_avx2.hpp"
#include "runtime/strings/lanes_avx512.hpp"
#include "runtime/strings/length_kernel.hpp"
#include "runtime/strings/length_lanes_avx2.hpp"

namespace corvalite {

namespace {

// The 64-byte blocks carry the scan of long texts only. Up to a few hundred bytes 32-byte blocks
// were faster: a 64-byte read from a text's first byte splits a cache line unless the text starts
// on one, and the place of the terminator among wider blocks is harder to predict.
//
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

// Out of line, so that StrLenAvx512's short path stays free of ymm0-15.
[[gnu::noinline]] uint64_t AfterFirstBlock(uintptr_t address) {
    return length_kernel::AfterFirstBlock<Avx2Bytes, Avx512Bytes>(address);
}

}  // namespace

// Most texts are short, and a function that touches ymm0-15 must end with vzeroupper, lest the
// caller's SSE code pay for the upper halves it left: the first block is tested in ymm16, which
// only this instruction set names and which leaves no such state, so that short texts return
// without it.
CV_READS_WHOLE_BLOCKS uint64_t StrLenAvx512(const char* text) {
    if ((reinterpret_cast<uintptr_t>(text) & (length_kernel::kPageSize - 1)) >
        length_kernel::kPageSize - 32) [[unlikely]]
        return length_kernel::Length<Avx2Bytes, Avx512Bytes>(text);
    uint32_t zeros;
    asm("vpxorq %%xmm16, %%xmm16, %%xmm16\n\t"
        "vpcmpeqb %1, %%ymm16, %%k1\n\t"
        "kmovd %%k1, %0"
        : "=r"(zeros)
        : "m"(*reinterpret_cast<const char(*)[32]>(text))
        : "xmm16", "k1");
    // Laid out to fall through: every taken branch costs the short texts a fetch cycle.
    if (zeros != 0) [[likely]]
        return static_cast<uint32_t>(__builtin_ctz(zeros));
    return AfterFirstBlock(reinterpret_cast<uintptr_t>(text));
}

uint64_t WStrLenAvx512(const char16_t* text) {
    return length_kernel::WideLength<Avx2Units, Avx512Units>(text);
}

}  // namespace corvalite

#include "runtime/strings/isa_target_end.hpp"
