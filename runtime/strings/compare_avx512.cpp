// runtime/strings/compare_avx512.cpp: StrCompare 64 bytes per step past its first 32. Compiled for
// AVX-512BW and called only when the processor has it.
#include <immintrin.h>

#include "runtime/strings/compare.hpp"

#include "runtime/strings/isa_target_avx512.hpp"

#include "runtime/strings/compare_kernel.hpp"
#include "runtime/strings/lanes_avx512.hpp"

namespace corvalite {

namespace {

struct Avx512 : Avx512Lanes {
    static bool AnyStop(Reg differ, Reg ends) {
        return (_mm512_test_epi8_mask(differ, differ) | _mm512_testn_epi8_mask(ends, ends)) != 0;
    }
    static uint64_t NotEq(Reg a, Reg b) { return _mm512_cmpneq_epi8_mask(a, b); }
};

// Most texts compared differ or end early, and a function that touches ymm0-15 must end with
// vzeroupper, lest the caller's SSE code pay for the upper halves it left: the first 32 bytes are
// tested in ymm16, which only this instruction set names and which leaves no such state, so that
// short texts return without it. (A 64-byte first read split a cache line for almost every text.)
CV_READS_WHOLE_BLOCKS Comparison Exact(const char* text, const char* other) {
    const auto* a = reinterpret_cast<const uint8_t*>(text);
    const auto* b = reinterpret_cast<const uint8_t*>(other);
    // The OR of the two offsets in their pages is at least the larger of them.
    const uintptr_t offsets = reinterpret_cast<uintptr_t>(a) | reinterpret_cast<uintptr_t>(b);
    if ((offsets & (compare_kernel::kPageSize - 1)) > compare_kernel::kPageSize - 32) [[unlikely]]
        return compare_kernel::Compare<Avx512, false>(text, other);
    uint32_t stops;  // a bit where the texts differ or a ends (where they agree, b ends there too)
    asm("vmovdqu8 %1, %%ymm16\n\t"
        "vpcmpneqb %2, %%ymm16, %%k1\n\t"
        "vptestnmb %%ymm16, %%ymm16, %%k2\n\t"
        "kord %%k1, %%k2, %%k1\n\t"
        "kmovd %%k1, %0"
        : "=r"(stops)
        : "m"(*reinterpret_cast<const uint8_t(*)[32]>(a)),
          "m"(*reinterpret_cast<const uint8_t(*)[32]>(b))
        : "xmm16", "k1", "k2");
    // Laid out to fall through: every taken branch costs the short texts a fetch cycle.
    if (stops != 0) [[likely]] {
        const size_t i = static_cast<size_t>(__builtin_ctz(stops));
        return {int32_t{a[i]} - int32_t{b[i]}, static_cast<int32_t>(i)};
    }
    return compare_kernel::Compare<Avx512, false>(text, other);
}

}  // namespace

const CompareRoutines kCompareAvx512 = {Exact, compare_kernel::Routines<Avx512>().folded};

}  // namespace corvalite

#include "runtime/strings/isa_target_end.hpp"
