// runtime/numbers/format.hpp: numbers as text, left as the current temporary.
#pragma once
#include <cstdint>
#include <cstring>
#include <span>

namespace corvalite {

// The format argument's codes; any other value from 128 up is the address of a zero-terminated
// format text. The values left (2 to 126, and the negative ones but -1) name nothing: the result
// is "^v?" and the thread's last error 87.
constexpr intptr_t kRealForm = 0;           // no format text; a real number of DefaultDigits digits
constexpr intptr_t kSignedForm = 1;         // no format text; the integer part, signed
constexpr intptr_t kUnsignedForm = -1;      // no format text; the integer part, unsigned
constexpr intptr_t kTemporaryFormat = 127;  // the current temporary's text is the format text

// Descriptor bits. Operands 1 to 5 each have a 6-bit field at bit 6 x (operand - 1): the
// operand's type x 8 plus its combinator.
constexpr uint32_t kWiden = 1u << 31;        // the result in 16-bit characters
constexpr uint32_t kNegateFirst = 1u << 30;  // operand 1 negated once loaded

enum OperandType : uint32_t {
    kInt32 = 0,        // the word holds a signed 32-bit integer
    kFloat = 1,        // the word holds the bits of a float
    kDoubleAt = 2,     // the word is the address of a double
    kExtendedAt = 3,   // the word is the address of an 80-bit extended value
    kSseDouble = 4,    // the word is 20 + k: SseRegisters[k] read as a double
    kSseInt64 = 5,     // the word is 20 + k: SseRegisters[k] read as a signed 64-bit integer
    kInt64At = 6,      // the word is the address of a signed 64-bit integer
    kSseInt64Too = 7,  // as kSseInt64
};

enum Combinator : uint32_t {
    kReplace = 0,  // the operand becomes the running value (5, 6 and 7 do the same)
    kAdd = 1,
    kSubtract = 2,
    kMultiply = 3,
    kDivide = 4,
};

// Digits of the real form when the format text names none. Initially 7; nothing in the runtime
// changes it, and a value outside 1..19 is taken as the nearest of the two.
extern int32_t DefaultDigits;

// The stand-in for the low halves of the eight SSE registers that compiled code would hand over
// operands of types 4, 5 and 7 in. A port cannot read a caller's registers at the call: the
// compiler owns them by then, so a caller stores the 64 bits there first and names register k
// with the operand word 20 + k. Words outside 20..27 name no register and read as not a number.
extern uint64_t SseRegisters[8];

// Writes the number that the descriptor and the operand words describe as text, inside the
// format text if there is one, at the scratch's free position, and makes it the current
// temporary. Returns its text: zero-terminated (by two zero bytes when widened), its length in
// bytes. Fields beyond the last operand word given are not read. A format text is cut where the
// result would no longer fit the room a temporary has.
char* NumToTextStr(intptr_t format, uint32_t descriptor, std::span<const uintptr_t> operands);

template <class... Words>
char* NumToTextStr(intptr_t format, uint32_t descriptor, Words... words) {
    const uintptr_t list[] = {static_cast<uintptr_t>(words)..., 0};
    return NumToTextStr(format, descriptor, std::span<const uintptr_t>(list, sizeof...(Words)));
}

// The descriptor field of an operand at position 1..5.
constexpr uint32_t OperandField(int position, OperandType type, Combinator combinator = kReplace) {
    return ((static_cast<uint32_t>(type) << 3) | combinator) << (6 * (position - 1));
}

// Operand words.
inline uintptr_t Int32Word(int32_t value) {
    return static_cast<uint32_t>(value);
}
inline uintptr_t FloatWord(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline uintptr_t AddressWord(const void* address) {
    return reinterpret_cast<uintptr_t>(address);
}
inline uintptr_t SseWord(int k) {
    return 20 + static_cast<uintptr_t>(k);
}
inline intptr_t FormatWord(const char* text) {
    return reinterpret_cast<intptr_t>(text);
}

}  // namespace corvalite
