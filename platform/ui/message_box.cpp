// MessageBoxA with its own loop, and the console backend, the display of a process that has no
// other.
#include "platform/ui/message_box.hpp"

#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>

#include "platform/ui/backend.hpp"
#include "platform/ui/box_text.hpp"
#include "platform/ui/messages.hpp"
#include "platform/ui/queue.hpp"

namespace win {

namespace ui {

namespace {

class ConsoleBackend final : public DisplayBackend {};

ConsoleBackend consoleBackend;
DisplayBackend* currentBackend = &consoleBackend;

struct OpenBoxes {
    MessageBoxId last = 0;
    std::map<MessageBoxId, int> answers;  // the open boxes; 0 while unanswered
};

OpenBoxes& Boxes() {
    static auto* boxes = new OpenBoxes;
    return *boxes;
}

}  // namespace

void DisplayBackend::OpenMessageBox(MessageBoxId box, const MessageBoxFacts& facts) {
    AnswerMessageBox(box, ShowMessageBox(facts.owner, facts.text, facts.caption, facts.type));
}

int DisplayBackend::ShowMessageBox(HWND /*owner*/, const char* text, const char* caption,
                                   UINT type) {
    WriteBoxToStderr(text, caption);
    return DefaultAnswer(type);
}

DisplayBackend& CurrentBackend() {
    return *currentBackend;
}

void SetBackend(DisplayBackend* backend) {
    currentBackend = backend != nullptr ? backend : &consoleBackend;
}

bool AnswerMessageBox(MessageBoxId box, int answer) {
    auto open = Boxes().answers.find(box);
    if (open == Boxes().answers.end() || open->second != 0 || answer == 0) return false;
    open->second = answer;
    return true;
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
    auto& boxes = ui::Boxes();
    const ui::MessageBoxId box = ++boxes.last;
    boxes.answers[box] = 0;
    ui::CurrentBackend().OpenMessageBox(
        box, {owner, text != nullptr ? text : "", ui::CaptionOrDefault(caption), type});
    // The box's own loop: every other window goes on getting its messages until the answer
    // comes. Accelerators are the program's loop's business and are not translated here.
    bool given = true;
    while (boxes.answers[box] == 0) {
        MSG message;
        const ui::detail::Taken taken = ui::detail::TakeMessage(&message, nullptr, 0, 0, true);
        if (taken == ui::detail::Taken::kMessage) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        } else if (taken == ui::detail::Taken::kQuit || !ui::detail::WaitForInput()) {
            // The program is ending, or nobody is left to answer: the default button stands.
            given = false;
            break;
        }
    }
    const int answer = given ? boxes.answers[box] : ui::DefaultAnswer(type);
    boxes.answers.erase(box);
    if (!given) ui::CurrentBackend().CloseMessageBox(box);
    return answer;
}

}  // namespace win
