// runtime/arrays/columns.hpp: cutting one TAB- or comma-separated column out of an element's text.
#pragma once
#include <cstdint>

namespace corvalite {

enum class ColumnMode : uint8_t { kTab, kComma };

struct ColumnCut {
    const char* start;  // the column's first byte; the text's terminator when it does not exist
    uint32_t length;    // bytes from start, a dropped closing quote or trailing comma not counted
    uint32_t missing;   // separators still to pass when the text ended: 0 when the column exists
};

// Column `column` (0-based) of the zero-terminated text, in one forward pass. TAB mode drops a
// column's trailing comma and then a quote before it; comma mode starts a column after an
// opening quote, lets commas inside the quotes stand and drops the closing quote.
ColumnCut CutColumn(const char* text, uint32_t column, ColumnMode mode);

}  // namespace corvalite
