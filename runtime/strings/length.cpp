// runtime/strings/length.cpp: lengths of zero-terminated texts, 16 bytes per block on every
// x86-64 processor, 32 or 64 where it offers more; and the plain twins.
#include "runtime/strings/length.hpp"

#include <emmintrin.h>

#include <cstring>

#include "runtime/strings/lanes_sse2.hpp"
#include "runtime/strings/length_kernel.hpp"

namespace corvalite {

namespace {

struct Sse2Bytes : Sse2Lanes {
    static constexpr uint64_t kBytesPerBit = 1;
    static uint64_t Zeros(Reg r) {
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(r, _mm_setzero_si128())));
    }
    static Reg Least(Reg a, Reg b) { return _mm_min_epu8(a, b); }
};

struct Sse2Units : Sse2Lanes {
    static constexpr uint64_t kBytesPerBit = 1;
    static uint64_t Zeros(Reg r) {
        return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(r, _mm_setzero_si128())));
    }
    // SSE2 has no unsigned 16-bit minimum; a minus (a - b saturated at 0) is one.
    static Reg Least(Reg a, Reg b) { return _mm_sub_epi16(a, _mm_subs_epu16(a, b)); }
};

uint64_t StrLenSse2(const char* text) {
    return length_kernel::Length<Sse2Bytes>(text);
}

uint64_t WStrLenSse2(const char16_t* text) {
    return length_kernel::WideLength<Sse2Units>(text);
}

using Measure = uint64_t (*)(const char*);
using MeasureWide = uint64_t (*)(const char16_t*);

Measure MeasureOn(VectorIsa isa) {
    switch (isa) {
        case VectorIsa::kAvx512:
            return StrLenAvx512;
        case VectorIsa::kAvx2:
            return StrLenAvx2;
        case VectorIsa::kSse2:
            break;
    }
    return StrLenSse2;
}

MeasureWide MeasureWideOn(VectorIsa isa) {
    switch (isa) {
        case VectorIsa::kAvx512:
            return WStrLenAvx512;
        case VectorIsa::kAvx2:
            return WStrLenAvx2;
        case VectorIsa::kSse2:
            break;
    }
    return WStrLenSse2;
}

}  // namespace

uint64_t StrLen(const char* text) {
    return OnBestIsa<MeasureOn>::Chosen()(text);
}

uint64_t WStrLen(const char16_t* text) {
    return OnBestIsa<MeasureWideOn>::Chosen()(text);
}

uint64_t StrLenOn(VectorIsa isa, const char* text) {
    return MeasureOn(isa)(text);
}

uint64_t WStrLenOn(VectorIsa isa, const char16_t* text) {
    return MeasureWideOn(isa)(text);
}

uint64_t StrLenScalar(const char* text) {
    const char* at = text;
    while (*at != '\0') ++at;
    return static_cast<uint64_t>(at - text);
}

uint64_t WStrLenScalar(const char16_t* text) {
    // Units are copied out, so an odd address is read without a misaligned access.
    const char* at = reinterpret_cast<const char*>(text);
    uint64_t units = 0;
    for (;; at += 2, ++units) {
        char16_t unit;
        std::memcpy(&unit, at, sizeof unit);
        if (unit == 0) return units;
    }
}

}  // namespace corvalite
