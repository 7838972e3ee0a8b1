// runtime/strings/compare_avx512.cpp: StrCompare 64 bytes per step. Compiled for AVX-512BW and
// called only when the processor has it.
#include <immintrin.h>

#include "runtime/strings/compare.hpp"

#if defined(__clang__)
#pragma clang attribute push(                                                        \
    __attribute__((target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,lzcnt,popcnt"))), \
    apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx512f,avx512bw,avx512vl,avx2,bmi,bmi2,lzcnt,popcnt")
#endif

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

}  // namespace

const CompareRoutines kCompareAvx512 = compare_kernel::Routines<Avx512>();

}  // namespace corvalite

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
