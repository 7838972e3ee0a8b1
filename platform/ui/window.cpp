// Windows and classes: the table of live windows, creation and destruction, the default
// handling, text, geometry, visibility and focus.
#include "platform/ui/window.hpp"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "platform/kernel/code_page.hpp"
#include "platform/kernel/error.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/messages.hpp"
#include "platform/ui/resources.hpp"
#include "platform/ui/seams.hpp"
#include "platform/ui/window_object.hpp"

namespace win {

namespace ui::detail {

namespace {

// A slot's generation starts at 0 and is raised before each window takes the slot, so the first
// handle a slot gives out has generation 1.
struct Slot {
    std::unique_ptr<WindowObject> window;
    uint32_t generation = 0;
};

// A handle is the slot's number (from 1) with the slot's generation above it: a slot reused by
// a later window has a new generation, so the old handle finds nothing.
struct WindowTable {
    // Slots are never removed; a freed slot goes on freeSlots, and Adopt reuses the most recently
    // freed one first.
    std::vector<Slot> slots;
    std::vector<size_t> freeSlots;
    // Live handles in creation order; a child needs a live parent at creation, so parents always
    // come before their children here, which DestroyWindow relies on.
    std::vector<HWND> order;
    // Each class is held through a pointer so its address stays fixed while the vector grows,
    // because every window keeps a pointer to its class; classes are never removed.
    std::vector<std::unique_ptr<WindowClass>> classes;
    HWND focus = nullptr;
    HWND active = nullptr;  // the top-level window shown last, which keys reach without focus
};

WindowTable& Table() {
    // Never destroyed: a message box may be shown while the process is exiting.
    static auto* table = new WindowTable;
    return *table;
}

// Slot 2 with generation 3 gives 0x0000000300000003; the slot number is stored plus one, so no
// live handle has a zero low half.
HWND HandleOf(size_t slot, uint32_t generation) {
    return reinterpret_cast<HWND>((uintptr_t{generation} << 32) | (slot + 1));
}

// A thread's SetWindowTextW in flight: WM_SETTEXT carries its 8-bit form, and the default
// handling keeps the 16-bit original beside it.
struct WideInFlight {
    HWND window = nullptr;
    const char* narrow = nullptr;
    const char16_t* wide = nullptr;
};
WideInFlight wideInFlight;

}  // namespace

// Null is rejected first because its slot would wrap around; a value whose low half is 0 also
// wraps and fails the bounds check. The queue's kKeyboardFocus value 1 names slot 0 with
// generation 0, which no live window has.
WindowObject* Find(HWND window) {
    const auto value = reinterpret_cast<uintptr_t>(window);
    const size_t slot = (value & 0xFFFFFFFFu) - 1;
    auto& slots = Table().slots;
    if (value == 0 || slot >= slots.size()) return nullptr;
    Slot& s = slots[slot];
    if (s.window == nullptr || s.generation != (value >> 32)) return nullptr;
    return s.window.get();
}

// The handle is set before the window is stored and listed, so from this point Find and
// LiveWindows see the window.
WindowObject& Adopt(std::unique_ptr<WindowObject> window) {
    WindowTable& table = Table();
    size_t slot;
    if (!table.freeSlots.empty()) {
        slot = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        slot = table.slots.size();
        table.slots.emplace_back();
    }
    Slot& s = table.slots[slot];
    ++s.generation;
    window->handle = HandleOf(slot, s.generation);
    s.window = std::move(window);
    table.order.push_back(s.window->handle);
    return *s.window;
}

// Clears focus and active without sending any message; DestroyWindow has already sent WM_KILLFOCUS
// by the time it gets here.
void Forget(HWND window) {
    WindowTable& table = Table();
    if (Find(window) == nullptr) return;
    const size_t slot = (reinterpret_cast<uintptr_t>(window) & 0xFFFFFFFFu) - 1;
    table.slots[slot].window.reset();
    table.freeSlots.push_back(slot);
    std::erase(table.order, window);
    if (table.focus == window) table.focus = nullptr;
    if (table.active == window) table.active = nullptr;
}

// Returns a copy, so callers can destroy windows while they walk the list.
std::vector<HWND> LiveWindows() {
    return Table().order;
}

// Control classes are registered on every lookup; AddSystemClass skips names it already has, so
// later calls add nothing. Names are compared without regard to case.
const WindowClass* FindClass(const char* name) {
    RegisterControlClasses();
    if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
    for (const auto& c : Table().classes) {
        if (strcasecmp(c->name.c_str(), name) == 0) return c.get();
    }
    return nullptr;
}

// A class added here has style 0 and no instance, icon, cursor or brush.
void AddSystemClass(const char* name, WNDPROC proc, WindowKind kind) {
    for (const auto& c : Table().classes) {
        if (strcasecmp(c->name.c_str(), name) == 0) return;
    }
    Table().classes.push_back(std::make_unique<WindowClass>(
        WindowClass{name, proc, 0, nullptr, nullptr, nullptr, nullptr, nullptr, kind}));
}

// A null text is stored as empty; without a 16-bit original, the wide form is converted from the
// 8-bit text. The backend is told each time, even when the text hasn't changed.
void StoreText(WindowObject& window, const char* text, const char16_t* wide) {
    window.text = text != nullptr ? text : "";
    window.wideText = wide != nullptr ? std::u16string(wide) : WideFromAnsi(window.text);
    CurrentBackend().TextChanged(window.handle, window.wideText);
}

// Subtracts the frame from the outer size: with WS_BORDER alone, a 100 by 50 window gets a 98 by
// 48 client area. A frame wider than the window clamps the client size to 0, not a negative
// number.
void UpdateClientSize(WindowObject& window) {
    int across = 0, down = 0;
    if (window.style & WS_THICKFRAME) across += 2 * kFrameBorder, down += 2 * kFrameBorder;
    if ((window.style & WS_CAPTION) == WS_CAPTION) {
        down += kFrameCaption;
    } else if (window.style & WS_BORDER) {
        across += 2, down += 2;
    }
    if (window.exStyle & WS_EX_CLIENTEDGE) {
        across += 2 * kFrameClientEdge, down += 2 * kFrameClientEdge;
    }
    // Only a top-level window draws a menu bar; a child's menu slot holds its id.
    if (window.parent == nullptr && window.menu != nullptr) down += kFrameMenuBar;
    window.clientWidth = std::max(0, window.width - across);
    window.clientHeight = std::max(0, window.height - down);
}

// The control's id goes in the low word and the code in the high word, for example id 7 with
// LBN_SELCHANGE gives wParam 0x00010007.
void Notify(const WindowObject& control, WORD code) {
    SendMessageA(control.parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control.id), code),
                 reinterpret_cast<LPARAM>(control.handle));
}

HWND ActiveWindow() {
    return Table().active;
}

namespace {
bool failNextCreation = false;
}  // namespace

// Reads and clears the flag, so a single FailNextWindowCreation fails exactly one creation.
bool FailingNextCreation() {
    const bool failing = failNextCreation;
    failNextCreation = false;
    return failing;
}

}  // namespace ui::detail

namespace ui::seam {

void FailNextWindowCreation() {
    detail::failNextCreation = true;
}

}  // namespace ui::seam

namespace ui::detail {}  // namespace ui::detail

using ui::detail::Find;
using ui::detail::WindowObject;

namespace {

WindowObject* FindOrFail(HWND window) {
    WindowObject* w = Find(window);
    if (w == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return w;
}

// Each client dimension travels in 16 bits of lParam.
void SendSize(const WindowObject& w) {
    SendMessageA(w.handle, WM_SIZE, SIZE_RESTORED,
                 MAKELPARAM(static_cast<WORD>(w.clientWidth), static_cast<WORD>(w.clientHeight)));
}

// A window counts as part of its own tree. The walk stops at the first parent that is no longer
// live.
bool InTree(HWND window, HWND root) {
    for (const WindowObject* w = Find(window); w != nullptr; w = Find(w->parent)) {
        if (w->handle == root) return true;
    }
    return false;
}

}  // namespace

// A class name must be real text, not a number and not empty; a duplicate is refused regardless of
// case.
ATOM RegisterClassExA(const WNDCLASSEXA* windowClass) {
    if (windowClass == nullptr || windowClass->cbSize != sizeof(WNDCLASSEXA) ||
        windowClass->lpfnWndProc == nullptr || windowClass->lpszClassName == nullptr ||
        IS_INTRESOURCE(windowClass->lpszClassName) || windowClass->lpszClassName[0] == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // FindClass registers the control classes first, so the size used for the atom below counts
    // them as well.
    if (ui::detail::FindClass(windowClass->lpszClassName) != nullptr) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto& classes = ui::detail::Table().classes;
    classes.push_back(std::make_unique<ui::detail::WindowClass>(ui::detail::WindowClass{
        windowClass->lpszClassName, windowClass->lpfnWndProc, windowClass->style,
        windowClass->hInstance, windowClass->hIcon,
        windowClass->hIconSm != nullptr ? windowClass->hIconSm : windowClass->hIcon,
        windowClass->hCursor, windowClass->hbrBackground, ui::WindowKind::kOtherChild}));
    // Atoms of registered classes start where the system's own end.
    return static_cast<ATOM>(0xC000 + classes.size());
}

HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                     int x, int y, int width, int height, HWND parent, HMENU menu,
                     HINSTANCE instance, void* param) {
    // The test seam is checked before any argument, so even a call with bad arguments fails with
    // ERROR_NOT_ENOUGH_MEMORY.
    if (ui::detail::FailingNextCreation()) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    const ui::detail::WindowClass* windowClass = ui::detail::FindClass(className);
    if (windowClass == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const bool child = (style & WS_CHILD) != 0;
    if (child && parent == nullptr) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    // A top-level window's parent argument must still be a live window, even though the window
    // doesn't store it.
    if (parent != nullptr && FindOrFail(parent) == nullptr) return nullptr;

    auto made = std::make_unique<WindowObject>();
    made->windowClass = windowClass;
    made->proc = windowClass->proc;
    made->parent = child ? parent : nullptr;
    // For a child, the menu argument carries its control id.
    made->id = child ? static_cast<int>(reinterpret_cast<uintptr_t>(menu)) : 0;
    made->menu = child ? nullptr : menu;
    made->style = style;
    made->exStyle = exStyle;
    made->x = x, made->y = y, made->width = width, made->height = height;
    ui::detail::UpdateClientSize(*made);
    WindowObject& w = ui::detail::Adopt(std::move(made));
    const HWND handle = w.handle;

    // The backend hears of the window before WM_CREATE, so the children made inside it find
    // their parent there.
    ui::DisplayBackend& backend = ui::CurrentBackend();
    backend.WindowCreated(
        handle, {child ? windowClass->kind : ui::WindowKind::kTopLevel, w.parent, w.id, style,
                 exStyle, windowClass->name.c_str(), windowClass->icon, windowClass->smallIcon});
    // The text and geometry reach the backend before WM_CREATE, which the window procedure may use
    // to change either.
    ui::detail::StoreText(w, windowName);
    backend.GeometryChanged(handle, x, y, width, height);
    if (w.menu != nullptr) backend.MenuChanged(handle, w.menu);

    CREATESTRUCTA create{
        param,      instance,  menu,   parent, height, width, y, x, static_cast<LONG>(style),
        windowName, className, exStyle};
    // A procedure that returns -1 from WM_CREATE fails the creation; the window is destroyed and
    // the caller gets null.
    if (SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    // The handle is looked up again after each message that can run the window procedure, since
    // the procedure may have destroyed the window.
    WindowObject* created = Find(handle);
    if (created == nullptr) return nullptr;  // destroyed inside its own creation
    // WM_SIZE follows WM_CREATE, and WS_VISIBLE is applied only once creation has succeeded.
    created->created = true;
    SendSize(*created);
    if ((style & WS_VISIBLE) != 0 && Find(handle) != nullptr) ShowWindow(handle, SW_SHOW);
    return Find(handle) != nullptr ? handle : nullptr;
}

// A window already being destroyed returns FALSE, so a WM_DESTROY handler that destroys its own
// window, or an ancestor, does nothing a second time.
BOOL DestroyWindow(HWND window) {
    WindowObject* w = FindOrFail(window);
    if (w == nullptr || w->destroying) return FALSE;
    // The window and its descendants, parents before children.
    std::vector<HWND> tree;
    for (HWND h : ui::detail::LiveWindows()) {
        if (InTree(h, window)) tree.push_back(h);
    }
    for (HWND h : tree) Find(h)->destroying = true;

    ui::detail::WindowTable& table = ui::detail::Table();
    // Focus is cleared before WM_KILLFOCUS is sent, so a handler that calls GetFocus sees no focus
    // and not a dying window.
    if (table.focus != nullptr && InTree(table.focus, window)) {
        const HWND lost = table.focus;
        table.focus = nullptr;
        SendMessageA(lost, WM_KILLFOCUS, 0, 0);
        ui::CurrentBackend().FocusChanged(nullptr);
    }
    // WM_DESTROY goes to parents before children; the backend and the table then let go of
    // children before parents.
    for (HWND h : tree) SendMessageA(h, WM_DESTROY, 0, 0);
    for (auto h = tree.rbegin(); h != tree.rend(); ++h) {
        ui::CurrentBackend().WindowDestroyed(*h);
        ui::detail::Forget(*h);
    }
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return Find(window) != nullptr ? TRUE : FALSE;
}

HWND GetParent(HWND window) {
    WindowObject* w = FindOrFail(window);
    return w != nullptr ? w->parent : nullptr;
}

// With two children sharing an id, the first one created wins.
HWND GetDlgItem(HWND parent, int id) {
    if (FindOrFail(parent) == nullptr) return nullptr;
    for (HWND h : ui::detail::LiveWindows()) {
        const WindowObject* w = Find(h);
        if (w->parent == parent && w->id == id) return h;
    }
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

int GetDlgCtrlID(HWND window) {
    WindowObject* w = FindOrFail(window);
    return w != nullptr ? w->id : 0;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = Find(window);
    if (w == nullptr) return 0;
    switch (message) {
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_CLOSE) SendMessageA(window, WM_CLOSE, 0, 0);
            return 0;
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            const auto& pending = ui::detail::wideInFlight;
            const bool wide = pending.window == window && pending.narrow == text && text != nullptr;
            ui::detail::StoreText(*w, text, wide ? pending.wide : nullptr);
            return TRUE;
        }
        case WM_GETTEXT: {
            char* buffer = reinterpret_cast<char*>(lParam);
            if (buffer == nullptr || wParam == 0) return 0;
            // With a 5-byte buffer and the text "Hello world", 4 characters are copied ("Hell")
            // plus the terminator, and 4 is returned.
            const size_t count = std::min(w->text.size(), size_t{wParam - 1});
            std::memcpy(buffer, w->text.data(), count);
            buffer[count] = '\0';
            return static_cast<LRESULT>(count);
        }
        case WM_GETTEXTLENGTH:
            return static_cast<LRESULT>(w->text.size());
        case WM_SETFONT: {
            // Any handle is stored and returned by WM_GETFONT, but the backend only hears of stock
            // fonts.
            w->font = reinterpret_cast<HFONT>(wParam);
            ui::FontFacts facts;
            if (ui::detail::FontFactsOf(w->font, &facts)) {
                ui::CurrentBackend().FontChanged(window, facts);
            }
            return 0;
        }
        case WM_GETFONT:
            return reinterpret_cast<LRESULT>(w->font);
        case WM_SETREDRAW:
            w->redraw = wParam != 0;
            ui::CurrentBackend().RedrawChanged(window, w->redraw);
            return 0;
        default:
            return 0;
    }
}

// Returns the earlier visibility. Showing a top-level window makes it the active one, even when it
// was already shown.
BOOL ShowWindow(HWND window, int command) {
    WindowObject* w = FindOrFail(window);
    if (w == nullptr) return FALSE;
    const bool was = w->visible;
    const bool now = command != SW_HIDE;
    if (now && w->parent == nullptr) ui::detail::Table().active = window;
    if (was == now) return was ? TRUE : FALSE;
    w->visible = now;
    // WM_SHOWWINDOW comes before the backend is told; the backend is skipped if the handler
    // destroyed the window.
    SendMessageA(window, WM_SHOWWINDOW, now ? TRUE : FALSE, 0);
    if (Find(window) != nullptr) ui::CurrentBackend().ShowChanged(window, now);
    return was ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    const WindowObject* w = Find(window);
    return w != nullptr && w->visible ? TRUE : FALSE;
}

// A move that keeps the size sends no WM_SIZE. The repaint flag is ignored.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL /*repaint*/) {
    WindowObject* w = FindOrFail(window);
    if (w == nullptr) return FALSE;
    const bool resized = width != w->width || height != w->height;
    w->x = x, w->y = y, w->width = width, w->height = height;
    ui::detail::UpdateClientSize(*w);
    ui::CurrentBackend().GeometryChanged(window, x, y, width, height);
    if (resized) SendSize(*w);
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    const WindowObject* w = FindOrFail(window);
    if (w == nullptr || rect == nullptr) return FALSE;
    *rect = {0, 0, w->clientWidth, w->clientHeight};
    return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    const WindowObject* w = FindOrFail(window);
    if (w == nullptr || rect == nullptr) return FALSE;
    *rect = {w->x, w->y, w->x + w->width, w->y + w->height};
    return TRUE;
}

// A null window clears the focus. A stale handle returns null with ERROR_INVALID_WINDOW_HANDLE and
// leaves the focus as it was. Otherwise the call returns the previous focus.
HWND SetFocus(HWND window) {
    ui::detail::WindowTable& table = ui::detail::Table();
    if (window != nullptr && FindOrFail(window) == nullptr) return nullptr;
    const HWND previous = table.focus;
    if (previous == window) return previous;
    table.focus = window;
    if (previous != nullptr)
        SendMessageA(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    // The window losing the focus may have moved it on; then that move stands.
    if (table.focus != window) return previous;
    ui::CurrentBackend().FocusChanged(window);
    if (window != nullptr) SendMessageA(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return previous;
}

HWND GetFocus() {
    return ui::detail::Table().focus;
}

BOOL SetWindowTextA(HWND window, const char* text) {
    if (FindOrFail(window) == nullptr) return FALSE;
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0 ? TRUE : FALSE;
}

BOOL SetWindowTextW(HWND window, const char16_t* text) {
    if (FindOrFail(window) == nullptr) return FALSE;
    std::string narrow;
    if (text != nullptr) {
        // Reading text[i + 1] stays inside the string: a high surrogate at the end is followed by
        // the terminator, which fails the low-surrogate test. Each code unit is converted on its
        // own, and the second half of a pair is skipped.
        for (size_t i = 0; text[i] != 0; ++i) {
            // A surrogate pair is one character outside the page: one '?'.
            const bool pair = text[i] >= 0xD800 && text[i] <= 0xDBFF && text[i + 1] >= 0xDC00 &&
                              text[i + 1] <= 0xDFFF;
            narrow += static_cast<char>(Cp1252FromWide(text[i]));
            if (pair) ++i;
        }
    }
    auto& pending = ui::detail::wideInFlight;
    const auto saved = pending;
    // The pointer recorded here is the same one sent in lParam; DefWindowProcA uses the 16-bit
    // original only when the two match.
    pending = {window, narrow.c_str(), text != nullptr ? text : u""};
    const LRESULT done =
        SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(narrow.c_str()));
    pending = saved;
    return done != 0 ? TRUE : FALSE;
}

// The text comes through WM_GETTEXT, so a window procedure can answer it; GetWindowTextW below
// reads the stored 16-bit text directly and bypasses the procedure.
int GetWindowTextA(HWND window, char* buffer, int maxCount) {
    if (FindOrFail(window) == nullptr) return 0;
    if (buffer == nullptr || maxCount <= 0) return 0;
    return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                         reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextW(HWND window, char16_t* buffer, int maxCount) {
    const WindowObject* w = FindOrFail(window);
    if (w == nullptr || buffer == nullptr || maxCount <= 0) return 0;
    // Copies at most maxCount - 1 code units and always ends the buffer with 0.
    const size_t count = std::min(w->wideText.size(), static_cast<size_t>(maxCount - 1));
    std::copy_n(w->wideText.data(), count, buffer);
    buffer[count] = 0;
    return static_cast<int>(count);
}

int GetWindowTextLengthA(HWND window) {
    if (FindOrFail(window) == nullptr) return 0;
    return static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
}

}  // namespace win
