// runtime/arrays/element.hpp: reading one element of a string array, whole or one column, and
// copying elements of fixed arrays.
#pragma once
#include <cstdint>

#include "runtime/core/str_desc.hpp"

namespace corvalite {

// The array number given to the last ReadElement, and the element index it resolved.
extern int32_t CurrentArray;
extern int32_t CurrentIndex;

// The last column cut out: its length, then its text and a zero, together 3,584 bytes at most.
constexpr uint32_t kColumnBufferSize = 3584;
struct ColumnText {
    int32_t length;
    char text[kColumnBufferSize];
};
extern ColumnText ColumnBuffer;

// Bit 31 of an index: a two-part index, bits 0-22 the element, bits 23-30 a second index or a
// column number.
constexpr uint32_t kTwoPartIndex = 0x80000000u;
constexpr uint32_t kFirstIndexMask = 0x7FFFFF;
constexpr uint32_t kSecondIndexShift = 23;

// The element's text (zero-terminated) and length, also left as the next temporary with the
// element as its origin. A plain read gives the stored length (negative inside a text block); a
// column read copies the column into ColumnBuffer (cut to its size) and gives that copy. Index
// -1 gives the array's name with length 0 and no origin; an array never created gives the empty
// text there. Erased array: fatal error 7; an index outside the array: fatal error 6.
StrDesc ReadElement(int32_t number, int32_t index);
// Two-part index codes as ReadElement takes them.
constexpr int32_t TwoPartIndex(uint32_t first, uint32_t second) {
    return static_cast<int32_t>(kTwoPartIndex | (second & 0xFF) << kSecondIndexShift |
                                (first & kFirstIndexMask));
}

// Copies element from onto element to of fixed array number; an index outside 0..bound-1 is
// fatal error 6.
void CopyFixedElement(int32_t from, int32_t to, int32_t number);

}  // namespace corvalite
