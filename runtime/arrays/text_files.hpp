// runtime/arrays/text_files.hpp: a text file read whole into a string array, one element per
// line, and an array written back one line per element.
#pragma once
#include <cstdint>

namespace corvalite {

constexpr uintptr_t kLastSlotSource = 10;  // sources and targets up to it are file slots

struct RecallResult {
    int32_t lines;
    uint32_t size;  // the file's size, low 32 bits
};

// Reads the file named by source (a zero-terminated name, or a slot 0..10 whose open file is
// taken over) into array number (1..19), one element per CR LF line, pointing into one text
// block the array owns. extra: 0 nothing; TabColumns or below: the array's column layout; else
// the address of an int32_t that receives the number of lines. A name that cannot be opened, or
// a slot holding no open file, is fatal error 5.
RecallResult Recall(uintptr_t source, int32_t number, const char* name, intptr_t extra);

// Writes elements 0..count-1 of array number (count < 0: all, count 0: element 0) to the file
// named by target (created or emptied; fatal error 4 when it cannot be) or to the open file of
// slot target, each followed by CR LF, gathered in the scratch. A failed write is reported as
// the file form of StrBuild reports it, and nothing more is written.
void Store(uintptr_t target, int32_t number, int32_t count);

}  // namespace corvalite
