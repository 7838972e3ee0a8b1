// runtime/strings/deferred.hpp: string sources that are written only when StrBuild copies them:
// a whole file, a text with a pattern replaced, a run of zero bytes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runtime/core/str_desc.hpp"

namespace corvalite {

// Leaves a whole-file record for the exactly named file as the current temporary; its length is
// the file's size now. A missing file is fatal error 5, a file of 2 GiB or more fatal error 1.
const StrDesc& FileReadStr(const char* name);
// Leaves a replacement-list record as the current temporary: every occurrence of pattern in
// source, found left to right without overlapping, stands for replacement. The low byte of flags
// holds Instr's case and whole-word flags, the second byte the most replacements (0: all).
// An empty pattern occurs nowhere. A list past the scratch is fatal error 9; a result of 2 GiB
// or more fatal error 1.
const StrDesc& ReplaceStr(const char* source, const char* pattern, const char* replacement,
                          uint32_t flags);
// Leaves a record of n + 1 zero bytes as the current temporary; n <= 0 is fatal error 9.
const StrDesc& NewStr(int32_t n);

// What a deferred record stands for, kept beside the ring so that only records these routines
// made are ever materialised, whatever bytes a text begins with.
struct DeferredRecord {
    static constexpr size_t kHeadBytes = 5 * sizeof(uintptr_t);
    const char* at;         // the record's words in the scratch
    size_t recordBytes;     // their extent
    char head[kHeadBytes];  // a copy of its first words (all of them for a file or a zero fill)
    int64_t kind;           // kReplaceList, kWholeFile or kZeroFill
    const char* text;       // file name, or replacement text
    uint32_t textLength;    // of text, without its zero
    const char* source;     // replacement list: the source text
    uint32_t sourceLength;  // replacement list: its length
    uint32_t patternLength;
    uint32_t matches;  // replacement list: occurrences listed after the head
};

constexpr int64_t kDeferredMarker = -124;  // the first word; the text begins with 84 FF FF FF
constexpr int64_t kReplaceList = -124;
constexpr int64_t kWholeFile = -123;
constexpr int64_t kZeroFill = -122;

// The record that ring entry ringIndex holds, or null when its text is not one of ours.
const DeferredRecord* FindDeferred(uint32_t ringIndex);
// The record a deferred routine left in ring entry ringIndex, if it began at at and its words are
// still there, whatever the entry holds now.
const DeferredRecord* RecordAt(uint32_t ringIndex, const char* at);

struct ReadSpan {
    const char* at;  // null when unused
    uint64_t size;
};
// What writing record out reads: its own words, its file name or replacement text (with the
// zero), and its source (with the zero). Space being filled must not meet any of them.
struct DeferredReads {
    ReadSpan spans[3];
};
DeferredReads ReadsOf(const DeferredRecord& record);
// Writes the first length bytes that record stands for at out and returns out + length; a file
// read may also put a zero byte at out + length. Bytes the source can no longer give (a file that
// shrank or vanished, a list that later scratch use overwrote) are zeros.
char* Materialise(const DeferredRecord& record, char* out, uint32_t length);

}  // namespace corvalite
