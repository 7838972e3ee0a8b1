// runtime/strings/case.hpp: upper- and lower-case copies of a text, and copying bytes.
#pragma once
#include <cstdint>

namespace corvalite {

// A copy of the zero-terminated text in a new heap string registered in StringSlots, converted
// to upper case (upper non-zero) or lower case by the code page's map and left as the current
// temporary. Returns the block; it stays registered until FreeString releases it.
char* UpperLowerStr(const char* text, int32_t upper);
inline char* UpperStr(const char* text) {
    return UpperLowerStr(text, 1);
}
inline char* LowerStr(const char* text) {
    return UpperLowerStr(text, 0);
}

// Copies count bytes (count < 0: the zero-terminated text with its terminator) from source to
// destination and returns the destination just past the last byte copied. The two may overlap
// when the destination lies before the source.
char* CopyText(char* destination, const char* source, int32_t count);

}  // namespace corvalite
