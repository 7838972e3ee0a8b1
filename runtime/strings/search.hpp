// runtime/strings/search.hpp: finding a pattern in a text.
#pragma once
#include <cstdint>

namespace corvalite {

// The low byte of Instr's flag word; other bits are ignored.
enum InstrFlag : uint32_t {
    kFoldCase = 1,    // every character compared with bit 5 set (code OR 32)
    kFoldFirst = 2,   // 8-bit, kFoldCase clear: only the pattern's first character folded
    kWholeWord = 4,   // 8-bit: the match must stand between non-word characters (codes <= 64)
    kBackwards = 64,  // 8-bit: the last match before the start
    kWide = 128,      // text and pattern are zero-terminated 16-bit texts
};

struct Match {
    char* at;          // the match's first character; nullptr when nothing was found
    int32_t position;  // 1-based, in characters of the text; 0 when nothing was found
};

// Position of the last match, or 0 after a search that found nothing. Every Instr call sets it.
extern int32_t InstrPos;

// Finds pattern in text. text and pattern are addresses of zero-terminated texts, or values up to
// 127 naming temporaries (one such: the current temporary; both: the text is the previous one,
// the pattern the current one, and the ring steps back to the text's). start >= 1 begins there
// (backwards: looks before it), 0 continues one character after the last match (backwards: before
// it), < 0 begins at the start (backwards: at the end). An empty pattern finds nothing.
Match Instr(int32_t start, uintptr_t text, uintptr_t pattern, uint32_t flags);

// Instr on a text whose length the caller has measured (a zero at text[length]), so that a loop
// with rising starts through one text does not measure it again for every call.
Match InstrKnownLength(int32_t start, const char* text, uint64_t length, const char* pattern,
                       uint32_t flags);

}  // namespace corvalite
