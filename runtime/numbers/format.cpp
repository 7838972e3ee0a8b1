// runtime/numbers/format.cpp: NumToTextStr: operands, sign, the format text and the temporary.
#include "runtime/numbers/format.hpp"

#include <algorithm>
#include <limits>

#include "runtime/numbers/format_digits.hpp"
#include "runtime/numbers/format_text.hpp"
#include "runtime/numbers/powers.hpp"
#include "runtime/numbers/x87_mode.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

int32_t DefaultDigits = 7;
uint64_t SseRegisters[8];

namespace {

// A producer may write this much past the free position.
constexpr size_t kRoom = kScratchSizedEnd - kScratchWrap;  // 159,900 bytes

constexpr uint32_t kOperandBits = 0x3FFFFFFF;  // the five fields
constexpr int kFieldBits = 6;
constexpr int kMaxOperands = 5;
constexpr uintptr_t kFirstSseWord = 20;

template <class T>
T ReadAt(uintptr_t address) {
    T value;
    std::memcpy(&value, reinterpret_cast<const void*>(address), sizeof value);
    return value;
}

const uint64_t* SseRegister(uintptr_t word) {
    return word - kFirstSseWord < 8 ? &SseRegisters[word - kFirstSseWord] : nullptr;
}

// Every load is exact: each type fits the extended format's 64-bit significand.
long double LoadOperand(uint32_t type, uintptr_t word) {
    constexpr long double kNoValue = std::numeric_limits<long double>::quiet_NaN();
    switch (type) {
    case kInt32:
        return static_cast<int32_t>(static_cast<uint32_t>(word));
    case kFloat: {
        uint32_t bits = static_cast<uint32_t>(word);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    case kDoubleAt:
        return word != 0 ? ReadAt<double>(word) : kNoValue;
    case kExtendedAt: {
        if (word == 0) return kNoValue;
        long double value = 0;
        std::memcpy(&value, reinterpret_cast<const void*>(word), 10);  // the 80 bits, no padding
        return value;
    }
    case kInt64At:
        return word != 0 ? ReadAt<int64_t>(word) : kNoValue;
    case kSseDouble: {
        const uint64_t* reg = SseRegister(word);
        if (reg == nullptr) return kNoValue;
        double value;
        std::memcpy(&value, reg, sizeof value);
        return value;
    }
    default: {  // kSseInt64, kSseInt64Too
        const uint64_t* reg = SseRegister(word);
        return reg != nullptr ? static_cast<int64_t>(*reg) : kNoValue;
    }
    }
}

long double Combine(uint32_t combinator, long double running, long double operand) {
    switch (combinator) {
    case kAdd: return x87::Add(running, operand);
    case kSubtract: return x87::Sub(running, operand);
    case kMultiply: return x87::Mul(running, operand);
    case kDivide: return x87::Div(running, operand);
    default: return operand;
    }
}

long double Evaluate(uint32_t descriptor, std::span<const uintptr_t> operands) {
    const uint32_t fields = descriptor & kOperandBits;
    long double x = operands.empty() ? std::numeric_limits<long double>::quiet_NaN()
                                     : LoadOperand((fields >> 3) & 7, operands[0]);
    if (descriptor & kNegateFirst) x = -x;
    for (int i = 1; i < kMaxOperands && i < static_cast<int>(operands.size()); ++i) {
        const uint32_t rest = fields >> (kFieldBits * i);
        if (rest == 0) break;
        x = Combine(rest & 7, x, LoadOperand((rest >> 3) & 7, operands[i]));
    }
    return x;
}

// The number itself, signed as the form asks.
char* WriteNumber(char* out, long double x, const NumberForm& form) {
    if (x == 0 || x != x) {  // zero, or not a number: no sign
        *out++ = '0';
        if (form.mode != 0) return out;
        *out++ = '.';
        *out++ = '0';
        return out;
    }
    if (x < 0) {
        if (form.mode < 0) {
            x = x87::Add(x, 4294967296.0L);  // 2^32, once
        } else {
            *out++ = '-';
            x = -x;
        }
    }
    if (form.mode != 0) return WriteIntegerPart(out, x);
    return WriteRealNumber(out, x, form.digits);
}

FormatSource SourceOf(intptr_t format) {
    if (format == kTemporaryFormat) {
        const StrDesc& current = TempStep(0);
        return {current.text, current.text != nullptr ? Magnitude(current.length) : 0};
    }
    return {reinterpret_cast<const char*>(format), std::numeric_limits<size_t>::max()};
}

}  // namespace

char* NumToTextStr(intptr_t format, uint32_t descriptor, std::span<const uintptr_t> operands) {
    char* const start = ScratchNext();
    const bool widen = (descriptor & kWiden) != 0;
    // The text and its terminator must fit the room, twice over when widened: a long format text
    // is cut there.
    const char* const limit = start + (widen ? kRoom / 2 - 1 : kRoom - 1);

    NumberForm form{0, std::clamp<int32_t>(DefaultDigits, 1, 19)};
    bool placeholder = false;
    FormatSource source{nullptr, 0};
    char* out = start;
    if (format == kSignedForm) {
        form.mode = 1;
    } else if (format == kUnsignedForm) {
        form.mode = -1;
    } else if (format != kRealForm) {
        source = SourceOf(format);
        out = CopyUntilPlaceholder(source, out, limit - kNumberRoom, form, &placeholder);
    }

    {
        X87Mode mode;
        if (!PowersBuilt()) BuildPowers();
        out = WriteNumber(out, Evaluate(descriptor, operands), form);
    }

    if (placeholder) out = CopyRest(source, out, limit);
    *out = '\0';
    char* end = out;
    if (widen) {
        // In place from the last byte to the first, the terminator included.
        const size_t length = static_cast<size_t>(out - start);
        for (size_t i = length + 1; i-- > 0;) {
            start[2 * i] = start[i];
            start[2 * i + 1] = '\0';
        }
        end = start + 2 * length;
    }
    // Committing at the last zero byte keeps both bytes of a 16-bit terminator inside this text's
    // own space; the length then counts the text alone.
    Committed committed = TempCommit(widen ? end + 1 : end, 1);
    committed.entry->length = static_cast<int32_t>(end - start);
    return committed.text;
}

}  // namespace corvalite
