// MessageBoxA and the console backend, the display of a process that has no other.
#include "platform/ui/message_box.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/ui/backend.hpp"
#include "platform/ui/box_text.hpp"

namespace win {

namespace ui {

namespace {

class ConsoleBackend final : public DisplayBackend {
public:
    int ShowMessageBox(HWND /*owner*/, const char* text, const char* caption, UINT type) override {
        WriteBoxToStderr(text, caption);
        return DefaultAnswer(type);
    }
};

ConsoleBackend consoleBackend;
DisplayBackend* currentBackend = &consoleBackend;

}  // namespace

DisplayBackend& CurrentBackend() {
    return *currentBackend;
}

void SetBackend(DisplayBackend* backend) {
    currentBackend = backend != nullptr ? backend : &consoleBackend;
}

const char* CaptionOrDefault(const char* caption) {
    return caption != nullptr ? caption : "Error";
}

int DefaultAnswer(UINT type) {
    // The buttons of each box type from left to right; MB_DEFBUTTON2/3 pick the second or third.
    static constexpr int kButtons[][3] = {
        {IDOK, IDOK, IDOK},                  // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},          // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},        // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},             // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},                 // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},       // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},  // MB_CANCELTRYCONTINUE
    };
    UINT buttons = type & 0xF;
    if (buttons >= sizeof kButtons / sizeof kButtons[0]) buttons = 0;
    UINT which = (type >> 8) & 0xF;  // 0, 1 or 2 for MB_DEFBUTTON1..3
    if (which > 2) which = 0;
    return kButtons[buttons][which];
}

void WriteBoxToStderr(const char* text, const char* caption) {
    std::string shown = CaptionOrDefault(caption);
    shown += '\n';
    if (text != nullptr) shown += text;
    shown += '\n';
    // Straight to the descriptor: a dying process may never flush a stdio buffer.
    const char* next = shown.data();
    size_t left = shown.size();
    while (left > 0) {
        ssize_t n = ::write(STDERR_FILENO, next, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        next += n;
        left -= static_cast<size_t>(n);
    }
}

}  // namespace ui

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    return ui::CurrentBackend().ShowMessageBox(owner, text, ui::CaptionOrDefault(caption), type);
}

}  // namespace win
