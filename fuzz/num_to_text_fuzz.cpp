// fuzz/num_to_text_fuzz.cpp: NumToTextStr with any format text, descriptor and operands. The
// result must be zero-terminated inside the room a temporary has, the caller's floating-point
// mode must come back unchanged, and a lone operand in the real form must read back as itself to
// the digits shown, and a whole number written without the x87 must read as it does on the x87,
// byte for byte. Format texts sit in heap blocks of their exact size, so AddressSanitizer sees
// any read past their end.
//
// Input: byte 0 picks the format (bits 0-1: a code, an address, the current temporary) and sets
// widening (bit 2) and negation (bit 3); bytes 1-4 the operand fields; byte 5 DefaultDigits;
// bytes 6-55 five 10-byte operands; the rest is the format text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/numbers/format.hpp"
#include "runtime/numbers/format_number.hpp"
#include "runtime/numbers/format_whole.hpp"
#include "runtime/numbers/x87_mode.hpp"
#include "runtime/strings/temporaries.hpp"

namespace {

using namespace corvalite;

constexpr size_t kHeader = 6;
constexpr size_t kOperandBytes = 10;
constexpr size_t kRoom = kScratchSizedEnd - kScratchWrap;

[[noreturn]] void Fail() {
    __builtin_trap();
}

// A lone operand's value, loaded as the formatter loads it; false when it has none to check.
bool LoneValue(uint32_t field, const unsigned char* raw, long double* x) {
    switch (field >> 3) {
        case kDoubleAt: {
            double d;
            std::memcpy(&d, raw, sizeof d);
            *x = d;
            return true;
        }
        case kExtendedAt:
            *x = 0;
            std::memcpy(x, raw, 10);
            return true;
        case kInt64At: {
            int64_t i;
            std::memcpy(&i, raw, sizeof i);
            *x = static_cast<long double>(i);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const size_t fixed = kHeader + 5 * kOperandBytes;
    if (size < fixed) return 0;
    const uint8_t flags = data[0];
    uint32_t fields;
    std::memcpy(&fields, data + 1, 4);
    fields &= 0x3FFFFFFF;
    const uint32_t descriptor =
        fields | ((flags & 4) ? kWiden : 0) | ((flags & 8) ? kNegateFirst : 0);
    DefaultDigits = static_cast<int8_t>(data[5]);

    // Operands: each type reads its own 10 bytes; register words name k = byte % 10, so two of
    // the ten name no register.
    alignas(16) unsigned char raw[5][16] = {};
    uintptr_t words[5];
    for (int i = 0; i < 5; ++i) {
        const uint8_t* bytes = data + kHeader + i * kOperandBytes;
        std::memcpy(raw[i], bytes, kOperandBytes);
        const uint32_t type = (fields >> (6 * i + 3)) & 7;
        if (type == kInt32 || type == kFloat) {
            uint32_t word;
            std::memcpy(&word, bytes, 4);
            words[i] = word;
        } else if (type == kDoubleAt || type == kExtendedAt || type == kInt64At) {
            words[i] = AddressWord(raw[i]);
        } else {
            std::memcpy(&SseRegisters[bytes[9] % 8], bytes, 8);
            words[i] = SseWord(bytes[8] % 10);
        }
    }

    std::vector<char> text(data + fixed, data + size);
    intptr_t format;
    switch (flags & 3) {
        case 0: {
            static const intptr_t codes[] = {kRealForm, kSignedForm, kUnsignedForm};
            format = codes[text.size() % 3];
            break;
        }
        case 1: {  // the current temporary: counted, not terminated
            StrDesc& current = TempStep(1);
            current.text = text.empty() ? nullptr : text.data();
            current.length = static_cast<int32_t>(text.size()) * ((flags & 16) ? -1 : 1);
            format = kTemporaryFormat;
            break;
        }
        default:
            text.push_back('\0');
            format = FormatWord(text.data());
            break;
    }

    const uint16_t control = x87::ControlWord();
    const uint32_t mxcsr = x87::Mxcsr();
    char* result = NumToTextStr(format, descriptor, std::span<const uintptr_t>(words));
    if (x87::ControlWord() != control || x87::Mxcsr() != mxcsr) Fail();

    const StrDesc& current = TempRing[TempIndex];
    const bool widen = (descriptor & kWiden) != 0;
    if (current.text != result || current.length < 0) Fail();
    const size_t length = static_cast<size_t>(current.length);
    if (length + (widen ? 2 : 1) > kRoom || result < Scratch ||
        result + length >= Scratch + sizeof Scratch) {
        Fail();
    }
    if (result[length] != 0 || (widen && (length % 2 != 0 || result[length + 1] != 0))) Fail();
    if (!widen && std::memchr(result, 0, length) != nullptr && format == kRealForm) Fail();

    // Every form the whole-number path takes must give the x87's text.
    const uint32_t plain = descriptor & ~kWiden;
    for (int mode = -1; mode <= 1; ++mode) {
        const NumberForm form{mode, DefaultDigits < 1    ? 1
                                    : DefaultDigits > 19 ? 19
                                                         : DefaultDigits};
        char whole[64];
        char computed[64];
        const std::span<const uintptr_t> operands(words);
        char* const wholeEnd = WriteWholeNumber(whole, plain, operands, form);
        if (wholeEnd == nullptr) continue;
        char* const computedEnd = WriteComputedNumber(computed, plain, operands, form);
        if (wholeEnd - whole != computedEnd - computed ||
            std::memcmp(whole, computed, static_cast<size_t>(wholeEnd - whole)) != 0) {
            Fail();
        }
    }

    // A lone operand in the real form reads back within half a unit of its last digit, give or
    // take the error of two products rounded down.
    long double x;
    if (format == kRealForm && !widen && (fields >> 6) == 0 && LoneValue(fields & 63, raw[0], &x)) {
        if (flags & 8) x = -x;
        const int digits = DefaultDigits < 1 ? 1 : DefaultDigits > 19 ? 19 : DefaultDigits;
        if (std::strcmp(result, "^v?") != 0 && std::strcmp(result, "-^v?") != 0) {
            const long double back = std::strtold(result, nullptr);
            if (std::isnan(x)) {
                if (back != 0) Fail();
            } else if (std::fabs(back - x) >
                       std::fabs(x) * (0.5L * std::pow(10.0L, 1 - digits) + 0x1p-60L)) {
                // Half a unit of the last digit, and the products' error: at 19 digits the
                // scaled value's own unit is up to an eighth of the last digit's.
                Fail();
            }
        } else if (std::isfinite(x) && x != 0 && std::fabs(x) > 1e-120L && std::fabs(x) < 1e120L &&
                   digits < 19) {
            Fail();  // only the table's ends, infinity and 19 digits cannot be shown
        }
    }
    return 0;
}
