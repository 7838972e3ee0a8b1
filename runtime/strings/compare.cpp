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

const CompareRoutines kCompareSse2 = compare_kernel::Routines<Sse2>();

const CompareRoutines& RoutinesOn(VectorIsa isa) {
    switch (isa) {
        case VectorIsa::kAvx512:
            return kCompareAvx512;
        case VectorIsa::kAvx2:
            return kCompareAvx2;
        case VectorIsa::kSse2:
            break;
    }
    return kCompareSse2;
}

using Comparer = Comparison (*)(const char*, const char*);
Comparer ExactOn(VectorIsa isa) {
    return RoutinesOn(isa).exact;
}
Comparer FoldedOn(VectorIsa isa) {
    return RoutinesOn(isa).folded;
}

Comparison OnBest(const char* a, const char* b, int32_t fold) {
    // Laid out so that an exact comparison falls through to its jump.
    if (fold == 0) [[likely]]
        return OnBestIsa<ExactOn>::Chosen()(a, b);
    return OnBestIsa<FoldedOn>::Chosen()(a, b);
}

// Kept out of line, so that StrCompare itself saves no register and ends in a jump.
[[gnu::noinline]] Comparison CompareReadable(const char* a, const char* b, int32_t fold) {
    return OnBest(ReadableText(a), ReadableText(b), fold);
}

}  // namespace

Comparison StrCompareOn(VectorIsa isa, const char* a, const char* b, int32_t fold) {
    const CompareRoutines& routines = RoutinesOn(isa);
    return fold != 0 ? routines.folded(a, b) : routines.exact(a, b);
}

Comparison StrCompare(const char* a, const char* b, int32_t fold) {
    // Only texts in the scratch may be deferred records to write out first.
    const uintptr_t scratch = reinterpret_cast<uintptr_t>(Scratch);
    // One branch for the two tests (| rather than ||).
    if ((reinterpret_cast<uintptr_t>(a) - scratch < kScratchSize) |
        (reinterpret_cast<uintptr_t>(b) - scratch < kScratchSize)) [[unlikely]]
        return CompareReadable(a, b, fold);
    return OnBest(a, b, fold);
}

}  // namespace corvalite
