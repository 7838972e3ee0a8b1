// runtime/numbers/format_text.hpp: the words around a formatted number: escapes, the
// placeholder and what it asks for.
#pragma once
#include <cstddef>
#include <cstdint>

namespace corvalite {

// A format text being read: up to its zero byte, and never past `left` bytes.
struct FormatSource {
    const char* at;
    size_t left;  // SIZE_MAX for a text known only by its zero byte
};

// What the placeholder asked for.
struct NumberForm {
    int mode;    // 0 real, +1 signed integer, -1 unsigned integer
    int digits;  // significant digits of the real form
};

// Copies the text before the placeholder to out, with "\t" as TAB and "\n" as CR LF, and applies
// the placeholder to form. Stops before writing past limit. Returns the end of what was written;
// source then stands after the placeholder, and *found tells whether there was one (without one,
// or once the limit cut the text, nothing follows the number).
char* CopyUntilPlaceholder(FormatSource& source, char* out, const char* limit, NumberForm& form,
                           bool* found);

// Copies the rest of the text, "%" included, with the same escapes, up to limit.
char* CopyRest(FormatSource& source, char* out, const char* limit);

}  // namespace corvalite
