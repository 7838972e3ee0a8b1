// runtime/strings/search_scan_avx2.cpp: the pattern scans 32 positions at a time. Compiled for
// AVX2 and called only when the processor has it.
#include <immintrin.h>

#include "runtime/strings/search_scan.hpp"

#include "runtime/strings/isa_target_avx2.hpp"

#include "runtime/strings/lanes_avx2.hpp"
#include "runtime/strings/search_kernel.hpp"

namespace corvalite {

int64_t FindForwardAvx2(const uint8_t* text, size_t from, const Needle& needle) {
    return search_kernel::Forward<Avx2Lanes>(text, from, needle);
}

int64_t FindBackwardAvx2(const uint8_t* text, int64_t last, const Needle& needle) {
    return search_kernel::Backward<Avx2Lanes>(text, last, needle);
}

int64_t FindLastAvx2(const uint8_t* text, int64_t limit, const Needle& needle, uint64_t* length) {
    return search_kernel::Last<Avx2Lanes>(text, limit, needle, length);
}

}  // namespace corvalite

#include "runtime/strings/isa_target_end.hpp"
