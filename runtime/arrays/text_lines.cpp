// runtime/arrays/text_lines.cpp: finding the CR LF line ends of a text and cutting it into lines.
//
// Each step compares a group of 32 bytes with LF and with CR at once (two 16-byte registers); a
// line ends where a LF bit meets the CR bit one place lower, the CR of a group's last byte
// carried into the next group. Only the positions of those pairs are then visited.
#include "runtime/arrays/text_lines.hpp"

#include <emmintrin.h>

#include <climits>
#include <cstring>

namespace corvalite {

namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr size_t kGroup = 32;

uint32_t Bits(__m128i lo, __m128i hi, __m128i byte) {
    return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(lo, byte))) |
           static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(hi, byte))) << 16;
}

// Calls onGroup(offset, pairs) for every 32-byte group of text, pairs holding a bit for each LF
// of the group that ends a CR LF.
template <class OnGroup>
void ForEachGroup(const char* text, size_t size, OnGroup onGroup) {
    const __m128i lf = _mm_set1_epi8(kLf);
    const __m128i cr = _mm_set1_epi8(kCr);
    uint32_t carry = 0;
    for (size_t at = 0; at < size; at += kGroup) {
        const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + 16));
        const uint32_t crBits = Bits(lo, hi, cr);
        uint32_t pairs = Bits(lo, hi, lf) & (crBits << 1 | carry);
        carry = crBits >> 31;
        // The last group reaches into the zero tail, which holds neither byte; a text cut short
        // by a read holds stale bytes there, so its bits past the end are dropped.
        if (size - at < kGroup) pairs &= (uint32_t{1} << (size - at)) - 1;
        onGroup(at, pairs);
    }
}

// Calls onPair(position of the LF) for every CR LF of text, in order.
template <class OnPair>
void ForEachPair(const char* text, size_t size, OnPair onPair) {
    ForEachGroup(text, size, [&](size_t at, uint32_t pairs) {
        for (; pairs != 0; pairs &= pairs - 1)
            onPair(at + static_cast<size_t>(__builtin_ctz(pairs)));
    });
}

template <class OnPair>
void ForEachPairScalar(const char* text, size_t size, OnPair onPair) {
    for (size_t p = 1; p < size; ++p) {
        if (text[p] == kLf && text[p - 1] == kCr) onPair(p);
    }
}

uint64_t LinesFromPairs(uint64_t pairs, bool endsWithPair) {
    return pairs + (endsWithPair ? 0 : 1);
}

bool EndsWithPair(const char* text, size_t size) {
    return size >= 2 && text[size - 2] == kCr && text[size - 1] == kLf;
}

// Every line's length fits a descriptor, stored negated in 32 bits. Only texts past 2 GiB need
// the look.
bool LinesFit(const char* text, size_t size) {
    if (size <= INT32_MAX) return true;
    size_t start = 0;
    bool fits = true;
    ForEachPair(text, size, [&](size_t p) {
        if (p - 1 - start > INT32_MAX) fits = false;
        start = p + 1;
    });
    return fits && size - start <= INT32_MAX;
}

template <class PairScan>
uint64_t Split(char* text, size_t size, StrDesc* lines, PairScan scan) {
    if (!LinesFit(text, size)) return UINT64_MAX;
    uint64_t n = 0;
    size_t start = 0;
    scan(text, size, [&](size_t p) {
        text[p - 1] = '\0';
        lines[n++] = {text + start, -static_cast<int32_t>(p - 1 - start)};
        start = p + 1;
    });
    if (start != size || n == 0) lines[n++] = {text + start, -static_cast<int32_t>(size - start)};
    return n;
}

}  // namespace

uint64_t CountLines(const char* text, size_t size) {
    uint64_t pairs = 0;
    ForEachGroup(text, size, [&](size_t, uint32_t found) {
        pairs += static_cast<uint64_t>(__builtin_popcount(found));
    });
    return LinesFromPairs(pairs, EndsWithPair(text, size));
}

uint64_t SplitLines(char* text, size_t size, StrDesc* lines) {
    return Split(text, size, lines,
                 [](const char* t, size_t s, auto onPair) { ForEachPair(t, s, onPair); });
}

uint64_t CountLinesScalar(const char* text, size_t size) {
    uint64_t pairs = 0;
    ForEachPairScalar(text, size, [&](size_t) { ++pairs; });
    return LinesFromPairs(pairs, EndsWithPair(text, size));
}

uint64_t SplitLinesScalar(char* text, size_t size, StrDesc* lines) {
    return Split(text, size, lines,
                 [](const char* t, size_t s, auto onPair) { ForEachPairScalar(t, s, onPair); });
}

}  // namespace corvalite
