// runtime/core/fatal_message.hpp: the text of a fatal box, composed apart from showing it so
// that it can be checked without ending the process.
#pragma once
#include <cstddef>
#include <cstdint>

namespace corvalite {

// The characters of a detail that a message shows.
constexpr size_t kFatalDetailBound = 127;
// The longest template (47), a detail cut to its bound, " Reze=", an 11-character number, the
// zero.
constexpr size_t kFatalMessageSize = 47 + kFatalDetailBound + 6 + 11 + 1;

// Writes ErrorMessages[index] (index 0..10) with detail, cut to 127 characters, in place of its
// first "#", and the " Reze=" suffix for a non-zero debugValue when a detail was placed. A null
// detail, or a template without "#", gives the template unchanged. Returns the message's length.
size_t ComposeFatalMessage(int32_t index, const char* detail, int32_t debugValue,
                           char (&message)[kFatalMessageSize]);

}  // namespace corvalite
