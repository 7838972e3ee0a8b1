// Wildcard masks. The match runs the mask as a nondeterministic automaton over the name, one
// set of live steps per character, and never recurses. Only the span of steps between the first
// and the last live one is visited, and a live star drops every step before it, so a long mask
// costs little beyond the part a name reaches.
#include "platform/kernel/mask.hpp"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/kernel/code_page.hpp"
#include "platform/kernel/find.hpp"

namespace win::detail {

namespace {

bool IsWildcard(char c) {
    return c == '*' || c == '?';
}

bool OnlyDots(std::string_view text) {
    return text.find_first_not_of('.') == std::string_view::npos;
}

}  // namespace

Mask::Mask(std::string_view mask) {
    // Trailing dots ask for names without an extension; a mask of dots alone names a dot entry.
    if (!OnlyDots(mask)) {
        while (mask.back() == '.') {
            mask.remove_suffix(1);
            noExtension_ = true;
        }
    }
    steps_.reserve(mask.size());
    // Found from the end, so that compiling stays linear: from here on only wildcards follow.
    size_t wildcardsFrom = mask.size();
    while (wildcardsFrom > 0 && IsWildcard(mask[wildcardsFrom - 1])) --wildcardsFrom;
    for (size_t i = 0; i < mask.size(); ++i) {
        const char c = mask[i];
        const char next = i + 1 < mask.size() ? mask[i + 1] : '\0';
        Step step{Op::kLiteral, UpperCp1252(static_cast<unsigned char>(c))};
        if (c == '*') {
            hasWildcards_ = true;
            if (next == '*') continue;  // the run's last star stands for it
            step.op = next == '.' ? Op::kStarDot : Op::kStar;
        } else if (c == '?') {
            hasWildcards_ = true;
            step.op = Op::kQuestion;
        } else if (c == '.' && i + 1 == wildcardsFrom && wildcardsFrom < mask.size()) {
            step.op = Op::kDot;
        }
        steps_.push_back(step);
    }
}

bool Mask::Matches(std::string_view name) const {
    // The dot entries, and any name of dots alone, keep their dots.
    if (noExtension_ && !OnlyDots(name)) {
        const size_t lastDot = name.rfind('.');
        if (lastDot != std::string_view::npos && lastDot + 1 != name.size()) return false;
        while (name.back() == '.') name.remove_suffix(1);
    }
    const size_t count = steps_.size();
    const size_t lastDot = name.rfind('.');
    // Two sets of live steps; the masks people type fit on the stack, so a directory's names
    // are matched without an allocation each.
    constexpr size_t kInlineSteps = 63;
    char inlineSets[2][kInlineSteps + 1];
    std::vector<char> heapSets;
    char* live = inlineSets[0];
    char* next = inlineSets[1];
    if (count > kInlineSteps) {
        heapSets.resize(2 * (count + 1));
        live = heapSets.data();
        next = live + count + 1;
    }
    std::memset(live, 0, count + 1);
    std::memset(next, 0, count + 1);
    live[0] = 1;
    size_t first = 0, last = 0;  // every live step lies in [first, last]
    for (size_t at = 0;; ++at) {
        const bool atEnd = at == name.size();
        const bool atDot = !atEnd && name[at] == '.';
        // Steps that may take nothing here pass their liveness on; they only point forward, so
        // one pass in order settles it.
        // A star before a dot is one too once the name's last dot lies behind, and wherever a
        // plain dot follows it: a way that reached it past the last dot would find no dot there.
        const bool pastLastDot = lastDot == std::string_view::npos || at > lastDot;
        size_t star = first;
        for (size_t s = first; s <= last && s < count; ++s) {
            if (!live[s]) continue;
            const Op op = steps_[s].op;
            if (op == Op::kStar ||
                (op == Op::kStarDot && (pastLastDot || steps_[s + 1].op == Op::kLiteral))) {
                star = s;
            }
            const bool empty = op == Op::kStar || op == Op::kStarDot ||
                               (op == Op::kQuestion && (atEnd || atDot)) ||
                               (op == Op::kDot && atEnd);
            if (empty) {
                live[s + 1] = 1;
                if (s + 1 > last) last = s + 1;
            }
        }
        // Every way from an earlier step to a later one passes through a live star, which takes
        // any characters and stays live: it alone stands for them.
        for (; first < star; ++first) live[first] = 0;
        if (atEnd) return live[count] != 0;
        const unsigned char folded = UpperCp1252(static_cast<unsigned char>(name[at]));
        size_t nextFirst = SIZE_MAX, nextLast = 0;
        for (size_t s = first; s <= last && s < count; ++s) {
            if (!live[s]) continue;
            const Step& step = steps_[s];
            size_t to = SIZE_MAX;
            switch (step.op) {
                case Op::kLiteral:
                    if (step.folded == folded) to = s + 1;
                    break;
                case Op::kStar:
                    to = s;
                    break;
                case Op::kStarDot:
                    if (at != lastDot) to = s;
                    break;
                case Op::kQuestion:
                    if (!atDot) to = s + 1;
                    break;
                case Op::kDot:
                    if (atDot) to = s + 1;
                    break;
            }
            if (to == SIZE_MAX) continue;
            next[to] = 1;
            if (to < nextFirst) nextFirst = to;
            if (to > nextLast) nextLast = to;
        }
        for (size_t s = first; s <= last; ++s) live[s] = 0;
        if (nextFirst == SIZE_MAX) return false;
        std::swap(live, next);
        first = nextFirst;
        last = nextLast;
    }
}

}  // namespace win::detail

namespace win {

bool MatchesMask(const char* name, const char* mask) {
    if (name == nullptr || mask == nullptr) return false;
    return detail::Mask(mask).Matches(name);
}

}  // namespace win
