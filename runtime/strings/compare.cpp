// runtime/strings/compare.cpp: StrCompare, a block of 16, 32 or 64 bytes per step by what the
// processor offers, and its scalar twin.
#include "runtime/strings/compare.hpp"

#include <emmintrin.h>

#include "runtime/strings/compare_kernel.hpp"
#include "runtime/strings/lanes_sse2.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace corvalite {

namespace {

struct Sse2 : Sse2Lanes {
    // The lanes without a difference are all ones; MINed with ends, a zero marks every stop.
    static bool AnyStop(Reg differ, Reg ends) {
        const Reg zero = _mm_setzero_si128();
        return _mm_movemask_epi8(
                   _mm_cmpeq_epi8(_mm_min_epu8(ends, _mm_cmpeq_epi8(differ, zero)), zero)) != 0;
    }
};

}  // namespace

Comparison StrCompareScalar(const char* a, const char* b, int32_t fold) {
    const auto* x = reinterpret_cast<const uint8_t*>(a);
    const auto* y = reinterpret_cast<const uint8_t*>(b);
    size_t i = 0;
    while (x[i] != 0 && y[i] != 0 && (fold != 0 ? (x[i] | 0x20) == (y[i] | 0x20) : x[i] == y[i]))
        ++i;
    return {int32_t{x[i]} - int32_t{y[i]}, static_cast<int32_t>(i)};
}

namespace {

Comparison StrCompareSse2(const char* a, const char* b, int32_t fold) {
    return compare_kernel::Compare<Sse2>(reinterpret_cast<const uint8_t*>(a),
                                         reinterpret_cast<const uint8_t*>(b), fold != 0);
}

using Comparer = Comparison (*)(const char*, const char*, int32_t);

Comparer For(VectorIsa isa) {
    switch (isa) {
        case VectorIsa::kAvx512:
            return StrCompareAvx512;
        case VectorIsa::kAvx2:
            return StrCompareAvx2;
        case VectorIsa::kSse2:
            break;
    }
    return StrCompareSse2;
}

// The first call settles the widest set once, so that short texts pay one indirect call and no
// test of the processor.
Comparison Settle(const char* a, const char* b, int32_t fold);
Comparer best = Settle;

Comparison Settle(const char* a, const char* b, int32_t fold) {
    best = For(BestVectorIsa());
    return best(a, b, fold);
}

}  // namespace

Comparison StrCompareOn(VectorIsa isa, const char* a, const char* b, int32_t fold) {
    return For(isa)(a, b, fold);
}

Comparison StrCompare(const char* a, const char* b, int32_t fold) {
    return best(ReadableText(a), ReadableText(b), fold);
}

}  // namespace corvalite
