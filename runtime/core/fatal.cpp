// runtime/core/fatal.cpp: the one way the runtime fails, and the check of system results.
#include "runtime/core/fatal.hpp"

#include <cstring>

#include "platform/kernel/error.hpp"
#include "platform/kernel/process.hpp"
#include "platform/ui/message_box.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/core/fatal_message.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/search.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

int32_t CurrentLine = 0;
int32_t DebugValue = 0;

const char* const ErrorMessages[11] = {
    "GetLastError:\r\n#",
    "HeapAlloc",
    "HeapFree\n#",
    "String table overflow",
    "Could not open\n#\nfor Store",
    "Could not open\n#\nfor Recall, FileRead$ etc.",
    "Line #: Count too high\nor wrong # of dimensions",
    "Line #: Array was erased",
    "Too many strings: increase CvHeapStrings",
    "Insufficient buffer or New$(<=0)",
    "HeapSize failed for #",
};

namespace {

constexpr int32_t kLastIndex = 10;
constexpr uint32_t kSystemTextSize = 1024;  // FatalSystem's text, at the start of the scratch
constexpr uint32_t kApiCheckTextSize = 444;

int32_t ApiCheckSilenced = 0;

// The place of the detail: the template's first "#".
const char* FindDetailMark(const char* text) {
    return Instr(1, reinterpret_cast<uintptr_t>(text), reinterpret_cast<uintptr_t>("#"), 0).at;
}

}  // namespace

void IntToDecimal(int32_t value, char* buffer) {
    // The magnitude is taken unsigned so that the smallest value has one too.
    uint32_t magnitude =
        value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char* out = buffer;
    if (value < 0) *out++ = '-';
    char* first = out;
    do {
        *out++ = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    *out = '\0';
    for (char* last = out - 1; first < last; ++first, --last) {
        const char swap = *first;
        *first = *last;
        *last = swap;
    }
}

size_t ComposeFatalMessage(int32_t index, const char* detail, int32_t debugValue,
                           char (&message)[kFatalMessageSize]) {
    const char* form = ErrorMessages[index];
    const char* mark = FindDetailMark(form);
    // Null is unreadable; anything else is read no further than the bound.
    if (mark == nullptr || detail == nullptr) {
        const size_t length = std::strlen(form);
        std::memcpy(message, form, length + 1);
        return length;
    }
    char* out = message;
    const size_t head = static_cast<size_t>(mark - form);
    std::memcpy(out, form, head);
    out += head;
    const size_t shown = strnlen(detail, kFatalDetailBound);
    std::memcpy(out, detail, shown);
    out += shown;
    const size_t tail = std::strlen(mark + 1);
    std::memcpy(out, mark + 1, tail);
    out += tail;
    if (debugValue != 0) {
        std::memcpy(out, " Reze=", 6);
        out += 6;
        IntToDecimal(debugValue, out);
        out += std::strlen(out);
    }
    *out = '\0';
    return static_cast<size_t>(out - message);
}

void FatalError(int32_t index, const char* detail) {
    char number[12];
    if (static_cast<uint32_t>(index) > kLastIndex) {
        IntToDecimal(index, number);
        index = 0;
        detail = number;
    }
    char message[kFatalMessageSize];
    ComposeFatalMessage(index, detail, DebugValue, message);

    CloseFile(10);
    win::MessageBoxA(nullptr, message, "Fatal error:", win::MB_OK);
    EraseArray(-1);
    FreeString(-1);
    const int32_t exitCode = index == 0 ? kFatalSystemExitCode : -index;
    win::ExitProcess(static_cast<win::UINT>(exitCode));
}

void FatalLine(int32_t index) {
    // The temporaries are no longer needed: the detail goes to the start of the scratch.
    IntToDecimal(CurrentLine, Scratch);
    FatalError(index, Scratch);
}

void FatalSystem() {
    Scratch[0] = '\0';
    win::FormatMessageA(win::FORMAT_MESSAGE_FROM_SYSTEM, nullptr, win::GetLastError(), 0, Scratch,
                        kSystemTextSize, nullptr);
    FatalError(0, Scratch);
}

void ApiCheck(int32_t result) {
    if (result != 0 || ApiCheckSilenced != 0) return;
    // The caller goes on after the box and may still want its last error.
    const win::DWORD code = win::GetLastError();
    char text[kApiCheckTextSize] = {};
    win::FormatMessageA(win::FORMAT_MESSAGE_FROM_SYSTEM, nullptr, code, 0, text, sizeof(text),
                        nullptr);
    // The caption is the template of index 0, shown as it stands.
    ApiCheckSilenced = win::MessageBoxA(nullptr, text, ErrorMessages[0], win::MB_OKCANCEL) - 1;
    win::SetLastError(code);
}

}  // namespace corvalite
