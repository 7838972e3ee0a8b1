// runtime/arrays/file_search.hpp: listing the entries that match a mask into Files$ (array 1),
// with or without the lines of those files that hold a search text.
#pragma once
#include <cstdint>

namespace corvalite {

constexpr int32_t kFilesArray = 1;
constexpr int32_t kFilesHighestIndex = 1000;  // Files$ holds 1001 entries
// Entries one search writes; the filtered form may write one more.
constexpr int32_t kFileSearchMost = 1000;
constexpr int32_t kFileEntryMost = 256;  // bytes of an occurrence entry before widening to a line
constexpr uint32_t kWholeLine = 8;       // filtered form: each occurrence entry is its whole line
constexpr uintptr_t kToLineEnd = 0;      // delimiters: CR LF, entry from the occurrence on
constexpr uintptr_t kLineOfOccurrence = 1;  // CR LF, entry the whole line

struct SearchCount {
    int32_t entries;  // written to Files$, 0..1000
    int32_t second;   // always 0
};

// Lists the name of every entry matching mask (a directory part allowed) into Files$, in the
// directory's order, at most 1000. With no match Files$ stays as it was.
SearchCount FileSearch(const char* mask);
// Reads every matching file once and, for each that holds text (Instr flags), lists " \t  " and
// its path, then per occurrence the text from it up to the delimiter (kToLineEnd,
// kLineOfOccurrence or a delimiter text's address), at most 256 bytes, or its whole line.
// Returns the entries written, 0..1001.
int32_t FileSearch(const char* mask, const char* text, uintptr_t delimiter, uint32_t flags);

}  // namespace corvalite
