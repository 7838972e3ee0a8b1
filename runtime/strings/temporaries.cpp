// runtime/strings/temporaries.cpp: the scratch buffer and the ring of temporary strings.
#include "runtime/strings/temporaries.hpp"

#include <cstring>

#include "runtime/core/heap.hpp"
#include "runtime/core/start.hpp"

namespace corvalite {

alignas(16) char Scratch[kScratchSize];
StrDesc TempRing[kTempRingSize];
int32_t TempIndex = 0;
StrDesc* TempOrigin[kTempRingSize];
WrittenOut TempWritten[kTempRingSize];

namespace {

constexpr int32_t kLastRingEntry = kTempRingSize - 1;

char* ScratchPos = nullptr;  // unset until the first ScratchNext

}  // namespace

char* ScratchNext() {
    if (ScratchPos == nullptr) ScratchPos = Scratch;
    return ScratchPos;
}

void ResetScratch() {
    ScratchPos = nullptr;
}

StrDesc& TempStep(intptr_t request) {
    if (TempIndex == 0) StartRuntime();
    // A request equal to the current text means the producer is replacing that same temporary.
    if (request == 0 || request == reinterpret_cast<intptr_t>(TempRing[TempIndex].text)) {
        return TempRing[TempIndex];
    }
    if (request == -1) {
        TempIndex = TempIndex <= 1 ? kLastRingEntry : TempIndex - 1;
    } else {
        TempIndex = TempIndex >= kLastRingEntry ? 1 : TempIndex + 1;
        // A producer fills this entry now: what it held is gone, and with it the element it
        // named, so that an element form can never assign to an element read long ago.
        TempOrigin[TempIndex] = nullptr;
        WrittenOut& written = TempWritten[TempIndex];
        if (written.onHeap) FreeBlock(written.text);
        written = {nullptr, nullptr, 0, false};
    }
    return TempRing[TempIndex];
}

char* ScratchTake(char* end) {
    char* text = ScratchNext();
    // The next text starts on the 4-byte boundary strictly past the terminator at end.
    const size_t next = (static_cast<size_t>(end - Scratch) & ~size_t{3}) + 4;
    ScratchPos = next >= kScratchWrap ? Scratch : Scratch + next;
    return text;
}

Committed TempCommit(char* end, intptr_t request) {
    StrDesc& entry = TempStep(request);
    char* text = ScratchTake(end);
    entry.text = text;
    entry.length = static_cast<int32_t>(end - text);
    return {text, &entry};
}

}  // namespace corvalite
