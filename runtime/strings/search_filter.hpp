// runtime/strings/search_filter.hpp: which pattern bytes the vector scans test at every position
// before they compare a candidate whole.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/strings/search_scan.hpp"

namespace corvalite {

// Three pattern offsets whose bytes are rare in the texts users search, each with the value it
// must have (bit 5 set where the byte is folded) and that bit. A two-byte pattern names an offset
// twice. The offsets are at most reach, so that a scan knows which blocks its loads touch.
struct FilterPlan {
    static constexpr size_t kCount = 3;
    size_t offset[kCount];
    uint8_t value[kCount];
    uint8_t fold[kCount];
};

inline FilterPlan ChooseFilter(const Needle& needle, size_t reach);

// ChooseFilter, remembering the last choice: a search of many short texts for one pattern
// chooses once. (The runtime's searches run on one thread.)
inline FilterPlan ChooseFilterOnce(const Needle& needle, size_t reach);

// Whether pattern byte i is compared with bit 5 set on both sides.
inline bool FoldsAt(ScanFold fold, size_t i) {
    return fold == ScanFold::kAll || (fold == ScanFold::kFirst && i == 0);
}

namespace filter_detail {

// How common each byte is in running English and in program text, higher for more common: the
// blank and the frequent lower-case letters first, then punctuation, capitals and digits. Codes
// not listed (control codes, bytes from 128) weigh 1. Only the order matters.
constexpr std::array<uint16_t, 256> kByteWeight = [] {
    constexpr char kByCommonness[] =
        " etaoinsrhldcumfpgwyb,.\nv\rk\"'-TSAI)(x_=;0/1ECMBjPq:HWDRLNOF2z{}*G>3<5#9!4J8U6K7V&[]+?"
        "Y|$%@\\~^`\tQXZ";
    std::array<uint16_t, 256> weight{};
    for (uint16_t& w : weight) w = 1;
    constexpr size_t kListed = sizeof kByCommonness - 1;
    for (size_t i = 0; i < kListed; ++i) {
        weight[static_cast<uint8_t>(kByCommonness[i])] = static_cast<uint16_t>(2 * (kListed - i) + 2);
    }
    return weight;
}();

}  // namespace filter_detail

// The weight of what a pattern byte matches: a folded byte matches both codes of its pair.
inline unsigned ByteWeight(uint8_t byte, bool folded) {
    if (!folded) return filter_detail::kByteWeight[byte];
    return filter_detail::kByteWeight[byte | 0x20] + filter_detail::kByteWeight[byte & 0xDF];
}

inline FilterPlan ChooseFilter(const Needle& needle, size_t reach) {
    const size_t top = needle.length - 1 < reach ? needle.length - 1 : reach;
    // The rarest offsets in [0, top], the earlier one where weights tie, kept in a sorted list of
    // three; a pattern with fewer than three offsets in reach repeats its rarest one.
    size_t best[FilterPlan::kCount];
    size_t found = 0;
    auto weightAt = [&](size_t i) { return ByteWeight(needle.bytes[i], FoldsAt(needle.fold, i)); };
    for (size_t i = 0; i <= top; ++i) {
        size_t slot = found < FilterPlan::kCount ? found++ : FilterPlan::kCount;
        while (slot > 0 && weightAt(i) < weightAt(best[slot - 1])) {
            if (slot < FilterPlan::kCount) best[slot] = best[slot - 1];
            --slot;
        }
        if (slot < FilterPlan::kCount) best[slot] = i;
    }
    for (size_t i = found; i < FilterPlan::kCount; ++i) best[i] = best[0];
    FilterPlan plan{};
    for (size_t j = 0; j < FilterPlan::kCount; ++j) {
        const size_t at = best[j];
        plan.offset[j] = at;
        plan.fold[j] = FoldsAt(needle.fold, at) ? 0x20 : 0;
        plan.value[j] = static_cast<uint8_t>(needle.bytes[at] | plan.fold[j]);
    }
    return plan;
}

namespace filter_detail {

// The choice depends only on the bytes in reach and on how they fold.
struct Memo {
    uint8_t bytes[65];
    size_t top = SIZE_MAX;
    ScanFold fold = ScanFold::kExact;
    FilterPlan plan{};
};
inline Memo memo;

[[gnu::noinline]] inline void Remember(const Needle& needle, size_t reach, size_t top) {
    std::memcpy(memo.bytes, needle.bytes, top + 1);
    memo.top = top;
    memo.fold = needle.fold;
    memo.plan = ChooseFilter(needle, reach);
}

inline bool SameBytes(const uint8_t* a, const uint8_t* b, size_t count) {
    if (count > 16) return std::memcmp(a, b, count) == 0;
    for (size_t i = 0; i < count; ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

}  // namespace filter_detail

inline FilterPlan ChooseFilterOnce(const Needle& needle, size_t reach) {
    using filter_detail::memo;
    const size_t top = needle.length - 1 < reach ? needle.length - 1 : reach;
    if (top >= sizeof memo.bytes) return ChooseFilter(needle, reach);
    if (memo.top != top || memo.fold != needle.fold ||
        !filter_detail::SameBytes(memo.bytes, needle.bytes, top + 1)) {
        filter_detail::Remember(needle, reach, top);
    }
    return memo.plan;
}

}  // namespace corvalite
