// runtime/strings/search_linear.cpp: the two-way search (a critical factorisation of the pattern
// into a left and a right part; the right part is compared forwards, then the left backwards,
// and shifts come from the pattern's period), forwards over a zero-terminated text and backwards
// over a measured one.
#include "runtime/strings/search_linear.hpp"

#include <cstring>

namespace corvalite {

namespace {

// Bytes read with a stride of +1 or -1 (a pattern or a text read backwards), each ORed with fold.
struct Run {
    const uint8_t* at;
    ptrdiff_t step;
    size_t length;
    uint8_t fold;
    uint8_t operator[](size_t i) const { return at[static_cast<ptrdiff_t>(i) * step] | fold; }
};

// The start of the pattern's lexicographically greatest suffix (under the reversed order when
// asked) and that suffix's period.
size_t GreatestSuffix(const Run& p, bool reversedOrder, size_t* period) {
    size_t start = SIZE_MAX;  // one before the pattern: start + k wraps to k - 1
    size_t j = 0, k = 1, per = 1;
    while (j + k < p.length) {
        const uint8_t a = p[j + k];
        const uint8_t b = p[start + k];
        if (reversedOrder ? a > b : a < b) {
            j += k;
            k = 1;
            per = j - start;
        } else if (a == b) {
            if (k != per) {
                ++k;
            } else {
                j += per;
                k = 1;
            }
        } else {
            start = j++;
            k = per = 1;
        }
    }
    *period = per;
    return start + 1;
}

// The pattern as left + right with right at split; after a whole match or a mismatch in the left
// part the window moves by shift. A periodic pattern keeps in memory how much of the next window
// is already known to match.
struct Factorisation {
    size_t split;
    size_t shift;
    bool periodic;
};

Factorisation Factorise(const Run& p) {
    size_t period1, period2;
    const size_t split1 = GreatestSuffix(p, false, &period1);
    const size_t split2 = GreatestSuffix(p, true, &period2);
    const size_t split = split1 >= split2 ? split1 : split2;
    const size_t period = split1 >= split2 ? period1 : period2;
    bool periodic = split + period <= p.length;
    for (size_t i = 0; periodic && i < split; ++i) periodic = p[i] == p[i + period];
    if (periodic) return {split, period, true};
    const size_t longer = split > p.length - split ? split : p.length - split;
    return {split, longer + 1, false};
}

// How much of a zero-terminated text is known to hold no zero. It is measured ahead of the search
// by at least as much as the search has crossed, so that measuring costs no more than searching
// and a match near the start does not measure the whole text.
class KnownPrefix {
public:
    KnownPrefix(const uint8_t* text, uint64_t known, bool whole)
        : text_(text), start_(known), known_(known), whole_(whole) {}

    // Whether text[0, end) holds no zero.
    bool Covers(uint64_t end) {
        while (end > known_ && !whole_) {
            uint64_t grow = known_ - start_;
            if (grow < end - known_) grow = end - known_;
            if (grow < 4096) grow = 4096;
            const uint64_t got = strnlen(reinterpret_cast<const char*>(text_ + known_), grow);
            known_ += got;
            whole_ = got < grow;
        }
        return end <= known_;
    }

    uint64_t Length() {
        Covers(UINT64_MAX);
        return known_;
    }

private:
    const uint8_t* text_;
    uint64_t start_;
    uint64_t known_;
    bool whole_;
};

// Offers each match of p in t at from or later, in rising order, to found until it accepts one;
// returns that offset, or -1.
template <class Found>
int64_t TwoWay(const Run& t, size_t from, const Run& p, KnownPrefix& prefix, Found&& found) {
    const Factorisation f = Factorise(p);
    const size_t n = p.length;
    size_t memory = 0;
    for (size_t j = from; prefix.Covers(j + n);) {
        size_t i = f.split > memory ? f.split : memory;
        while (i < n && p[i] == t[i + j]) ++i;
        if (i < n) {
            j += i - f.split + 1;
            memory = 0;
            continue;
        }
        size_t k = f.split;
        while (k > memory && p[k - 1] == t[k - 1 + j]) --k;
        if (k <= memory && found(j)) return static_cast<int64_t>(j);
        j += f.shift;
        if (f.periodic) memory = n - f.shift;
    }
    return -1;
}

bool SameFolded(uint8_t textByte, uint8_t patternByte) {
    return (textByte | 0x20) == (patternByte | 0x20);
}

// Runs found over the needle's matches at from or later. With only the first byte folded the
// search is for the rest of the pattern, exact, and the byte before each match is tested folded
// (the text there is known: it lies between from and the match).
template <class Found>
int64_t ForwardMatches(const uint8_t* text, size_t from, const Needle& needle,
                       KnownPrefix& prefix, Found&& found) {
    if (needle.fold == ScanFold::kFirst) {
        const Run tail{needle.bytes + 1, 1, needle.length - 1, 0};
        const int64_t hit =
            TwoWay(Run{text, 1, 0, 0}, from + 1, tail, prefix, [&](size_t at) {
                return SameFolded(text[at - 1], needle.bytes[0]) && found(at - 1);
            });
        return hit < 0 ? -1 : hit - 1;
    }
    const uint8_t fold = needle.fold == ScanFold::kAll ? 0x20 : 0;
    return TwoWay(Run{text, 1, 0, fold}, from, Run{needle.bytes, 1, needle.length, fold}, prefix,
                  found);
}

}  // namespace

int64_t FindForwardLinear(const uint8_t* text, size_t from, const Needle& needle) {
    KnownPrefix prefix(text, from, false);
    return ForwardMatches(text, from, needle, prefix, [](size_t) { return true; });
}

int64_t FindLastLinear(const uint8_t* text, size_t from, int64_t limit, const Needle& needle,
                       int64_t before, uint64_t* length) {
    KnownPrefix prefix(text, from, false);
    int64_t last = before;
    ForwardMatches(text, from, needle, prefix, [&](size_t at) {
        if (static_cast<int64_t>(at) > limit) return true;
        last = static_cast<int64_t>(at);
        return false;
    });
    *length = prefix.Length();
    return last;
}

// The text [0, last + length) read backwards: a match of the reversed pattern at j is a match of
// the pattern at last - j.
int64_t FindBackwardLinear(const uint8_t* text, int64_t last, const Needle& needle) {
    if (last < 0) return -1;
    const size_t n = needle.length;
    const uint64_t span = static_cast<uint64_t>(last) + n;
    KnownPrefix prefix(nullptr, span, true);
    const uint8_t* end = text + span - 1;
    const uint8_t* patternEnd = needle.bytes + n - 1;
    if (needle.fold == ScanFold::kFirst) {
        // The reversed rest of the pattern; its match at j leaves the first byte at last - j.
        const int64_t hit = TwoWay(Run{end, -1, 0, 0}, 0, Run{patternEnd, -1, n - 1, 0}, prefix,
                                   [&](size_t j) {
                                       const int64_t at = last - static_cast<int64_t>(j);
                                       return at < 0 || SameFolded(text[at], needle.bytes[0]);
                                   });
        return hit < 0 || last - hit < 0 ? -1 : last - hit;
    }
    const uint8_t fold = needle.fold == ScanFold::kAll ? 0x20 : 0;
    const int64_t hit =
        TwoWay(Run{end, -1, 0, fold}, 0, Run{patternEnd, -1, n, fold}, prefix,
               [](size_t) { return true; });
    return hit < 0 ? -1 : last - hit;
}

}  // namespace corvalite
