// runtime/strings/length_avx2.cpp: lengths 32 bytes per block. Compiled for AVX2 and called only
// when the processor has it.
#include <immintrin.h>

#include "runtime/strings/length.hpp"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2,bmi,bmi2,lzcnt,popcnt"))), \
                             apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2,bmi,bmi2,lzcnt,popcnt")
#endif

#include "runtime/strings/length_kernel.hpp"
#include "runtime/strings/length_lanes_avx2.hpp"

namespace corvalite {

uint64_t StrLenAvx2(const char* text) {
    return length_kernel::Length<Avx2Bytes>(text);
}

uint64_t WStrLenAvx2(const char16_t* text) {
    return length_kernel::WideLength<Avx2Units>(text);
}

}  // namespace corvalite

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif
