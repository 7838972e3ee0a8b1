// runtime/strings/length_avx2.cpp: lengths 32 bytes per block. Compiled for AVX2 and called only
// when the processor has it.
#include <immintrin.h>

#include "runtime/strings/length.hpp"

#include "runtime/strings/isa_target_avx2.hpp"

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

#include "runtime/strings/isa_target_end.hpp"
