// runtime/numbers/powers.cpp: the table of powers of ten, computed once from a seed.
#include "runtime/numbers/powers.hpp"

#include "runtime/numbers/x87_mode.hpp"

namespace corvalite {

long double PowersOfTen[kPowerCount];

namespace {

// The extended value nearest to 10^-144; ten times it, rounded down, starts the table.
constexpr uint16_t kSeedExponent = 0x3E20;
constexpr uint64_t kSeedSignificand = 0xC7CABA6E7C5382C9;

// 1 + 2^-63: a product with it, rounded down, raises a value by exactly one unit in the last place.
constexpr uint16_t kOneExponent = 0x3FFF;
constexpr uint64_t kCorrectionSignificand = 0x8000000000000001;

// The powers whose repeated product by ten falls more than half a unit short, one bit per power
// from 10^-143 up. A set bit marks its power and the bit after it is a spacer that belongs to no
// power; a word whose lowest bit is set contributes only its upper 31 bits.
constexpr uint32_t kCorrections[13] = {
    0x44808449, 0x92088A84, 0x454104A5, 0x85248A44, 0x22284908, 0xA2889292, 0x4A000000,
    0x009220A0, 0x90902544, 0x4829208A, 0x89214292, 0x24520912, 0x52084800,
};

// Walks the correction bits in order.
class CorrectionBits {
public:
    bool Next() {
        if (bit_ == usable_) {
            word_ = kCorrections[index_++];
            usable_ = (word_ & 1) ? 31 : 32;
            bit_ = 0;
        }
        return (word_ >> (31 - bit_++)) & 1;
    }

private:
    uint32_t word_ = 0;
    int index_ = 0;
    int bit_ = 0;
    int usable_ = 0;
};

}  // namespace

void BuildPowers() {
    // Start from the unit's initial state; the clobbers keep the compiler from holding any
    // value in the x87 stack across the reset.
    asm volatile("fninit"
                 :
                 :
                 : "memory", "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    uint16_t control =
        static_cast<uint16_t>((x87::ControlWord() & x87::kControlKeep) | x87::kControlSelect);
    asm volatile("fldcw %0" : : "m"(control) : "memory");

    const long double ten = 10.0;
    const long double correction = x87::FromBits(kOneExponent, kCorrectionSignificand);
    long double value = x87::FromBits(kSeedExponent, kSeedSignificand);
    CorrectionBits corrections;
    for (int k = kPowerMin; k <= kPowerMax; ++k) {
        value = x87::Mul(value, ten);
        if (corrections.Next()) {
            value = x87::Mul(value, correction);
            corrections.Next();  // the spacer
        }
        PowersOfTen[k - kPowerMin] = value;
    }
}

}  // namespace corvalite
