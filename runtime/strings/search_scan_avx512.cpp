// runtime/strings/search_scan_avx512.cpp: the pattern scans 64 positions at a time. Compiled for
// AVX-512BW and called only when the processor has it.
#include <immintrin.h>

#include "runtime/strings/search_scan.hpp"

#include "runtime/strings/isa_target_avx512.hpp"

#include "runtime/strings/lanes_avx512.hpp"
#include "runtime/strings/search_kernel.hpp"

namespace corvalite {

int64_t FindForwardAvx512(const uint8_t* text, size_t from, const Needle& needle) {
    return search_kernel::Forward<Avx512Lanes>(text, from, needle);
}

int64_t FindBackwardAvx512(const uint8_t* text, int64_t last, const Needle& needle) {
    return search_kernel::Backward<Avx512Lanes>(text, last, needle);
}

int64_t FindLastAvx512(const uint8_t* text, int64_t limit, const Needle& needle, uint64_t* length) {
    return search_kernel::Last<Avx512Lanes>(text, limit, needle, length);
}

}  // namespace corvalite

#include "runtime/strings/isa_target_end.hpp"
