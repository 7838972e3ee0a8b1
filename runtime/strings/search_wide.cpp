// runtime/strings/search_wide.cpp: Instr over zero-terminated 16-bit texts, folding through the
// system's 16-bit case map.
#include "runtime/strings/search_wide.hpp"

#include <cstring>

#include "platform/kernel/case_map.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/strings/length.hpp"

namespace corvalite {

namespace {

constexpr size_t kFormUnits = 3200;
constexpr win::DWORD kLinguisticLower = 0x1000100;
constexpr win::DWORD kLinguisticUpper = 0x1000200;

// The pattern's lower-case and upper-case forms. Longer patterns get a heap block of their own,
// so that a pattern of any length is searched.
char16_t LowerForm[kFormUnits];
char16_t UpperForm[kFormUnits];

// Units [0, extent) of the last text searched hold no zero; trusted by a continued search only,
// since any other start may come after another text has taken the same address.
const char* seenText = nullptr;
uint64_t seenExtent = 0;

// Texts may lie at odd addresses, so units are copied out rather than read through a pointer.
inline char16_t UnitAt(const char* text, uint64_t index) {
    char16_t unit;
    std::memcpy(&unit, text + 2 * index, sizeof unit);
    return unit;
}

// min(units in text, want), reading no unit past the terminator.
uint64_t Prefix(const char* text, uint64_t want, bool trustSeen) {
    uint64_t got = trustSeen && seenText == text ? seenExtent : 0;
    if (got >= want) return want;
    while (got < want && UnitAt(text, got) != 0) ++got;
    seenText = text;
    seenExtent = got;
    return got;
}

// The two forms of the pattern, in the static work area or, past it, in a heap block.
class Forms {
public:
    Forms(const char16_t* pattern, uint64_t length, bool fold) : length_(length) {
        if (!fold) {
            lower_ = upper_ = reinterpret_cast<const char*>(pattern);
            return;
        }
        const size_t units = length + 1;  // with the terminator
        char16_t* lower = LowerForm;
        char16_t* upper = UpperForm;
        // The case map reads whole units, so an odd-addressed pattern is first copied to an
        // aligned place, the third part of a block of its own.
        const bool odd = (reinterpret_cast<uintptr_t>(pattern) & 1) != 0;
        if (units > kFormUnits || odd) {
            block_ = static_cast<char16_t*>(AllocBlock(3 * units * sizeof(char16_t), 0));
            lower = block_;
            upper = block_ + units;
        }
        const char16_t* source = pattern;
        if (odd) {
            std::memcpy(block_ + 2 * units, pattern, units * sizeof(char16_t));
            source = block_ + 2 * units;
        }
        const int count = static_cast<int>(units);
        win::LCMapStringW(win::LOCALE_USER_DEFAULT, kLinguisticLower, source, count, lower, count);
        win::LCMapStringW(win::LOCALE_USER_DEFAULT, kLinguisticUpper, source, count, upper, count);
        lower_ = reinterpret_cast<const char*>(lower);
        upper_ = reinterpret_cast<const char*>(upper);
    }
    ~Forms() { FreeBlock(block_); }
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    bool FirstMatches(char16_t unit) const {
        return unit == UnitAt(lower_, 0) || unit == UnitAt(upper_, 0);
    }

    // Either form may match at each place, up to the end of the upper-case form.
    bool RestMatches(const char* text, uint64_t at) const {
        for (uint64_t i = 1; i < length_; ++i) {
            const char16_t unit = UnitAt(text, at + i);
            if (unit != UnitAt(upper_, i) && unit != UnitAt(lower_, i)) return false;
        }
        return true;
    }

private:
    uint64_t length_;
    const char* lower_ = nullptr;
    const char* upper_ = nullptr;
    char16_t* block_ = nullptr;
};

}  // namespace

void ForgetWide() {
    seenText = nullptr;
}

Match InstrWide(int32_t start, const char16_t* textUnits, const char16_t* pattern, bool fold) {
    const char* text = reinterpret_cast<const char*>(textUnits);
    const uint64_t from = start > 0 ? uint64_t(start) - 1 : start == 0 ? uint64_t(InstrPos) : 0;
    // A start beyond the text's end finds nothing; a search from the beginning starts afresh.
    if (from == 0) {
        seenText = nullptr;
    } else if (Prefix(text, from, start == 0) < from) {
        return {nullptr, 0};
    }
    const uint64_t length = WStrLen(pattern);
    if (length == 0 || length + 1 > uint64_t{INT32_MAX}) return {nullptr, 0};
    const Forms forms(pattern, length, fold);
    for (uint64_t at = from;; ++at) {
        const char16_t unit = UnitAt(text, at);
        if (unit == 0) return {nullptr, 0};
        if (!forms.FirstMatches(unit) || !forms.RestMatches(text, at)) continue;
        if (at + 1 > uint64_t{INT32_MAX}) return {nullptr, 0};
        if (seenText != text || seenExtent < at + length) {
            seenText = text;
            seenExtent = at + length;
        }
        return {const_cast<char*>(text + 2 * at), static_cast<int32_t>(at + 1)};
    }
}

}  // namespace corvalite
