// runtime/strings/search_linear.hpp: pattern scans whose time is linear in the text's length
// whatever the text and the pattern. The vector scans hand over to them when candidates come so
// densely that comparing each one would cost text length x pattern length.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/strings/search_scan.hpp"

namespace corvalite {

// As FindForwardScalar. Reads no byte past the text's terminator.
int64_t FindForwardLinear(const uint8_t* text, size_t from, const Needle& needle);

// The last offset in [from, limit] where the needle matches, or `before` when there is none;
// *length receives the text's length. text[0, from) must hold no zero.
int64_t FindLastLinear(const uint8_t* text, size_t from, int64_t limit, const Needle& needle,
                       int64_t before, uint64_t* length);

// As FindBackwardScalar.
int64_t FindBackwardLinear(const uint8_t* text, int64_t last, const Needle& needle);

}  // namespace corvalite
