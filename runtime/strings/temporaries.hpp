// runtime/strings/temporaries.hpp: the scratch buffer and the ring of temporary strings.
#pragma once
#include <cstdint>

#include "runtime/core/str_desc.hpp"

namespace corvalite {

constexpr uint32_t kScratchSize = 640000;
constexpr uint32_t kScratchWrap = 480000;      // a free position always lies below it
constexpr uint32_t kScratchSizedEnd = 639900;  // texts built by size end here at the latest
constexpr uint32_t kTempRingSize = 16;

alignas(16) extern char Scratch[kScratchSize];
extern StrDesc TempRing[kTempRingSize];
extern int32_t TempIndex;  // 0 until the first forward step, then 1..15
// Per ring entry: the element descriptor that element access read it from; null for an entry
// any other producer filled, since every forward step clears it.
extern StrDesc* TempOrigin[kTempRingSize];

// The free position of the scratch; the first call sets it to the scratch's start.
char* ScratchNext();
// Unsets the free position, for a routine that takes the whole scratch as its own buffer: the
// next temporary starts again at the scratch's start.
void ResetScratch();

// Per ring entry: the deferred record its text was written out from (null when none), and where
// that text lies, in the scratch or in a heap block the entry owns.
struct WrittenOut {
    const char* from;
    char* text;
    uint32_t length;
    bool onHeap;
};
extern WrittenOut TempWritten[kTempRingSize];

// Steps the ring: 0 or the current entry's text pointer stays, -1 steps back, anything else
// forward. Starts the runtime while the index is 0. Returns the current entry. A forward step
// clears the entry's origin and what it was written out from, freeing a heap text it owned.
StrDesc& TempStep(intptr_t request);
// Makes the text written from the free position up to end (a zero at end) take its scratch
// space, without touching the ring, and returns where it begins.
char* ScratchTake(char* end);

struct Committed {
    char* text;      // the former free position
    StrDesc* entry;  // the current ring entry, now describing the text
};
// Makes the text written from the free position up to end (with a zero at end) the current
// temporary after stepping with request, and moves the free position past end.
Committed TempCommit(char* end, intptr_t request);

}  // namespace corvalite
