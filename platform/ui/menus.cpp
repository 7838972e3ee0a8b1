// Menus and accelerator tables: objects that live as long as the process.
#include "platform/ui/menus.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/kernel/error.hpp"
#include "platform/ui/backend.hpp"
#include "platform/ui/messages.hpp"
#include "platform/ui/window.hpp"
#include "platform/ui/window_object.hpp"

namespace win {

namespace {

// A menu is its items in append order; no call here removes an item.
struct Menu {
    std::vector<ui::MenuItem> items;
};

struct AcceleratorTable {
    std::vector<ACCEL> entries;
};

// Never destroyed: handles stay good for the life of the process, as nothing frees them.
std::vector<std::unique_ptr<Menu>>& Menus() {
    // Each object sits behind its own unique_ptr, so its address, which is its handle, stays put
    // when the vector grows.
    static auto* menus = new std::vector<std::unique_ptr<Menu>>;
    return *menus;
}

std::vector<std::unique_ptr<AcceleratorTable>>& Tables() {
    static auto* tables = new std::vector<std::unique_ptr<AcceleratorTable>>;
    return *tables;
}

template <typename Handle, typename Object>
Object* Lookup(std::vector<std::unique_ptr<Object>>& all, Handle handle) {
    for (auto& held : all) {
        if (reinterpret_cast<Handle>(held.get()) == handle) return held.get();
    }
    return nullptr;
}

bool Held(int key) {
    // GetKeyState is negative only while its high bit is set, which is the key being down as the
    // taken messages left it.
    return GetKeyState(key) < 0;
}

// Each of Ctrl, Shift and Alt must be held exactly when the entry's flag for it is set. Example:
// an FCONTROL entry fails with Ctrl+Shift held, because Shift is down without FSHIFT.
bool ModifiersMatch(BYTE flags) {
    return Held(VK_CONTROL) == ((flags & FCONTROL) != 0) &&
           Held(VK_SHIFT) == ((flags & FSHIFT) != 0) && Held(VK_MENU) == ((flags & FALT) != 0);
}

}  // namespace

HMENU CreateMenu() {
    // Cannot fail; the handle is the new Menu's address.
    Menus().push_back(std::make_unique<Menu>());
    return reinterpret_cast<HMENU>(Menus().back().get());
}

BOOL AppendMenuA(HMENU menu, UINT flags, uintptr_t item, const char* text) {
    Menu* m = Lookup(Menus(), menu);
    if (m == nullptr) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    const bool popup = (flags & MF_POPUP) != 0;
    // A sub-menu must already exist. This is checked before anything is appended, so a failed call
    // leaves the menu unchanged.
    if (popup && Lookup(Menus(), reinterpret_cast<HMENU>(item)) == nullptr) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    // A command keeps only the low 16 bits of item. A sub-menu stores command 0 and keeps the
    // handle. Separators and null text get empty text.
    m->items.push_back({flags, popup ? WORD{0} : static_cast<WORD>(item),
                        popup ? reinterpret_cast<HMENU>(item) : nullptr,
                        (flags & MF_SEPARATOR) == 0 && text != nullptr ? text : ""});
    return TRUE;
}

BOOL SetMenu(HWND window, HMENU menu) {
    ui::detail::WindowObject* w = ui::detail::Find(window);
    // Only a top-level window can hold a menu bar. A null menu passes the check below and removes
    // the bar.
    if (w == nullptr || w->parent != nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (menu != nullptr && Lookup(Menus(), menu) == nullptr) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    w->menu = menu;
    // The client size is recomputed first, so the backend and the WM_SIZE below both see the size
    // that goes with the new bar.
    ui::detail::UpdateClientSize(*w);
    ui::CurrentBackend().MenuChanged(window, menu);
    // The bar takes its room from the client area, which the window hears of once it exists.
    if (w->created) {
        // Sent, not posted, so the procedure has seen the new size before SetMenu returns. Before
        // creation nothing is sent.
        SendMessageA(
            window, WM_SIZE, SIZE_RESTORED,
            MAKELPARAM(static_cast<WORD>(w->clientWidth), static_cast<WORD>(w->clientHeight)));
    }
    return TRUE;
}

HMENU GetMenu(HWND window) {
    const ui::detail::WindowObject* w = ui::detail::Find(window);
    // Null both for an unknown window and for a window with no bar.
    return w != nullptr ? w->menu : nullptr;
}

HACCEL CreateAcceleratorTableA(const ACCEL* entries, int count) {
    if (entries == nullptr || count <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // The records are copied, so the caller's array may be freed once this returns.
    Tables().push_back(std::make_unique<AcceleratorTable>(
        AcceleratorTable{std::vector<ACCEL>(entries, entries + count)}));
    return reinterpret_cast<HACCEL>(Tables().back().get());
}

int TranslateAcceleratorA(HWND window, HACCEL table, const MSG* message) {
    const AcceleratorTable* t = Lookup(Tables(), table);
    if (t == nullptr || message == nullptr) {
        SetLastError(ERROR_INVALID_ACCEL_HANDLE);
        return 0;
    }
    if (ui::detail::Find(window) == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const bool keyDown = message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN;
    const bool typed = message->message == WM_CHAR || message->message == WM_SYSCHAR;
    if (!keyDown && !typed) return 0;
    for (const ACCEL& entry : t->entries) {
        const bool virtualKey = (entry.fVirt & FVIRTKEY) != 0;
        // Virtual-key entries match only key downs and the other entries only typed characters;
        // either way, entry.key must equal wParam.
        if (virtualKey != keyDown || entry.key != message->wParam) continue;
        if (virtualKey && !ModifiersMatch(entry.fVirt)) continue;
        // A character entry matches only if its FALT flag agrees with whether the character came
        // as WM_SYSCHAR.
        if (!virtualKey && ((entry.fVirt & FALT) != 0) != (message->message == WM_SYSCHAR)) {
            continue;
        }
        // The first matching entry wins, and later entries are never tried.
        SendMessageA(window, WM_COMMAND, MAKEWPARAM(entry.cmd, 1), 0);
        return 1;
    }
    return 0;
}

namespace ui {

// The span points into the menu's item vector, so it stays usable only until the next AppendMenuA
// on that menu.
std::span<const MenuItem> MenuItemsOf(HMENU menu) {
    const Menu* m = Lookup(Menus(), menu);
    if (m == nullptr) return {};
    return m->items;
}

}  // namespace ui

}  // namespace win
