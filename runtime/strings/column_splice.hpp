// runtime/strings/column_splice.hpp: the column that element access cut out last, which the
// element form's column variant replaces in place.
#pragma once
#include <cstdint>

#include "runtime/core/str_desc.hpp"

namespace corvalite {

struct ColumnSplice {
    StrDesc* element;  // the descriptor the column was cut from; null before any column read
    const char* text;  // the element's text and stored length at that read, so that a changed
    int32_t length;    // element is never spliced at a stale place
    uint32_t offset;   // the column's first byte, counted from the text's start
    uint32_t columnLength;
    uint32_t missing;  // separators to write before the new text: the column did not exist
    char separator;
};

// Recorded by every column read of element access.
extern ColumnSplice LastColumn;

}  // namespace corvalite
