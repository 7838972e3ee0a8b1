// runtime/strings/temporaries_text.hpp: the one way into the text of a temporary. A deferred
// record (a whole file, a replacement list, a zero fill) holds a few words where its text would
// be; every routine that reads a temporary, or an address a caller took from one, comes here and
// gets the text the record stands for.
#pragma once
#include <cstdint>

#include "runtime/core/str_desc.hpp"
#include "runtime/strings/deferred.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

// Ring entry index with its text readable in place. A deferred record there is written out once,
// in the scratch when it fits there without meeting another temporary or what the record reads,
// else in a heap block that the entry owns until it is reused; from then on the entry describes
// that plain, zero-terminated text. Other entries are returned as they are.
StrDesc& TempText(uint32_t index);
// The current temporary (TempStep(0)) as TempText gives it.
StrDesc& CurrentTempText();
// An address taken from a temporary: that of a deferred record still in the ring reads as the
// text it stands for (see TempText); any other address is returned as it is. Defined below.
inline const char* ReadableText(const char* address);

// A temporary as a routine that copies it whole takes it: its bytes, or the record that writes
// them, so that a file is read once, straight into the copy.
struct TempSource {
    const char* text;
    uint32_t size;
    const DeferredRecord* deferred;  // non-null: written by Materialise, not copied
};
TempSource TempSourceOf(uint32_t index);
// Writes source's size bytes at out and returns out + size.
char* CopyTemp(const TempSource& source, char* out);

// A registered, zero-terminated heap copy of the current temporary, valid for seven more pins; a
// deferred record is written straight into it.
char* TempPin();

// ReadableText for an address inside the scratch.
const char* ReadableScratchText(const char* address);
// Records live in the scratch only, so an address outside it is settled here in one comparison:
// the hot searches and comparisons of heap texts pay no call.
inline const char* ReadableText(const char* address) {
    const uintptr_t offset =
        reinterpret_cast<uintptr_t>(address) - reinterpret_cast<uintptr_t>(Scratch);
    return offset < kScratchSize ? ReadableScratchText(address) : address;
}

}  // namespace corvalite
