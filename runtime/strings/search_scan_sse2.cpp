// runtime/strings/search_scan_sse2.cpp: the pattern scans 16 positions at a time (every x86-64
// processor has SSE2).
#include <emmintrin.h>

#include "runtime/strings/lanes_sse2.hpp"
#include "runtime/strings/search_kernel.hpp"
#include "runtime/strings/search_scan.hpp"

namespace corvalite {

int64_t FindForwardSse2(const uint8_t* text, size_t from, const Needle& needle) {
    return search_kernel::Forward<Sse2Lanes>(text, from, needle);
}

int64_t FindBackwardSse2(const uint8_t* text, int64_t last, const Needle& needle) {
    return search_kernel::Backward<Sse2Lanes>(text, last, needle);
}

int64_t FindLastSse2(const uint8_t* text, int64_t limit, const Needle& needle, uint64_t* length) {
    return search_kernel::Last<Sse2Lanes>(text, limit, needle, length);
}

}  // namespace corvalite
