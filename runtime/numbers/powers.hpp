// runtime/numbers/powers.hpp: the powers of ten shared by formatting and parsing, and the x87
// mode both compute in.
#pragma once
#include <cstdint>

#include "runtime/numbers/x87_mode.hpp"

namespace corvalite {

constexpr int kPowerMin = -143;
constexpr int kPowerMax = 155;
constexpr int kPowerCount = kPowerMax - kPowerMin + 1;  // 299

// 10^k at PowersOfTen[k - kPowerMin], 80-bit extended, each within one unit in the last place.
// All zero until BuildPowers has run.
extern long double PowersOfTen[kPowerCount];

inline long double PowerOfTen(int k) {
    return PowersOfTen[k - kPowerMin];
}
// True once BuildPowers has filled the table (the low significand word of 10^155 is non-zero).
inline bool PowersBuilt() {
    uint32_t low;
    __builtin_memcpy(&low, &PowersOfTen[kPowerCount - 1], sizeof low);
    return low != 0;
}
// Fills PowersOfTen; callers run it under an X87Mode.
void BuildPowers();

// Selects the 64-bit significand and rounding toward minus infinity in the x87 control word for
// its lifetime and puts the caller's word back when it ends, so the process never keeps rounding
// down outside the number routines. The number routines round only on the x87 (see x87_mode.hpp),
// so MXCSR is never changed and the caller's stays as it was. Both loads of the control word
// are unconditional: testing for a caller already in the mode first made the usual call slower.
class X87Mode {
public:
    X87Mode() {
        x87::StoreControlWord(&savedControl_);
        x87::SetControlWord(Selected());
    }
    ~X87Mode() {
        // Our work leaves sticky flags (inexact; invalid for a conversion out of range). A caller
        // who unmasked one of them would trap on its next x87 instruction, so for it they are
        // cleared first; fnclex is slow enough that the usual, all-masked caller is spared it.
        if ((savedControl_ & x87::kExceptionMasks) != x87::kExceptionMasks) x87::ClearExceptions();
        x87::SetControlWord(savedControl_);
    }
    X87Mode(const X87Mode&) = delete;
    X87Mode& operator=(const X87Mode&) = delete;

private:
    uint16_t Selected() const {
        return static_cast<uint16_t>((savedControl_ & x87::kControlKeep) | x87::kControlSelect);
    }

    uint16_t savedControl_;
};

}  // namespace corvalite
