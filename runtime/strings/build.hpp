// runtime/strings/build.hpp: joining operands into one text and delivering it to a destination.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "platform/ui/types.hpp"

namespace corvalite {

// Joins the operands named by control (bits 0-4: their count) and delivers the text to the form
// the control word selects. operands holds the operand values (127: a temporary, 0..7: a
// constant string, else the address of a zero-terminated text), then in the variable form the
// variable's old value. Returns the built text's address (in the variable and element forms the
// new heap string; null when an output form had to build it in a heap block it has freed), or in
// the console form with the wait bit the key's code. A result of 2 GiB or more is fatal error 1.
uintptr_t StrBuild(uint32_t control, const uintptr_t* operands);
inline uintptr_t StrBuild(uint32_t control, std::initializer_list<uintptr_t> operands) {
    return StrBuild(control, operands.begin());
}

// The window the window forms set the text of.
extern win::HWND TargetWindow;
// A one-shot byte count for the next file form (0: the result's own length). Address operands of
// the buffer, window and file forms are taken at least this long; every file form clears it.
extern uint32_t NextWriteCount;

// The parts of the control word.
constexpr uint32_t kBuildOperandCount = 0x1F;
constexpr uint32_t kBuildWaitForKey = 1u << 5;  // console form
constexpr uint32_t kBuildFileShift = 6;         // file form: slot + 1 in bits 6-9
constexpr uint32_t kBuildFileField = 0xF;
constexpr uint32_t kBuildWide = 1u << 10;  // address operands are 16-bit texts
// Element form: the result replaces the column that the destination's read cut out, not the
// whole element; a column that did not exist is added behind the element's last one.
constexpr uint32_t kBuildColumn = 1u << 29;
constexpr uint32_t kBuildVariable = 1u << 30;
constexpr uint32_t kBuildHeap = 1u << 31;
constexpr uint32_t kBuildKindShift = 8;  // bits 8-15: 8 buffer, 16 window, 20 wide window
constexpr uint32_t kBuildBufferKind = 8;
constexpr uint32_t kBuildWindowKind = 16;
constexpr uint32_t kBuildWideWindowKind = 20;
constexpr uint32_t kBuildFirstFileForm = 64;  // below it: the console form

// Operand values below the first address.
constexpr uintptr_t kTempOperand = 127;
constexpr uintptr_t kLastConstOperand = 7;  // 8..126 name nothing and contribute no text

}  // namespace corvalite
