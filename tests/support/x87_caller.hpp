// tests/support/x87_caller.hpp: a caller in an unusual floating-point mode, so that a routine
// that resets the mode to the default, instead of putting back the one it found, is caught.
#pragma once
#include <cstdint>

#include "runtime/numbers/x87_mode.hpp"

namespace testing_support {

// For its lifetime: x87 53-bit significands and rounding up, MXCSR rounding up.
struct UnusualCallerMode {
    uint16_t control = corvalite::x87::ControlWord();
    uint32_t mxcsr = corvalite::x87::Mxcsr();
    UnusualCallerMode() {
        uint16_t c = static_cast<uint16_t>((control & ~0x0F00) | 0x0A00);
        uint32_t m = (mxcsr & ~0x6000u) | 0x4000;
        asm volatile("fldcw %0" : : "m"(c));
        asm volatile("ldmxcsr %0" : : "m"(m));
    }
    ~UnusualCallerMode() {
        asm volatile("fldcw %0" : : "m"(control));
        asm volatile("ldmxcsr %0" : : "m"(mxcsr));
    }
    UnusualCallerMode(const UnusualCallerMode&) = delete;
    UnusualCallerMode& operator=(const UnusualCallerMode&) = delete;
};

}  // namespace testing_support
