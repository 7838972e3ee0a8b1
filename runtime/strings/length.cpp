// runtime/strings/length.cpp: lengths of zero-terminated texts, 16 bytes at a time.
#include "runtime/strings/length.hpp"

#include <emmintrin.h>

#include <cstring>

// The vector scans read whole aligned 16-byte blocks, which never cross a page.
#include "runtime/strings/whole_blocks.hpp"

namespace corvalite {

namespace {

CV_READS_WHOLE_BLOCKS inline __m128i LoadBlock(const void* at) {
    return _mm_load_si128(static_cast<const __m128i*>(at));
}

inline uint32_t ZeroBytes(__m128i block) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_setzero_si128())));
}

inline uint32_t ZeroUnits(__m128i block) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi16(block, _mm_setzero_si128())));
}

inline uint64_t Distance(const char* from, const char* to) {
    return static_cast<uint64_t>(to - from);
}

// Offset of the first zero byte in the 64 bytes at block, or 64.
CV_READS_WHOLE_BLOCKS inline uint32_t FirstZeroIn64(const char* block) {
    const uint64_t all = uint64_t{ZeroBytes(LoadBlock(block))} |
                         uint64_t{ZeroBytes(LoadBlock(block + 16))} << 16 |
                         uint64_t{ZeroBytes(LoadBlock(block + 32))} << 32 |
                         uint64_t{ZeroBytes(LoadBlock(block + 48))} << 48;
    return all == 0 ? 64 : static_cast<uint32_t>(__builtin_ctzll(all));
}

// The unsigned minimum of blocks has a zero byte wherever any of them has one.
CV_READS_WHOLE_BLOCKS inline __m128i Least64(const char* block) {
    return _mm_min_epu8(_mm_min_epu8(LoadBlock(block), LoadBlock(block + 16)),
                        _mm_min_epu8(LoadBlock(block + 32), LoadBlock(block + 48)));
}

}  // namespace

CV_READS_WHOLE_BLOCKS uint64_t StrLen(const char* text) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(text);
    const char* block = reinterpret_cast<const char*>(address & ~uintptr_t{15});
    // Zeros before the text's first byte are shifted out.
    uint32_t zeros = ZeroBytes(LoadBlock(block)) >> (address & 15);
    if (zeros != 0) return static_cast<uint32_t>(__builtin_ctz(zeros));
    block += 16;
    // Single blocks up to a 64-byte boundary, one group of 64 up to a 128-byte boundary, then
    // 128 bytes per step. An aligned group never crosses a page, as a page is a multiple of it.
    for (; (reinterpret_cast<uintptr_t>(block) & 63) != 0; block += 16) {
        zeros = ZeroBytes(LoadBlock(block));
        if (zeros != 0) return Distance(text, block) + static_cast<uint32_t>(__builtin_ctz(zeros));
    }
    if ((reinterpret_cast<uintptr_t>(block) & 64) != 0) {
        const uint32_t at = FirstZeroIn64(block);
        if (at != 64) return Distance(text, block) + at;
        block += 64;
    }
    for (;; block += 128) {
        const __m128i low = Least64(block);
        const __m128i high = Least64(block + 64);
        if (ZeroBytes(_mm_min_epu8(low, high)) == 0) continue;
        if (ZeroBytes(low) == 0) block += 64;
        return Distance(text, block) + FirstZeroIn64(block);
    }
}

CV_READS_WHOLE_BLOCKS uint64_t WStrLen(const char16_t* text) {
    const uintptr_t address = reinterpret_cast<uintptr_t>(text);
    // Units at odd addresses straddle the 16-bit lanes of an aligned block.
    if ((address & 1) != 0) return WStrLenScalar(text);
    const char* start = reinterpret_cast<const char*>(text);
    const char* block = reinterpret_cast<const char*>(address & ~uintptr_t{15});
    uint32_t zeros = ZeroUnits(LoadBlock(block)) >> (address & 15);
    if (zeros != 0) return static_cast<uint32_t>(__builtin_ctz(zeros)) / 2;
    block += 16;
    for (; (reinterpret_cast<uintptr_t>(block) & 63) != 0; block += 16) {
        zeros = ZeroUnits(LoadBlock(block));
        if (zeros != 0)
            return (Distance(start, block) + static_cast<uint32_t>(__builtin_ctz(zeros))) / 2;
    }
    const __m128i zero = _mm_setzero_si128();
    for (;; block += 64) {
        // SSE2 has no unsigned 16-bit minimum, so the four compares are ORed instead.
        const __m128i a = _mm_cmpeq_epi16(LoadBlock(block), zero);
        const __m128i b = _mm_cmpeq_epi16(LoadBlock(block + 16), zero);
        const __m128i c = _mm_cmpeq_epi16(LoadBlock(block + 32), zero);
        const __m128i d = _mm_cmpeq_epi16(LoadBlock(block + 48), zero);
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) continue;
        const uint64_t all = uint64_t(uint32_t(_mm_movemask_epi8(a))) |
                             uint64_t(uint32_t(_mm_movemask_epi8(b))) << 16 |
                             uint64_t(uint32_t(_mm_movemask_epi8(c))) << 32 |
                             uint64_t(uint32_t(_mm_movemask_epi8(d))) << 48;
        return (Distance(start, block) + static_cast<uint32_t>(__builtin_ctzll(all))) / 2;
    }
}

uint64_t StrLenScalar(const char* text) {
    const char* at = text;
    while (*at != '\0') ++at;
    return Distance(text, at);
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
