// runtime/strings/search_scan.cpp: the scalar twins of the pattern scans and the choice of the
// vector scan by what the processor offers.
#include "runtime/strings/search_scan.hpp"

namespace corvalite {

namespace {

// Unfolded, a zero text byte never equals a pattern byte either, since a needle holds no zero, so
// both branches stop a comparison at the terminator.
inline bool SameByte(uint8_t textByte, uint8_t patternByte, bool fold) {
    if (!fold) return textByte == patternByte;
    // The terminator folds to a blank, but it ends the text: it never equals.
    return textByte != 0 && (textByte | 0x20) == (patternByte | 0x20);
}

}  // namespace

// The fold is chosen per index: kAll folds every byte, kFirst only index 0, kExact none. For
// example, with kFirst and pattern "ab", text "Ab" matches because 'A' | 0x20 is 'a', but "aB"
// fails at the exact second byte.
bool MatchesAt(const uint8_t* text, const Needle& needle) {
    for (size_t i = 0; i < needle.length; ++i) {
        const bool fold =
            needle.fold == ScanFold::kAll || (needle.fold == ScanFold::kFirst && i == 0);
        if (!SameByte(text[i], needle.bytes[i], fold)) return false;
    }
    return true;
}

int64_t FindForwardScalar(const uint8_t* text, size_t from, const Needle& needle) {
    // Every offset up to the terminator is tried, even those where the needle would run past the
    // end; MatchesAt fails there at the zero.
    for (size_t at = from; text[at] != 0; ++at) {
        if (MatchesAt(text + at, needle)) return static_cast<int64_t>(at);
    }
    return -1;
}

int64_t FindBackwardScalar(const uint8_t* text, int64_t last, const Needle& needle) {
    // A negative last skips the loop, reading nothing.
    for (int64_t at = last; at >= 0; --at) {
        if (MatchesAt(text + at, needle)) return at;
    }
    return -1;
}

// The loop runs to the terminator whatever limit is, because it also measures the length. Later
// matches overwrite earlier ones, so the largest offset at or below limit wins. For example, text
// "abab", needle "ab" and limit 3 give matches at 0 and 2, so the result is 2 with *length 4.
int64_t FindLastScalar(const uint8_t* text, int64_t limit, const Needle& needle,
                       uint64_t* length) {
    int64_t last = -1;
    size_t at = 0;
    for (; text[at] != 0; ++at) {
        if (int64_t(at) <= limit && MatchesAt(text + at, needle)) last = int64_t(at);
    }
    *length = at;
    return last;
}

int64_t FindForwardOn(VectorIsa isa, const uint8_t* text, size_t from, const Needle& needle) {
    // kSse2, and any other value, falls through to the SSE2 scan.
    switch (isa) {
        case VectorIsa::kAvx512:
            return FindForwardAvx512(text, from, needle);
        case VectorIsa::kAvx2:
            return FindForwardAvx2(text, from, needle);
        case VectorIsa::kSse2:
            break;
    }
    return FindForwardSse2(text, from, needle);
}

int64_t FindBackwardOn(VectorIsa isa, const uint8_t* text, int64_t last, const Needle& needle) {
    switch (isa) {
        case VectorIsa::kAvx512:
            return FindBackwardAvx512(text, last, needle);
        case VectorIsa::kAvx2:
            return FindBackwardAvx2(text, last, needle);
        case VectorIsa::kSse2:
            break;
    }
    return FindBackwardSse2(text, last, needle);
}

int64_t FindLastOn(VectorIsa isa, const uint8_t* text, int64_t limit, const Needle& needle,
                   uint64_t* length) {
    switch (isa) {
        case VectorIsa::kAvx512:
            return FindLastAvx512(text, limit, needle, length);
        case VectorIsa::kAvx2:
            return FindLastAvx2(text, limit, needle, length);
        case VectorIsa::kSse2:
            break;
    }
    return FindLastSse2(text, limit, needle, length);
}

// The forward scan serves every short-text search, so it is chosen once, at start-up.
using ForwardScan = int64_t (*)(const uint8_t*, size_t, const Needle&);
// The lambda runs once, during static initialisation, so BestVectorIsa is asked only then.
// FindBackward and FindLast ask it on every call.
const ForwardScan bestForward = [] {
    switch (BestVectorIsa()) {
        case VectorIsa::kAvx512:
            return &FindForwardAvx512;
        case VectorIsa::kAvx2:
            return &FindForwardAvx2;
        case VectorIsa::kSse2:
            break;
    }
    return &FindForwardSse2;
}();

int64_t FindForward(const uint8_t* text, size_t from, const Needle& needle) {
    return bestForward(text, from, needle);
}

int64_t FindBackward(const uint8_t* text, int64_t last, const Needle& needle) {
    return FindBackwardOn(BestVectorIsa(), text, last, needle);
}

int64_t FindLast(const uint8_t* text, int64_t limit, const Needle& needle, uint64_t* length) {
    return FindLastOn(BestVectorIsa(), text, limit, needle, length);
}

}  // namespace corvalite
