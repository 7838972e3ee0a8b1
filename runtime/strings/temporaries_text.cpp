// runtime/strings/temporaries_text.cpp: deferred records written out for the routines that read
// temporaries, and the pinned copies of TempPin.
#include "runtime/strings/temporaries_text.hpp"

#include <cstring>

#include "runtime/core/heap.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

namespace {

constexpr int kPinCount = 7;
constexpr uint32_t kProducerRoom = kScratchSizedEnd - kScratchWrap;  // 159,900 bytes

char* PinSlots[kPinCount + 1];  // 1..7; 0 unused
int PinIndex = 0;

uintptr_t Address(const void* at) {
    return reinterpret_cast<uintptr_t>(at);
}

bool Meets(const char* at, uint64_t size, const char* begin, const char* end) {
    return at != nullptr && size != 0 && Address(at) < Address(end) &&
           Address(begin) < Address(at) + size;
}

// Whether [begin, end) of the scratch is free of every temporary in the ring and of everything
// a record in it still reads: a text written out there must not spoil a text another operand of
// the same call (or a later materialisation) depends on.
bool RoomIsFree(const char* begin, const char* end) {
    for (uint32_t i = 0; i < kTempRingSize; ++i) {
        // A text written out earlier is still read through its record's address, whatever part
        // of it the entry now describes.
        const WrittenOut& written = TempWritten[i];
        if (Meets(written.text, uint64_t{written.length} + 1, begin, end)) return false;
        if (const DeferredRecord* record = FindDeferred(i)) {
            for (const ReadSpan& span : ReadsOf(*record).spans) {
                if (Meets(span.at, span.size, begin, end)) return false;
            }
        } else if (Meets(TempRing[i].text, uint64_t{Magnitude(TempRing[i].length)} + 1, begin,
                         end)) {
            return false;
        }
    }
    return true;
}

}  // namespace

StrDesc& TempText(uint32_t index) {
    StrDesc& entry = TempRing[index];
    const DeferredRecord* record = FindDeferred(index);
    if (record == nullptr) return entry;
    const uint32_t length = Magnitude(entry.length);
    char* const free = ScratchNext();
    // Like any producer it writes at most kProducerRoom bytes, so that a text which sends the
    // free position round to the start stays intact while the next ones are written.
    const bool fits = uint64_t{length} + 1 <= kProducerRoom &&
                      uint64_t(free - Scratch) + length + 1 <= kScratchSizedEnd &&
                      RoomIsFree(free, free + length + 1);
    char* const text = fits ? free : static_cast<char*>(AllocBlock(size_t{length} + 1, 0));
    Materialise(*record, text, length);
    text[length] = '\0';
    if (fits) ScratchTake(text + length);
    // The record's words stay where they are: an address a caller took from the temporary
    // before still finds this text through them.
    WrittenOut& written = TempWritten[index];
    if (written.onHeap) FreeBlock(written.text);
    written = {record->at, text, length, !fits};
    entry.text = text;
    return entry;
}

StrDesc& CurrentTempText() {
    TempStep(0);
    return TempText(static_cast<uint32_t>(TempIndex));
}

const char* ReadableScratchText(const char* address) {
    for (uint32_t i = 0; i < kTempRingSize; ++i) {
        if (TempRing[i].text == address && FindDeferred(i) != nullptr) return TempText(i).text;
        if (TempWritten[i].from == address && RecordAt(i, address) != nullptr) {
            return TempWritten[i].text;
        }
    }
    return address;
}

TempSource TempSourceOf(uint32_t index) {
    const StrDesc& entry = TempRing[index];
    return {entry.text, Magnitude(entry.length), FindDeferred(index)};
}

char* CopyTemp(const TempSource& source, char* out) {
    if (source.deferred != nullptr) return Materialise(*source.deferred, out, source.size);
    if (source.size != 0) std::memcpy(out, source.text, source.size);
    return out + source.size;
}

char* TempPin() {
    TempStep(0);
    const TempSource source = TempSourceOf(static_cast<uint32_t>(TempIndex));
    char* copy = AllocString(size_t{source.size} + 1, 0);
    // Copied before the oldest pin is released: the temporary may lie inside that very string.
    copy[CopyTemp(source, copy) - copy] = '\0';
    const int k = PinIndex + 1;
    FreeString(reinterpret_cast<intptr_t>(PinSlots[k]));
    PinSlots[k] = copy;
    PinIndex = k >= kPinCount ? 0 : k;
    return copy;
}

}  // namespace corvalite
