// runtime/strings/compare_avx2.cpp: StrCompare 32 bytes per step. Compiled for AVX2 and called only
// when the processor has it.
#include <immintrin.h>

#include "runtime/strings/compare.hpp"

#include "runtime/strings/isa_target_avx2.hpp"

#include "runtime/strings/compare_kernel.hpp"
#include "runtime/strings/lanes_avx2.hpp"

namespace corvalite {

namespace {

struct Avx2 : Avx2Lanes {
    // The lanes without a difference are all ones; MINed with ends, a zero marks every stop.
    static bool AnyStop(Reg differ, Reg ends) {
        const Reg zero = _mm256_setzero_si256();
        return _mm256_movemask_epi8(_mm256_cmpeq_epi8(
                   _mm256_min_epu8(ends, _mm256_cmpeq_epi8(differ, zero)), zero)) != 0;
    }
};

}  // namespace

const CompareRoutines kCompareAvx2 = compare_kernel::Routines<Avx2>();

}  // namespace corvalite

#include "runtime/strings/isa_target_end.hpp"
