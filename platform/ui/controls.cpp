// The control classes: what each answers and which notifications it sends its parent.
#include "platform/ui/controls.hpp"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/kernel/error.hpp"
#include "platform/ui/messages.hpp"
#include "platform/ui/window.hpp"
#include "platform/ui/window_object.hpp"

namespace win {

namespace ui::detail {

namespace {

// No real list needs more room than this up front; a larger request is a bogus count.
constexpr size_t kMostItemsReserved = size_t{1} << 20;

// Returns the entry's length without its terminating null. With a buffer it copies the entry and
// that null, so the buffer needs size()+1 bytes, and LB_GETTEXTLEN passes null to get the length
// alone. An index at or past the count gives LB_ERR; since WPARAM is unsigned, this includes a -1
// sent by the program.
LRESULT CopyItem(const ListState& list, WPARAM index, char* buffer) {
    if (index >= list.items.size()) return LB_ERR;
    const std::string& item = list.items[index];
    if (buffer != nullptr) std::memcpy(buffer, item.c_str(), item.size() + 1);
    return static_cast<LRESULT>(item.size());
}

// Changes the selection without telling the parent. Program requests such as LB_SETCURSEL use only
// this; choices made by the user go through UserSelect, which also notifies.
void Select(WindowObject& list, int index) {
    list.list.selection = index;
    CurrentBackend().ListSelectionChanged(list.handle, index);
}

// A choice the user made: the selection moves and, with LBS_NOTIFY, the parent hears of it.
void UserSelect(HWND handle, int index, bool doubleClick) {
    // An index outside the entries is dropped whole: no selection change and no notification. With
    // 3 entries, index 3 does nothing.
    WindowObject* list = Find(handle);
    if (list == nullptr || index < 0 || static_cast<size_t>(index) >= list->list.items.size()) {
        return;
    }
    Select(*list, index);
    if ((list->style & LBS_NOTIFY) == 0) return;
    Notify(*list, LBN_SELCHANGE);
    // The parent's answer to LBN_SELCHANGE may destroy the list, so it is looked up again; if it
    // is gone, LBN_DBLCLK is skipped.
    list = Find(handle);
    if (doubleClick && list != nullptr) Notify(*list, LBN_DBLCLK);
}

LRESULT ListBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = Find(window);
    if (w == nullptr) return 0;
    ListState& list = w->list;
    switch (message) {
        case LB_ADDSTRING: {
            const char* text = reinterpret_cast<const char*>(lParam);
            // A null text is stored as an empty entry. Entries are always appended, so the
            // returned index is the old count: with 2 entries, the new one is 2.
            list.items.emplace_back(text != nullptr ? text : "");
            const int index = static_cast<int>(list.items.size() - 1);
            CurrentBackend().ListItemAdded(window, index, WideFromAnsi(list.items.back()));
            return index;
        }
        case LB_RESETCONTENT:
            list.items.clear();
            list.selection = -1;
            CurrentBackend().ListCleared(window);
            return 0;
        case LB_INITSTORAGE:
            // Growth is clamped at 2^20 beyond the current count. The reply is the capacity, which
            // may exceed the count: with 3 entries and wParam 5, it is at least 8.
            list.items.reserve(list.items.size() + std::min(size_t{wParam}, kMostItemsReserved));
            return static_cast<LRESULT>(list.items.capacity());
        case LB_SETCURSEL: {
            // With 3 entries, wParam 1 selects 1 and returns 1. wParam 5 clears the selection to
            // -1 and still returns LB_ERR.
            const bool inRange = wParam < list.items.size();
            Select(*w, inRange ? static_cast<int>(wParam) : -1);
            return inRange ? static_cast<LRESULT>(wParam) : LB_ERR;
        }
        case LB_GETCURSEL:
            return list.selection;
        case LB_GETCOUNT:
            return static_cast<LRESULT>(list.items.size());
        case LB_GETTEXT:
            return CopyItem(list, wParam, reinterpret_cast<char*>(lParam));
        case LB_GETTEXTLEN:
            return CopyItem(list, wParam, nullptr);
        case WM_SETFOCUS:
            Notify(*w, LBN_SETFOCUS);
            return 0;
        case WM_KILLFOCUS:
            Notify(*w, LBN_KILLFOCUS);
            return 0;
        case WM_LBUTTONDOWN:
            SetFocus(window);
            return 0;
        // The focus moves first, so LBN_SETFOCUS reaches the parent before LBN_SELCHANGE. A
        // nonzero lParam marks a double click.
        case kInputChooseItem:
            SetFocus(window);
            UserSelect(window, static_cast<int>(wParam), lParam != 0);
            return 0;
        case kInputCancelSelection:
            Select(*w, -1);
            if (w->style & LBS_NOTIFY) Notify(*w, LBN_SELCANCEL);
            return 0;
        case WM_KEYDOWN: {
            // last is -1 for an empty list, and then no key selects anything. With nothing
            // selected (at -1), both VK_UP and VK_DOWN give 0, the first entry. At a bound the
            // move stays put: VK_UP on entry 0 selects 0 again and, with LBS_NOTIFY, sends
            // LBN_SELCHANGE again.
            const int last = static_cast<int>(list.items.size()) - 1;
            const int at = list.selection;
            int to;
            switch (wParam) {
                case VK_UP:
                    to = std::max(0, at - 1);
                    break;
                case VK_DOWN:
                    to = std::min(last, at + 1);
                    break;
                case VK_PRIOR:
                case VK_HOME:
                    to = 0;
                    break;
                case VK_NEXT:
                case VK_END:
                    to = last;
                    break;
                default:
                    return DefWindowProcA(window, message, wParam, lParam);
            }
            if (last >= 0) UserSelect(window, to, false);
            return 0;
        }
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = Find(window);
    if (w == nullptr) return 0;
    switch (message) {
        case WM_LBUTTONDOWN:
            SetFocus(window);
            return 0;
        // The click is reported on button up, so BM_CLICK sends down first and the focus reaches
        // the button before BN_CLICKED.
        case WM_LBUTTONUP:
            Notify(*w, BN_CLICKED);
            return 0;
        case BM_CLICK:
            SendMessageA(window, WM_LBUTTONDOWN, 0, 0);
            SendMessageA(window, WM_LBUTTONUP, 0, 0);
            return 0;
        case WM_KEYUP:
            // Only the release of the space key clicks; its press goes nowhere else.
            if (wParam == VK_SPACE) Notify(*w, BN_CLICKED);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

// The keys that move a text pane's text, and how far.
std::optional<ui::ScrollStep> ScrollStepOf(WPARAM key) {
    switch (key) {
        case VK_UP: return ui::ScrollStep::kLineUp;
        case VK_DOWN: return ui::ScrollStep::kLineDown;
        case VK_PRIOR: return ui::ScrollStep::kPageUp;
        case VK_NEXT: return ui::ScrollStep::kPageDown;
        case VK_HOME: return ui::ScrollStep::kTop;
        case VK_END: return ui::ScrollStep::kBottom;
        case VK_LEFT: return ui::ScrollStep::kLeft;
        case VK_RIGHT: return ui::ScrollStep::kRight;
        default: return std::nullopt;
    }
}

// Shows a text; a click gives it the focus, and the arrow and page keys move the text. Typing into
// it is not built: the pane is a view.
LRESULT RichEditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // This procedure keeps no state of its own. Keys with no scroll step, and every other message,
    // fall through to DefWindowProcA.
    if (message == WM_LBUTTONDOWN) {
        SetFocus(window);
        return 0;
    }
    if (message == WM_KEYDOWN) {
        if (const auto step = ScrollStepOf(wParam)) {
            CurrentBackend().ViewScrolled(window, *step);
            return 0;
        }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

int richEditModule;  // its address is the library's module handle

}  // namespace

// Only the first call registers; later ones return at once, so each class is added once.
void RegisterControlClasses() {
    static bool done = false;
    if (done) return;
    done = true;
    AddSystemClass("listbox", ListBoxProc, WindowKind::kListBox);
    AddSystemClass("button", ButtonProc, WindowKind::kButton);
    AddSystemClass("static", StaticProc, WindowKind::kStatic);
}

}  // namespace ui::detail

HMODULE LoadLibraryA(const char* name) {
    // The comparison ignores case but takes the bare name only: "richedit20.DLL"-style case
    // changes match, while a path ending in RichEd20.dll does not.
    if (name == nullptr || strcasecmp(name, "RichEd20.dll") != 0) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // "RichEdit20A" becomes known only here, so windows of that class can be made only after a
    // successful LoadLibraryA. Each successful call adds the class again.
    ui::detail::AddSystemClass("RichEdit20A", ui::detail::RichEditProc, ui::WindowKind::kRichEdit);
    return &ui::detail::richEditModule;
}

}  // namespace win
