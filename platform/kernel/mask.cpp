// Wildcard masks. The match runs the mask as a nondeterministic automaton over the name, one
// set of live steps per character, so any mask and name take time in proportion to their
// lengths' product and never recurse.
#include "platform/kernel/mask.hpp"

#include <algorithm>

#include "platform/kernel/code_page.hpp"
#include "platform/kernel/find.hpp"

namespace win::detail {

Mask::Mask(std::string_view mask) {
    for (size_t i = 0; i < mask.size(); ++i) {
        auto c = static_cast<unsigned char>(mask[i]);
        bool nextIsDot = i + 1 < mask.size() && mask[i + 1] == '.';
        bool onlyWildcardsFollow = mask.find_first_not_of("*?", i + 1) == std::string_view::npos;
        Step step{Op::kLiteral, UpperCp1252(c)};
        if (c == '*') {
            step.op = nextIsDot ? Op::kStarDot : Op::kStar;
            hasWildcards_ = true;
        } else if (c == '?') {
            step.op = Op::kQuestion;
            hasWildcards_ = true;
        } else if (c == '.' && onlyWildcardsFollow) {
            step.op = Op::kDot;
        }
        steps_.push_back(step);
    }
}

bool Mask::Matches(std::string_view name) const {
    const size_t count = steps_.size();
    const size_t lastDot = name.rfind('.');
    std::vector<char> live(count + 1, 0), next(count + 1, 0);
    live[0] = 1;
    for (size_t at = 0;; ++at) {
        bool atEnd = at == name.size();
        bool atDot = !atEnd && name[at] == '.';
        // Steps that may take nothing here pass their liveness on; they only point forward, so
        // one pass in order settles it.
        for (size_t s = 0; s < count; ++s) {
            if (!live[s]) continue;
            Op op = steps_[s].op;
            bool empty = op == Op::kStar || op == Op::kStarDot ||
                         (op == Op::kQuestion && (atEnd || atDot)) || (op == Op::kDot && atEnd);
            if (empty) live[s + 1] = 1;
        }
        if (atEnd) return live[count] != 0;
        auto c = static_cast<unsigned char>(name[at]);
        unsigned char folded = UpperCp1252(c);
        std::fill(next.begin(), next.end(), 0);
        bool any = false;
        for (size_t s = 0; s < count; ++s) {
            if (!live[s]) continue;
            const Step& step = steps_[s];
            switch (step.op) {
                case Op::kLiteral:
                    if (step.folded == folded) next[s + 1] = 1;
                    break;
                case Op::kStar:
                    next[s] = 1;
                    break;
                case Op::kStarDot:
                    if (at != lastDot) next[s] = 1;
                    break;
                case Op::kQuestion:
                    if (!atDot) next[s + 1] = 1;
                    break;
                case Op::kDot:
                    if (atDot) next[s + 1] = 1;
                    break;
            }
        }
        for (char n : next) any |= n != 0;
        if (!any) return false;
        live.swap(next);
    }
}

}  // namespace win::detail

namespace win {

bool MatchesMask(const char* name, const char* mask) {
    if (name == nullptr || mask == nullptr) return false;
    return detail::Mask(mask).Matches(name);
}

}  // namespace win
