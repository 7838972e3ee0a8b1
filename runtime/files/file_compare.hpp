// runtime/files/file_compare.hpp: where two files first differ, exactly or with case folded.
#pragma once
#include <cstdint>

namespace corvalite {

// FileCompare's mode: 1 folds, any other value compares exactly.
enum FileCompareMode : int32_t {
    kCompareExact = 0,
    kCompareFolded = 1,  // bytes equal once 32 is OR-ed into both (A-Z against a-z, among others)
};

struct FileDifference {
    int32_t difference;  // first byte minus second, unfolded; 0 when the shorter file holds none
    int32_t position;    // of that byte, from 1; else the shorter file's size (low 32 bits)
};

// Compares the files named first and second through slots 9 and 10 and closes both. A file that
// cannot be opened is fatal error 5 with its name. Both files are compared whole, whatever
// their size; the position is the low 32 bits of the real one.
FileDifference FileCompare(const char* first, const char* second, int32_t mode);

}  // namespace corvalite
