// runtime/numbers/format.cpp: NumToTextStr: the format text around the number, widening and the
// temporary.
#include "runtime/numbers/format.hpp"

#include <algorithm>
#include <limits>

#include "platform/kernel/error.hpp"
#include "runtime/numbers/format_number.hpp"
#include "runtime/numbers/format_text.hpp"
#include "runtime/numbers/format_whole.hpp"
#include "runtime/strings/temporaries.hpp"
#include "runtime/strings/temporaries_text.hpp"

namespace corvalite {

int32_t DefaultDigits = 7;

namespace {

// A producer may write this much past the free position.
constexpr size_t kRoom = kScratchSizedEnd - kScratchWrap;  // 159,900 bytes

// No text lies at an address below it: the codes sit there, and a negative value is no user
// address at all.
constexpr intptr_t kFirstAddress = 128;

bool IsCode(intptr_t format) {
    return format == kRealForm || format == kSignedForm || format == kUnsignedForm ||
           format == kTemporaryFormat;
}

FormatSource SourceOf(intptr_t format) {
    if (format == kTemporaryFormat) {
        const StrDesc& current = CurrentTempText();
        return {current.text, current.text != nullptr ? Magnitude(current.length) : 0};
    }
    return {ReadableText(reinterpret_cast<const char*>(format)),
            std::numeric_limits<size_t>::max()};
}

// Ends the text written from start to out, widens it if asked and makes it the current temporary.
char* Finish(char* start, char* out, bool widen) {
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

// A format text, a widened result or a code that names nothing: everything but the usual call.
[[gnu::noinline]] char* FormattedStr(intptr_t format, uint32_t descriptor,
                                     std::span<const uintptr_t> operands) {
    // Taken before the free position is read: a format text written out from a deferred record
    // takes scratch space of its own. Nothing is read here for the codes.
    const FormatSource given = SourceOf(format);
    char* const start = ScratchNext();
    const bool widen = (descriptor & kWiden) != 0;
    // The text and its terminator must fit the room, twice over when widened: a long format text
    // is cut there.
    const char* const limit = start + (widen ? kRoom / 2 - 1 : kRoom - 1);

    NumberForm form{0, std::clamp<int32_t>(DefaultDigits, 1, 19)};
    bool placeholder = false;
    FormatSource source{nullptr, 0};
    char* out = start;
    if (format < kFirstAddress && !IsCode(format)) {
        // Neither a code nor a text: what the caller asked for is unknown, so no number is shown.
        win::SetLastError(win::ERROR_INVALID_PARAMETER);
        return Finish(start, CannotShow(out), widen);
    }
    if (format == kSignedForm) {
        form.mode = 1;
    } else if (format == kUnsignedForm) {
        form.mode = -1;
    } else if (format != kRealForm) {
        source = given;
        out = CopyUntilPlaceholder(source, out, limit - kNumberRoom, form, &placeholder);
    }

    out = WriteNumber(out, descriptor, operands, form);

    if (placeholder) out = CopyRest(source, out, limit);
    return Finish(start, out, widen);
}

}  // namespace

char* NumToTextStr(intptr_t format, uint32_t descriptor, std::span<const uintptr_t> operands) {
    // The usual call, a number alone in bytes, goes straight to the scratch and the ring: kept
    // apart from the format texts, it saves no registers it does not use.
    if (static_cast<uintptr_t>(format + 1) <= 2 && (descriptor & kWiden) == 0) {
        const NumberForm form{static_cast<int>(format), std::clamp<int32_t>(DefaultDigits, 1, 19)};
        char* const start = ScratchNext();
        char* end = WriteWholeNumber(start, descriptor, operands, form);
        if (end == nullptr) end = WriteComputedNumber(start, descriptor, operands, form);
        *end = '\0';
        return TempCommit(end, 1).text;
    }
    return FormattedStr(format, descriptor, operands);
}

}  // namespace corvalite
