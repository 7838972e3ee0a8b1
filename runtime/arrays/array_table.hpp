// runtime/arrays/array_table.hpp: the table of string arrays and fixed-element arrays.
#pragma once
#include <cstdint>

#include "runtime/core/str_desc.hpp"

namespace corvalite {

constexpr int32_t kArrayCount = 20;
constexpr uintptr_t kArrayErased = ~uintptr_t{0};
constexpr int32_t TabColumns = -120;  // layout below it: comma-separated columns

// At the start of a string array's block, followed by count element descriptors.
struct ArrayHeader {
    int32_t count;
    uintptr_t textBlock;  // 0, or the text area of an array read from a file (tag in bit 0)
    const char* name;     // not owned
    int32_t layout;       // 0 one dimension, > 0 rows of two, TabColumns or below: column mode
};
inline StrDesc* Elements(ArrayHeader* header) { return reinterpret_cast<StrDesc*>(header + 1); }

// The fixed fields ahead of a fixed array's elements.
struct FixedHeader {
    int32_t bound;
    uint32_t elementSize;
};

enum class ArrayKind : uint8_t { kNone, kStrings, kFixed };

// Per number: 0 never created, kArrayErased erased, else the ArrayHeader (string arrays) or the
// first element (fixed arrays).
extern uintptr_t ArrayTable[kArrayCount];
// What each live slot holds, so that erasing never reads a fixed array as a header.
extern ArrayKind ArrayKinds[kArrayCount];

// Erases the array in number, then creates a zeroed string array from the size code.
ArrayHeader* CreateArray(int32_t number, int32_t size, const char* name);
// Erases one array (0..19) or all (-1).
void EraseArray(int32_t number);
// Gives the string array in number room for count elements and a zeroed spare one behind them,
// keeping the first ones, and sets its count; the block may move. Failure: fatal error 1.
ArrayHeader* ResizeArray(int32_t number, int32_t count);
// The live string array of number; fatal error 7 when it was erased, 6 when it holds none.
ArrayHeader* LiveArray(int32_t number);
// Clears the origin of every temporary read from the first count elements of header: once the
// block is freed or moved, the element form must not write through them.
void ForgetOrigins(ArrayHeader* header, int32_t count);
// A registered, zeroed block of (bound + 1) elements of elementSize bytes.
void CreateFixedArray(int32_t number, uint32_t elementSize, int32_t bound);

}  // namespace corvalite
