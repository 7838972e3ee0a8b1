// The input calls a display backend makes: each becomes messages in the queue, as the system
// turns the mouse and the keyboard into messages.
#include <vector>

#include "platform/kernel/code_page.hpp"
#include "platform/ui/backend.hpp"
#include "platform/ui/messages.hpp"
#include "platform/ui/queue.hpp"
#include "platform/ui/window.hpp"
#include "platform/ui/window_object.hpp"

namespace win::ui {

namespace {

// Yields the window only if Find knows it, it has a parent and its class is of the given kind. A
// top-level window of that kind yields null, so the list calls below refuse it and post nothing.
detail::WindowObject* OfKind(HWND window, WindowKind kind) {
    detail::WindowObject* w = detail::Find(window);
    if (w == nullptr || w->parent == nullptr || w->windowClass->kind != kind) return nullptr;
    return w;
}

// Every input call appends at the back of the queue (ahead is false), so input keeps the order it
// was made in, behind anything already posted.
void Post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    detail::PostInput(window, message, wParam, lParam, false);
}

}  // namespace

// Widens one byte at a time through the CP1252 table, so each char becomes exactly one UTF-16 unit
// and the result is text.size() units long. The cast to unsigned char keeps bytes above 0x7F from
// reaching the table as negative values.
std::u16string WideFromAnsi(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (char c : text) wide += WideFromCp1252(static_cast<unsigned char>(c));
    return wide;
}

// A click is a press and a release posted back to back. An unknown handle returns false and posts
// nothing.
bool Click(HWND window) {
    if (detail::Find(window) == nullptr) return false;
    Post(window, WM_LBUTTONDOWN);
    Post(window, WM_LBUTTONUP);
    return true;
}

bool ChooseListItem(HWND list, int index) {
    if (OfKind(list, WindowKind::kListBox) == nullptr) return false;
    Post(list, detail::kInputChooseItem, static_cast<WPARAM>(index), 0);
    return true;
}

// Posts the choose message twice with the same index. The two differ only in lParam, 0 then 1, so
// the receiver can tell the second of the pair.
bool DoubleClickListItem(HWND list, int index) {
    if (OfKind(list, WindowKind::kListBox) == nullptr) return false;
    Post(list, detail::kInputChooseItem, static_cast<WPARAM>(index), 0);
    Post(list, detail::kInputChooseItem, static_cast<WPARAM>(index), 1);
    return true;
}

bool CancelListSelection(HWND list) {
    if (OfKind(list, WindowKind::kListBox) == nullptr) return false;
    Post(list, detail::kInputCancelSelection);
    return true;
}

bool MoveFocus(HWND window) {
    if (detail::Find(window) == nullptr) return false;
    Post(window, detail::kInputFocus);
    return true;
}

// Messages are addressed to kKeyboardFocus, which TakeMessage turns into a real window when it
// takes them, not now. Example: Ctrl+Shift+A posts Shift down, Ctrl down, A down, A up, Ctrl up,
// Shift up, so modifiers are released in the reverse order of their presses.
void PressKey(WORD virtualKey, unsigned modifiers) {
    const HWND target = detail::kKeyboardFocus;
    // With Alt held the keys are system keys, as the system reports them.
    const bool alt = (modifiers & kAlt) != 0;
    const UINT down = alt ? WM_SYSKEYDOWN : WM_KEYDOWN;
    const UINT up = alt ? WM_SYSKEYUP : WM_KEYUP;
    std::vector<WORD> held;
    if (modifiers & kShift) held.push_back(VK_SHIFT);
    if (modifiers & kControl) held.push_back(VK_CONTROL);
    if (alt) held.push_back(VK_MENU);
    // Sets bits 30 and 31; bit 0 in the posts below is a repeat count of one.
    constexpr LPARAM kReleased = LPARAM{3} << 30;  // previous state down, transition up
    for (WORD key : held) Post(target, down, key, 1);
    Post(target, down, virtualKey, 1);
    Post(target, up, virtualKey, 1 | kReleased);
    for (auto key = held.rbegin(); key != held.rend(); ++key) Post(target, up, *key, 1 | kReleased);
}

// Only top-level windows qualify, and negative sizes clamp to 0. Example: a 300x200 client in a
// 316x239 window, resized to 400 by -5, gives a 400x0 client in a 416x39 window.
bool ResizeClient(HWND window, int width, int height) {
    detail::WindowObject* w = detail::Find(window);
    if (w == nullptr || w->parent != nullptr) return false;
    const int oldWidth = w->clientWidth, oldHeight = w->clientHeight;
    w->clientWidth = width < 0 ? 0 : width;
    w->clientHeight = height < 0 ? 0 : height;
    // The frame keeps its size; the window grows or shrinks with its client area.
    w->width += w->clientWidth - oldWidth;
    w->height += w->clientHeight - oldHeight;
    // WM_SIZE is posted rather than sent, so the procedure sees the new size only when the loop
    // takes it. The two 16-bit words carry the clamped client size.
    Post(window, WM_SIZE, SIZE_RESTORED,
         MAKELPARAM(static_cast<WORD>(w->clientWidth), static_cast<WORD>(w->clientHeight)));
    return true;
}

bool PickMenuItem(HWND window, WORD command) {
    if (detail::Find(window) == nullptr) return false;
    // A high word of 0 marks the command as coming from a menu; TranslateAcceleratorA sends 1
    // there instead.
    Post(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    return true;
}

bool PressCloseBox(HWND window) {
    if (detail::Find(window) == nullptr) return false;
    // Only WM_CLOSE is posted; the window itself stays until the program destroys it.
    Post(window, WM_CLOSE);
    return true;
}

}  // namespace win::ui
