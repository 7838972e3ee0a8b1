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

namespace {

constexpr int32_t kLastRingEntry = kTempRingSize - 1;
constexpr int kPinCount = 7;

char* ScratchPos = nullptr;     // unset until the first ScratchNext
char* PinSlots[kPinCount + 1];  // 1..7; 0 unused
int PinIndex = 0;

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
    }
    return TempRing[TempIndex];
}

Committed TempCommit(char* end, intptr_t request) {
    StrDesc& entry = TempStep(request);
    char* text = ScratchNext();
    entry.text = text;
    entry.length = static_cast<int32_t>(end - text);
    // The next text starts on the 4-byte boundary strictly past the terminator at end.
    const size_t next = (static_cast<size_t>(end - Scratch) & ~size_t{3}) + 4;
    ScratchPos = next >= kScratchWrap ? Scratch : Scratch + next;
    return {text, &entry};
}

char* TempPin() {
    const StrDesc& entry = TempStep(0);
    const uint32_t size = Magnitude(entry.length);
    char* copy = AllocString(size_t{size} + 1, 0);
    // Copied before the oldest pin is released: the temporary may lie inside that very string.
    if (size != 0) std::memcpy(copy, entry.text, size);
    copy[size] = '\0';
    const int k = PinIndex + 1;
    FreeString(reinterpret_cast<intptr_t>(PinSlots[k]));
    PinSlots[k] = copy;
    PinIndex = k >= kPinCount ? 0 : k;
    return copy;
}

}  // namespace corvalite
