// runtime/numbers/x87_mode.cpp: the scoped selection of the number routines' x87 mode.
#include "runtime/numbers/x87_mode.hpp"

#include "runtime/numbers/powers.hpp"

namespace corvalite {

namespace {

constexpr uint16_t kExceptionMasks = 0x3F;

}  // namespace

X87Mode::X87Mode() {
    asm volatile("fnstcw %0" : "=m"(savedControl_));
    uint16_t control =
        static_cast<uint16_t>((savedControl_ & x87::kControlKeep) | x87::kControlSelect);
    asm volatile("fldcw %0" : : "m"(control) : "memory");
}

X87Mode::~X87Mode() {
    // Our work leaves sticky flags (inexact; invalid for a conversion out of range). A caller who
    // unmasked one of them would trap on its next x87 instruction, so for it they are cleared
    // first; fnclex is slow enough that the usual, all-masked caller is spared it.
    if ((savedControl_ & kExceptionMasks) != kExceptionMasks) asm volatile("fnclex" : : : "memory");
    asm volatile("fldcw %0" : : "m"(savedControl_) : "memory");
}

}  // namespace corvalite
