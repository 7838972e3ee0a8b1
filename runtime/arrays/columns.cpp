// runtime/arrays/columns.cpp: cutting one TAB- or comma-separated column out of an element's text.
#include "runtime/arrays/columns.hpp"

#include <cstddef>

namespace corvalite {

namespace {

constexpr char kTab = '\t';
constexpr char kComma = ',';
constexpr char kQuote = '"';

ColumnCut CutTabColumn(const char* text, uint32_t column) {
    const char* start = text;
    const char* p = text;
    int64_t k = column;
    for (;; ++p) {
        if (*p == '\0') break;
        if (*p == kTab && --k < 0) break;
        if (*p == kTab) start = p + 1;
    }
    if (k > 0) return {p, 0, static_cast<uint32_t>(k)};
    const char* end = p;
    // A column written as "text", keeps its quote only when no comma follows it.
    if (end > start && end[-1] == kComma) {
        --end;
        if (end > start && end[-1] == kQuote) --end;
    }
    return {start, static_cast<uint32_t>(end - start), 0};
}

ColumnCut CutCommaColumn(const char* text, uint32_t column) {
    const char* p = *text == kQuote ? text + 1 : text;
    const char* start = p;
    int64_t k = column;
    while (*p != '\0') {
        if (*p != kComma) {
            ++p;
            continue;
        }
        if (--k < 0) break;
        start = ++p;
        if (*p != kQuote) continue;
        // A quoted column: its commas do not separate, up to and including the closing quote.
        start = ++p;
        while (*p != '\0' && *p != kQuote) ++p;
        if (*p == kQuote) ++p;
    }
    if (k > 0) return {p, 0, static_cast<uint32_t>(k)};
    const char* end = p;
    if (end > start && end[-1] == kQuote) --end;
    return {start, static_cast<uint32_t>(end - start), 0};
}

}  // namespace

ColumnCut CutColumn(const char* text, uint32_t column, ColumnMode mode) {
    return mode == ColumnMode::kTab ? CutTabColumn(text, column) : CutCommaColumn(text, column);
}

}  // namespace corvalite
