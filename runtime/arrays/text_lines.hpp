// runtime/arrays/text_lines.hpp: finding the CR LF line ends of a text read from a file and
// cutting it into lines in place.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/core/str_desc.hpp"

namespace corvalite {

// Readable zero bytes that must follow a text's size bytes: the scans read whole 32-byte groups.
constexpr size_t kLineScanTail = 32;

// The number of lines of text: one per CR LF, and one more for the text after the last CR LF
// unless the text ends with one (an empty text is one empty line). A line feed without a
// carriage return before it is text.
uint64_t CountLines(const char* text, size_t size);
// Cuts text at every CR LF, the CR becoming the line's terminating zero, and describes each line
// in lines (room for CountLines) by its start and minus its length. Returns the lines written,
// or UINT64_MAX, having cut nothing, when a line is longer than a descriptor's length can hold.
uint64_t SplitLines(char* text, size_t size, StrDesc* lines);

// Byte-by-byte twins with the same contracts (no tail needed), for tests.
uint64_t CountLinesScalar(const char* text, size_t size);
uint64_t SplitLinesScalar(char* text, size_t size, StrDesc* lines);

}  // namespace corvalite
