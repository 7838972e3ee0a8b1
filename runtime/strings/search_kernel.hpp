// runtime/strings/search_kernel.hpp: the vector pattern scans, written once over a register type
// V and included by one file per instruction set, inside that set's target region. Everything
// here is a template on V, so each instruction set gets code of its own.
//
// V provides: kWidth (16, 32 or 64), Reg, Splat(byte), Load (unaligned), LoadAligned and
// LoadInBlocks (unaligned, within aligned blocks that may reach past the text), Or, Xor, Min, and
// Eq(a, b) -> a bit per byte position (bit i for byte i).
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/strings/search_filter.hpp"
#include "runtime/strings/search_linear.hpp"
#include "runtime/strings/search_scan.hpp"
#include "runtime/strings/whole_blocks.hpp"

// The forward scans read whole aligned blocks ahead of the text to find its terminator in the
// same pass, and compare candidates a vector at a time within the pages the text reaches; those
// reads carry CV_READS_WHOLE_BLOCKS.

namespace corvalite::search_kernel {

// A fold vector whose first lane alone has bit 5: the first chunk of a pattern whose first byte
// alone is folded.
alignas(64) inline constexpr uint8_t kFirstLaneFolded[64] = {0x20};

constexpr uintptr_t kPage = 4096;

template <class V>
inline bool InOnePage(const uint8_t* at) {
    return (reinterpret_cast<uintptr_t>(at) & (kPage - 1)) <= kPage - V::kWidth;
}

inline uint64_t Below(size_t bits) {
    return bits >= 64 ? ~uint64_t{0} : (uint64_t{1} << bits) - 1;
}

// The bits of the positions [0, kWidth) of a block whose byte at offset shift matches, from the
// masks of this block and the next (0 when the text ends in this block): position i takes bit
// i + shift of the pair. shift is at most kWidth.
template <class V>
inline uint64_t Shifted(uint64_t current, uint64_t next, size_t shift) {
    if constexpr (V::kWidth == 64) {
        if (shift == 0) return current;
        return shift == 64 ? next : (current >> shift) | (next << (64 - shift));
    } else {
        const uint64_t pair = current | next << V::kWidth;
        return (pair >> shift) & Below(V::kWidth);
    }
}

// What every scan needs of the needle: its filter, the filter bytes splatted, and the whole
// compare of a candidate.
template <class V>
struct Prepared {
    using Reg = typename V::Reg;
    const Needle& needle;
    FilterPlan plan;
    Reg value[FilterPlan::kCount], fold[FilterPlan::kCount];
    Reg zero;
    bool folded;
    // The filter bytes tested, and whether they are the whole pattern, exact: then a candidate
    // is a match.
    size_t filters;
    bool filterDecides;

    [[gnu::always_inline]] Prepared(const Needle& n, size_t reach, size_t filterCount)
        : needle(n), plan(ChooseFilterOnce(n, reach)), filters(filterCount) {
        for (size_t j = 0; j < FilterPlan::kCount; ++j) {
            value[j] = V::Splat(plan.value[j]);
            fold[j] = V::Splat(plan.fold[j]);
        }
        folded = n.fold != ScanFold::kExact;
        filterDecides = !folded && n.length <= filters;
        zero = V::Splat(0);
    }

    // Bit i: byte i of the block equals filter byte j.
    uint64_t Hits(size_t j, Reg block) const { return V::Eq(V::Or(block, fold[j]), value[j]); }

    // Bit i: position at + i passes the first kFilters filter bytes. kInBlocks: the loads may
    // reach past the text's terminator, within the blocks the scan may read.
    template <bool kFolded, bool kInBlocks, size_t kFilters>
    uint64_t Passing(const uint8_t* at) const {
        Reg differ = zero;
        for (size_t j = 0; j < kFilters; ++j) {
            const uint8_t* p = at + plan.offset[j];
            Reg bytes = kInBlocks ? V::LoadInBlocks(p) : V::Load(p);
            if constexpr (kFolded) bytes = V::Or(bytes, fold[j]);
            differ = V::Or(differ, V::Xor(bytes, value[j]));
        }
        return V::Eq(differ, zero);
    }

    // 0 when the needle matches at `at`, else the number of chunks compared before the mismatch
    // was seen. A chunk is loaded whole only where the load stays in one page of text and of
    // pattern; there a zero in the text is a mismatch (a folded zero would pass for a blank).
    // Elsewhere the bytes are compared one by one up to the first mismatch, which is at the
    // terminator at the latest.
    CV_READS_WHOLE_BLOCKS size_t Mismatch(const uint8_t* at) const {
        if (filterDecides) return 0;
        const size_t length = needle.length;
        const Reg foldRest = V::Splat(needle.fold == ScanFold::kAll ? 0x20 : 0);
        const Reg foldHead = needle.fold == ScanFold::kFirst ? V::Load(kFirstLaneFolded) : foldRest;
        size_t chunks = 0;
        for (size_t off = 0; off < length; off += V::kWidth) {
            ++chunks;
            const size_t count = length - off < V::kWidth ? length - off : V::kWidth;
            const uint8_t* t = at + off;
            const uint8_t* p = needle.bytes + off;
            if (InOnePage<V>(t) && InOnePage<V>(p)) {
                const Reg f = off == 0 ? foldHead : foldRest;
                const Reg text = V::LoadInBlocks(t);
                uint64_t differ = ~V::Eq(V::Or(text, f), V::Or(V::LoadInBlocks(p), f));
                if (folded) differ |= V::Eq(text, zero);
                if ((differ & Below(count)) != 0) return chunks;
                continue;
            }
            for (size_t i = 0; i < count; ++i) {
                const uint8_t a = t[i], b = p[i];
                const bool same = FoldsAt(needle.fold, off + i)
                                      ? a != 0 && (a | 0x20) == (b | 0x20)
                                      : a == b;
                if (!same) return chunks;
            }
        }
        return 0;
    }
};

// Compared chunks against blocks scanned: when candidates that fail cost more than a few compares
// a block, the rest of the text goes to the linear search. Where the filter tests the whole
// pattern there is nothing to fail.
struct Budget {
    uint64_t spent = 0;
    template <class P>
    bool Exhausted(const P& prepared, uint64_t blocksScanned) const {
        return spent > 64 + 4 * blocksScanned && !prepared.filterDecides;
    }
};

enum class Want : uint8_t { kFirst, kLast };

// Works through aligned blocks from the one holding text + from. A block is read only when the
// one before it holds no zero, so every block read holds text or its terminator. While the next
// block holds no zero either, a block's candidates come from loads inside the two (the filter
// offsets are at most kWidth); in the block of the terminator, from its own masks alone, and no
// position at or past the zero is tried. A short text is mostly done by the first window: kWidth
// positions from text + from, read unaligned when its loads stay in one page. Want::kLast goes on
// to the terminator and keeps the last match at or before limit, its length in *length.
template <class V, Want kWant, bool kFolded, size_t kFilters>
CV_READS_WHOLE_BLOCKS int64_t Scan(const uint8_t* text, size_t from, const Needle& needle,
                                   int64_t limit, uint64_t* length) {
    using Reg = typename V::Reg;
    constexpr size_t kWidth = V::kWidth;
    const Prepared<V> prepared(needle, kWidth, kFilters);
    const FilterPlan& plan = prepared.plan;
    Budget budget;
    int64_t best = -1;    // Want::kLast: the last match so far
    int64_t answer = -1;  // set when tryCandidates ends the search
    // Tries the candidates among the positions at0 + bit; true when the search is over.
    auto tryCandidates = [&](const uint8_t* at0, uint64_t candidates, uint64_t blocks) {
        const int64_t base = at0 - text;
        if constexpr (kWant == Want::kLast) {
            if (base + int64_t(kWidth) - 1 > limit)
                candidates &= base > limit ? 0 : Below(static_cast<size_t>(limit - base) + 1);
            // The highest candidate that matches is the last match among these positions.
            while (candidates != 0) {
                const int bit = 63 - __builtin_clzll(candidates);
                if (budget.Exhausted(prepared, blocks)) {
                    // Lower candidates here are not tried yet: start at the first position.
                    const int64_t first = base < int64_t(from) ? int64_t(from) : base;
                    answer = FindLastLinear(text, static_cast<size_t>(first), limit, needle, best,
                                            length);
                    return true;
                }
                const size_t spent = prepared.Mismatch(at0 + bit);
                if (spent == 0) {
                    best = base + bit;
                    return false;
                }
                budget.spent += spent;
                candidates &= ~(uint64_t{1} << bit);
            }
        } else {
            while (candidates != 0) {
                const int bit = __builtin_ctzll(candidates);
                if (budget.Exhausted(prepared, blocks)) {
                    answer = FindForwardLinear(text, static_cast<size_t>(base + bit), needle);
                    return true;
                }
                const size_t spent = prepared.Mismatch(at0 + bit);
                if (spent == 0) {
                    answer = base + bit;
                    return true;
                }
                budget.spent += spent;
                candidates &= candidates - 1;
            }
        }
        return false;
    };

    const uint8_t* start = text + from;
    const uint8_t* resume = start;  // where the aligned blocks take over
    if ((reinterpret_cast<uintptr_t>(start) & (kPage - 1)) <= kPage - 2 * kWidth) {
        const uint64_t zerosHere = V::Eq(V::LoadInBlocks(start), prepared.zero);
        uint64_t candidates = prepared.template Passing<kFolded, true, kFilters>(start);
        if (zerosHere != 0) {
            const size_t end = static_cast<size_t>(__builtin_ctzll(zerosHere));
            if constexpr (kWant == Want::kLast) *length = from + end;
            if (tryCandidates(start, candidates & Below(end), 0)) return answer;
            return best;
        }
        if (tryCandidates(start, candidates, 0)) return answer;
        resume = start + kWidth;
    }
    const uint8_t* block = reinterpret_cast<const uint8_t*>(reinterpret_cast<uintptr_t>(resume) &
                                                            ~uintptr_t{kWidth - 1});
    uint64_t live = ~Below(static_cast<size_t>(resume - block));  // positions tried already
    Reg current = V::LoadAligned(block);
    // Bytes before the text may be zeros; those before resume in it are not.
    uint64_t zeros = V::Eq(current, prepared.zero) & live;
    const uint8_t* const firstBlock = block;
    for (;; block += kWidth) {
        uint64_t candidates = live;
        const bool last = zeros != 0;
        if (last) {
            const size_t end = static_cast<size_t>(__builtin_ctzll(zeros));
            if constexpr (kWant == Want::kLast) *length = static_cast<uint64_t>(block - text) + end;
            candidates &= Below(end);
            for (size_t j = 0; j < kFilters; ++j)
                candidates &= Shifted<V>(prepared.Hits(j, current), 0, plan.offset[j]);
        } else {
            // Two blocks a round while neither holds a candidate or a zero; the second load is
            // safe without testing the first for a zero while both lie in one page.
            while (live == ~uint64_t{0} &&
                   (reinterpret_cast<uintptr_t>(block + 2 * kWidth) & (kPage - 1)) != 0) {
                const Reg next = V::LoadAligned(block + kWidth);
                const Reg after = V::LoadAligned(block + 2 * kWidth);
                const uint64_t stop = V::Eq(V::Min(next, after), prepared.zero) |
                                      prepared.template Passing<kFolded, true, kFilters>(block) |
                                      prepared.template Passing<kFolded, true, kFilters>(
                                          block + kWidth);
                if (__builtin_expect(stop != 0, 0)) break;
                block += 2 * kWidth;
            }
            current = V::LoadAligned(block + kWidth);
            zeros = V::Eq(current, prepared.zero);
            candidates &= prepared.template Passing<kFolded, true, kFilters>(block);
        }
        const uint64_t blocks = static_cast<uint64_t>(block - firstBlock) / kWidth;
        if (candidates != 0 && tryCandidates(block, candidates, blocks)) return answer;
        if (last) return best;
        live = ~uint64_t{0};
    }
}

// Scan with the filter's fold and width fixed at compile time: exact patterns skip the folding,
// two-byte ones test two bytes. Longer ones test three: the two rarest bytes of a pattern are
// often neighbours that common words hold together ("mb" of "number" for "tomb"), and the third
// spares those candidates.
template <class V, Want kWant>
int64_t Dispatch(const uint8_t* text, size_t from, const Needle& needle, int64_t limit,
                 uint64_t* length) {
    const bool pair = needle.length == 2;
    if (needle.fold == ScanFold::kExact) {
        return pair ? Scan<V, kWant, false, 2>(text, from, needle, limit, length)
                    : Scan<V, kWant, false, 3>(text, from, needle, limit, length);
    }
    return pair ? Scan<V, kWant, true, 2>(text, from, needle, limit, length)
                : Scan<V, kWant, true, 3>(text, from, needle, limit, length);
}

template <class V>
int64_t Forward(const uint8_t* text, size_t from, const Needle& needle) {
    return Dispatch<V, Want::kFirst>(text, from, needle, 0, nullptr);
}

// The last offset at or before limit that holds byte, or -1: one pass of aligned blocks to the
// terminator, whose offset goes to *length.
template <class V>
CV_READS_WHOLE_BLOCKS int64_t LastByte(const uint8_t* text, uint8_t byte, int64_t limit,
                                       uint64_t* length) {
    constexpr size_t kWidth = V::kWidth;
    const typename V::Reg zero = V::Splat(0), wanted = V::Splat(byte);
    const uint8_t* block = reinterpret_cast<const uint8_t*>(reinterpret_cast<uintptr_t>(text) &
                                                            ~uintptr_t{kWidth - 1});
    uint64_t live = ~Below(static_cast<size_t>(text - block));  // bytes before the text
    int64_t best = -1;
    for (;; block += kWidth) {
        const typename V::Reg bytes = V::LoadAligned(block);
        const uint64_t zeros = V::Eq(bytes, zero) & live;
        uint64_t hits = V::Eq(bytes, wanted) & live;
        const int64_t base = block - text;
        if (zeros != 0) {
            const size_t end = static_cast<size_t>(__builtin_ctzll(zeros));
            hits &= Below(end);
            *length = static_cast<uint64_t>(base) + end;
        }
        if (base + int64_t(kWidth) - 1 > limit)
            hits &= base > limit ? 0 : Below(static_cast<size_t>(limit - base) + 1);
        if (hits != 0) best = base + 63 - __builtin_clzll(hits);
        if (zeros != 0) return best;
        live = ~uint64_t{0};
    }
}

template <class V>
int64_t Last(const uint8_t* text, int64_t limit, const Needle& needle, uint64_t* length) {
    if (needle.length == 1) return LastByte<V>(text, needle.bytes[0], limit, length);
    return Dispatch<V, Want::kLast>(text, 0, needle, limit, length);
}

// The length is known here, so the loads stay inside the text: a block of positions
// [base, base + kWidth) reads up to base + kWidth - 1 + offset <= last + length - 1. The front of
// the text, where a whole block of positions no longer fits, is tried with the block at 0 and the
// positions past the front cut off, when the text is long enough for it; else by the scalar twin.
template <class V>
int64_t Backward(const uint8_t* text, int64_t last, const Needle& needle) {
    constexpr int64_t kWidth = static_cast<int64_t>(V::kWidth);
    constexpr size_t kCount = FilterPlan::kCount;
    const Prepared<V> prepared(needle, needle.length - 1, FilterPlan::kCount);
    const FilterPlan& plan = prepared.plan;
    Budget budget;
    bool linear = false;
    int64_t base = last - (kWidth - 1);
    auto blocks = [&] { return static_cast<uint64_t>(last - base) / kWidth; };
    // The last match among the positions [at0, at0 + kWidth) kept by keep, or -1.
    auto block = [&](int64_t at0, uint64_t keep) -> int64_t {
        const uint8_t* at = text + at0;
        uint64_t candidates =
            keep & prepared.template Passing<true, false, FilterPlan::kCount>(at);
        while (candidates != 0) {
            const int bit = 63 - __builtin_clzll(candidates);
            if (budget.Exhausted(prepared, blocks())) {
                linear = true;
                return FindBackwardLinear(text, at0 + bit, needle);
            }
            const size_t spent = prepared.Mismatch(at + bit);
            if (spent == 0) return at0 + bit;
            budget.spent += spent;
            candidates &= ~(uint64_t{1} << bit);
        }
        return -1;
    };
    for (; base >= 0; base -= kWidth) {
        const int64_t hit = block(base, ~uint64_t{0});
        if (hit >= 0 || linear) return hit;
    }
    const int64_t front = base + kWidth;  // positions [0, front) are left
    if (front <= 0) return -1;
    size_t reach = 0;
    for (size_t j = 0; j < kCount; ++j) reach = plan.offset[j] > reach ? plan.offset[j] : reach;
    if (kWidth + int64_t(reach) <= last + int64_t(needle.length))
        return block(0, Below(static_cast<size_t>(front)));
    return FindBackwardScalar(text, front - 1, needle);
}

}  // namespace corvalite::search_kernel
