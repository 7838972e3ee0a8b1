// runtime/numbers/x87_mode.cpp: the scoped selection of the number routines' x87 mode.
#include "runtime/numbers/powers.hpp"
#include "runtime/numbers/x87_mode.hpp"

namespace corvalite {

namespace {

constexpr uint16_t kExceptionFlags = 0x3F;  // IE DE ZE OE UE PE in the status word

// The x87 environment image of fnstenv in 32-bit protected mode: the status word is its
// second 32-bit field.
struct alignas(4) X87Environment {
    uint32_t control, status, tags, ip, cs, dataPointer, dataSelector;
};

}  // namespace

X87Mode::X87Mode() {
    asm volatile("fnstcw %0" : "=m"(savedControl_));
    asm volatile("fnstsw %0" : "=m"(savedStatus_));
    asm volatile("stmxcsr %0" : "=m"(savedMxcsr_));
    uint16_t control = static_cast<uint16_t>((savedControl_ & x87::kControlKeep) | x87::kControlSelect);
    uint32_t mxcsr = (savedMxcsr_ & x87::kMxcsrKeep) | x87::kMxcsrSelect;
    asm volatile("fldcw %0" : : "m"(control) : "memory");
    asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
}

X87Mode::~X87Mode() {
    // Our own inexact or invalid results leave sticky flags; clear them so that a caller who
    // unmasked an exception gets no trap on its next x87 instruction and sees only its own flags.
    asm volatile("fnclex" : : : "memory");
    if (savedStatus_ & kExceptionFlags) {
        X87Environment environment;
        asm volatile("fnstenv %0" : "=m"(environment));
        environment.status |= savedStatus_ & kExceptionFlags;
        environment.control = savedControl_;
        asm volatile("fldenv %0" : : "m"(environment) : "memory");
    } else {
        asm volatile("fldcw %0" : : "m"(savedControl_) : "memory");
    }
    asm volatile("ldmxcsr %0" : : "m"(savedMxcsr_) : "memory");
}

}  // namespace corvalite
