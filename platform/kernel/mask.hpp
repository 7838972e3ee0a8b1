// platform/kernel/mask.hpp: a wildcard mask compiled once, matched against many names (inside
// the layer only; MatchesMask in find.hpp is the public form).
#pragma once
#include <string_view>
#include <vector>

namespace win::detail {

class Mask {
public:
    explicit Mask(std::string_view mask);
    bool Matches(std::string_view name) const;
    // True when the mask holds * or ?: otherwise it names one entry.
    bool HasWildcards() const { return hasWildcards_; }

private:
    enum class Op : unsigned char {
        kLiteral,   // one character, case folded
        kStar,      // any run
        kStarDot,   // a * before a dot: any run that does not take the name's last dot
        kQuestion,  // one character other than a dot; nothing at a dot or the end
        kDot,       // a dot before wildcards or at the end: a dot, or nothing at the end
    };
    struct Step {
        Op op;
        unsigned char folded;
    };
    std::vector<Step> steps_;
    bool hasWildcards_ = false;
};

}  // namespace win::detail
