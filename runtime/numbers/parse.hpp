// runtime/numbers/parse.hpp: reading a number from the start of a text into one of seven numeric
// types, with the characters it took and the base it was written in.
#pragma once
#include <cstdint>

namespace corvalite {

// Where TextToNum puts the value. Memory destinations are written with exactly the type's size
// (10 bytes for the extended type) and need no alignment.
enum NumType : int32_t {
    kNumInt32 = 0,           // the first result, rounded to nearest with ties toward minus infinity
    kNumFloat = 1,           // float at the destination address
    kNumDouble = 2,          // double at the destination address
    kNumExtended = 3,        // 80-bit extended at the destination address
    kNumRegisterDouble = 4,  // register 20 + k, as a double
    kNumRegisterInt64 = 5,   // register 20 + k, as a signed 64-bit integer (floor)
    kNumInt64 = 6,           // signed 64-bit integer at the destination address (floor)
    kNumRegisterInt64b = 7,  // the same as 5
};

// The base code packed into the second result above the count.
enum NumBase : int32_t { kBaseDecimal = 0, kBaseBinary = 1, kBaseHex = 2 };

// Both results of a rejected text.
constexpr int32_t kNumError = -127;

struct NumParse {
    int32_t value;  // type 0: the number; other types: 0; kNumError on error
    // count + 256 x base: the characters taken from the start of the text (blanks, leading
    // zeros, parentheses, prefix and suffix included) and the base code; kNumError on error,
    // never negative otherwise.
    int32_t taken;
};

// Reads a number from the start of the text at source (127: the current temporary, read within
// its length; any other value from 128 up: a zero-terminated text) and stores it by type at
// destination (an address, or 20 + k for SseRegisters[k]; unused for type 0). On error both
// results are kNumError and nothing is stored. Floating results round toward minus infinity;
// the caller's x87 control word and MXCSR are left as they were.
NumParse TextToNum(uintptr_t source, uintptr_t destination, int32_t type);

}  // namespace corvalite
