// platform/ui/window_object.hpp: the layer's own record of a window and class. Not for callers
// of the layer: they hold handles only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/backend.hpp"
#include "platform/ui/types.hpp"

namespace win::ui::detail {

struct WindowClass {
    std::string name;
    WNDPROC proc;
    UINT style;
    HINSTANCE instance;
    HICON icon;
    HICON smallIcon;
    HCURSOR cursor;
    HBRUSH background;
    WindowKind kind;  // what a child of this class is drawn as
};

struct ListState {
    std::vector<std::string> items;
    int selection = -1;
};

struct WindowObject {
    HWND handle = nullptr;
    const WindowClass* windowClass = nullptr;
    WNDPROC proc = nullptr;
    HWND parent = nullptr;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    // Kept in both forms, so each of the A and W calls reads what the other wrote.
    std::string text;
    std::u16string wideText;
    int x = 0, y = 0, width = 0, height = 0;
    int clientWidth = 0, clientHeight = 0;
    HMENU menu = nullptr;
    HFONT font = nullptr;
    bool visible = false;
    bool redraw = true;
    bool created = false;     // WM_CREATE answered; the backend knows it
    bool destroying = false;  // DestroyWindow has begun
    ListState list;
};

// The live window of a handle; null for null, stale or made-up handles.
WindowObject* Find(HWND window);
// Takes a new window into the table and gives it its handle.
WindowObject& Adopt(std::unique_ptr<WindowObject> window);
// Drops a window from the table; its handle is stale from then on.
void Forget(HWND window);
// Every live window, in the order of creation.
std::vector<HWND> LiveWindows();

// The class of a name (case-insensitive), registered by the program or the layer.
const WindowClass* FindClass(const char* name);
// Registers one of the layer's control classes.
void AddSystemClass(const char* name, WNDPROC proc, WindowKind kind);

// Sets the text and tells the backend; the wide form is taken as given when there is one.
void StoreText(WindowObject& window, const char* text, const char16_t* wide = nullptr);
// Recomputes a top-level window's client size from its frame.
void UpdateClientSize(WindowObject& window);
// The top-level window shown last: keys go there when no window has the focus.
HWND ActiveWindow();
// True once after seam::FailNextWindowCreation.
bool FailingNextCreation();
// Sends a control's notification to its parent as WM_COMMAND.
void Notify(const WindowObject& control, WORD code);

// The layer's own messages, which carry the backend's input to the controls. Kept below
// WM_USER so a program's own messages never meet them.
constexpr UINT kInputChooseItem = 0x03E0;  // wParam: index, lParam: 1 for a double click
constexpr UINT kInputCancelSelection = 0x03E1;
constexpr UINT kInputFocus = 0x03E2;  // taken by DispatchMessageA itself

}  // namespace win::ui::detail
