// runtime/strings/compare.hpp: order and place of the first difference of two texts.
#pragma once
#include <cstdint>

#include "runtime/strings/vector_isa.hpp"

namespace corvalite {

struct Comparison {
    int32_t difference;  // a[index] - b[index] as unsigned bytes; 0 when the texts are equal
    int32_t index;       // where the comparison stopped, 0-based
};

// Compares two zero-terminated 8-bit texts up to the first place where they differ (with fold
// non-zero, after setting bit 5 of every byte) or where either ends. The difference is taken
// of the bytes as they are, so a folded comparison may stop at 'D' / 'c' and report -31.
Comparison StrCompare(const char* a, const char* b, int32_t fold);
// The same, one byte at a time.
Comparison StrCompareScalar(const char* a, const char* b, int32_t fold);

// The comparison on one instruction set; StrCompare takes the widest the processor offers.
Comparison StrCompareOn(VectorIsa isa, const char* a, const char* b, int32_t fold);

// One set's comparisons, exact and folded apart, so that StrCompare reaches the one it needs in
// a single jump. The wider sets' are defined in their own files under their targets.
struct CompareRoutines {
    Comparison (*exact)(const char* a, const char* b);
    Comparison (*folded)(const char* a, const char* b);
};
extern const CompareRoutines kCompareAvx2;
extern const CompareRoutines kCompareAvx512;

}  // namespace corvalite
