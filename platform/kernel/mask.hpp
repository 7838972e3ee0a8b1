// platform/kernel/mask.hpp: a wildcard mask compiled once, matched against many names (inside
// the layer only; MatchesMask in find.hpp is the public form).
#pragma once
#include <string_view>
#include <vector>

namespace win::detail {

class Mask {
public:
    // Compiling takes time in proportion to the mask's length.
    explicit Mask(std::string_view mask);
    // Takes time in proportion to the mask's length times the name's.
    bool Matches(std::string_view name) const;
    // True when the mask holds * or ?: otherwise it names one entry.
    bool HasWildcards() const { return hasWildcards_; }

private:
    enum class Op : unsigned char {
        kLiteral,   // one character, case folded
        kStar,      // any run (a run of stars is one)
        kStarDot,   // stars before a dot: any run that does not take the name's last dot
        kQuestion,  // one character other than a dot; nothing at a dot or the end
        kDot,       // a dot followed only by wildcards: a dot, or nothing at the end
    };
    struct Step {
        Op op;
        unsigned char folded;
    };
    std::vector<Step> steps_;
    bool hasWildcards_ = false;
    // The mask ended in dots, now dropped: only names without an extension match.
    bool noExtension_ = false;
};

}  // namespace win::detail
