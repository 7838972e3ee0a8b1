// platform/ui/backend.hpp: the narrow interface between the UI layer and what draws it.
//
// How a backend is driven:
// - The layer owns the windows, the classes, the queue and what every message means. A backend
//   only mirrors: it is told of each change below, in the order the program makes them, and shows
//   it. It never calls a window procedure and never changes a window behind the layer's back.
// - Input goes the other way, and only through the input calls at the end of this header. They
//   post messages into our queue and call no window procedure, so they are safe from anywhere on
//   the loop's thread. The layer calls WaitForInput whenever GetMessageA, or a message box's own
//   loop, finds the queue empty: block until the user does something, turn it into input calls,
//   return kMore. Return kEnded when no input will ever come again (a script ran out, the display
//   went away): GetMessageA then returns 0 with WM_QUIT and wParam kInputEndedExitCode, and an
//   open message box ends with its default answer. Once it has said kEnded a backend says it
//   again, at once, each time it is asked.
// - Every key goes to PressKey, never to a toolkit widget, so that the message loop's
//   TranslateAcceleratorA sees it first; the focused control answers it when it is dispatched.
//   Likewise a click on a list entry goes to ChooseListItem: the list's selection is the layer's.
// - Message boxes have no owner and leave every other window usable. OpenMessageBox shows one and
//   returns at once; the answer comes back through AnswerMessageBox, from inside WaitForInput or
//   straight from OpenMessageBox for a backend that answers at once. Boxes nest: a second may
//   open while the first waits. CloseMessageBox takes away a box the layer ended without an answer.
// - Geometry is as the program gives it: a child's relative to its parent's client area, a
//   top-level window's on the screen. Widths and heights may be negative (nothing shows). A
//   top-level window's client size is the layer's estimate from its frame (kFrame* below) until
//   the backend reports the real one with ResizeClient.
// - Texts come as 16-bit text, converted from the program's 8-bit code page. A window's text
//   stays where TextChanged shows it until the next TextChanged for that window or its
//   WindowDestroyed, so a backend may show a large text without copying it.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/ui/types.hpp"

namespace win::ui {

// What kind of window the layer made, so a backend knows what to draw for it.
enum class WindowKind { kTopLevel, kButton, kListBox, kStatic, kRichEdit, kOtherChild };

struct WindowFacts {
    WindowKind kind;
    HWND parent;  // null for a top-level window
    int id;       // the control identifier; 0 for a top-level window
    DWORD style;
    DWORD exStyle;
    const char* className;
    HICON icon;  // the class's icons (top-level windows); null when it has none
    HICON smallIcon;
};

struct FontFacts {
    bool fixedPitch;
    int height;  // character cell height in pixels
    int weight;  // 400 regular, 700 bold
};

struct MenuItem {
    UINT flags;        // MF_POPUP, MF_SEPARATOR, MF_GRAYED, ...
    WORD command;      // 0 for a pop-up
    HMENU popup;       // the sub-menu of an MF_POPUP item
    std::string text;  // 8-bit, "&" before the access key, "\t" before the shortcut's label
};

// A 32x32 picture of 16 colours: one palette index per pixel, row by row from the top, and a
// mask that says which pixels are transparent.
struct IconImage {
    static constexpr int kSize = 32;
    uint32_t palette[16];  // 0xRRGGBB
    uint8_t pixels[kSize * kSize];
    bool transparent[kSize * kSize];
};

using MessageBoxId = uint32_t;

struct MessageBoxFacts {
    HWND owner;
    const char* text;     // 8-bit
    const char* caption;  // 8-bit, never null ("Error" stands for none)
    UINT type;            // MB_OK, MB_YESNOCANCEL, ... with icon and default-button bits
};

enum class Input { kMore, kEnded };

// How far a keyboard user asks a text pane to move its text: a line or a page up or down, to the
// first or the last line, or a column left or right.
enum class ScrollStep { kLineUp, kLineDown, kPageUp, kPageDown, kTop, kBottom, kLeft, kRight };

// The exit code WM_QUIT carries when the backend has ended the input.
constexpr int kInputEndedExitCode = 124;

// The frame the layer allows for a top-level window until the backend reports its client size.
constexpr int kFrameBorder = 8;      // each side, with WS_THICKFRAME
constexpr int kFrameCaption = 23;    // with WS_CAPTION
constexpr int kFrameMenuBar = 20;    // with a menu
constexpr int kFrameClientEdge = 2;  // each side, with WS_EX_CLIENTEDGE

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    // Windows. Created comes after the window answered WM_CREATE, with its text, geometry and
    // show state following as their own calls; Destroyed comes for children before parents.
    virtual void WindowCreated(HWND /*window*/, const WindowFacts& /*facts*/) {}
    virtual void WindowDestroyed(HWND /*window*/) {}
    virtual void GeometryChanged(HWND /*window*/, int /*x*/, int /*y*/, int /*width*/,
                                 int /*height*/) {}
    virtual void TextChanged(HWND /*window*/, std::u16string_view /*text*/) {}
    virtual void ShowChanged(HWND /*window*/, bool /*visible*/) {}
    virtual void FontChanged(HWND /*window*/, const FontFacts& /*font*/) {}
    virtual void MenuChanged(HWND /*window*/, HMENU /*bar*/) {}  // read it with MenuItemsOf
    virtual void FocusChanged(HWND /*focused*/) {}               // null: no window has it
    // A list box's entries and selection; with redraw off a backend may hold back its drawing.
    virtual void ListCleared(HWND /*list*/) {}
    virtual void ListItemAdded(HWND /*list*/, int /*index*/, std::u16string_view /*text*/) {}
    virtual void ListSelectionChanged(HWND /*list*/, int /*index*/) {}  // -1: none
    virtual void RedrawChanged(HWND /*window*/, bool /*redraw*/) {}
    // A rich-edit pane's text moved by a key; how far a page or the last line is, only the
    // backend that lays the text out knows.
    virtual void ViewScrolled(HWND /*view*/, ScrollStep /*step*/) {}

    // Message boxes, see above. The default shows the box through ShowMessageBox and answers at
    // once, which is all a backend without a loop of its own needs.
    virtual void OpenMessageBox(MessageBoxId box, const MessageBoxFacts& facts);
    virtual int ShowMessageBox(HWND owner, const char* text, const char* caption, UINT type);
    virtual void CloseMessageBox(MessageBoxId /*box*/) {}

    // Waits for the user; see above. The default has no user and ends the input at once.
    virtual Input WaitForInput() { return Input::kEnded; }
};

// The backend in use; the console one (caption and text to stderr, the default answer, no
// input) until another is installed.
DisplayBackend& CurrentBackend();
void SetBackend(DisplayBackend* backend);  // null restores the console backend

// What a backend reads of the layer's objects.
std::span<const MenuItem> MenuItemsOf(HMENU menu);  // empty for an unknown menu
const IconImage* IconImageOf(HICON icon);           // null for an icon without a picture
std::u16string WideFromAnsi(std::string_view text);

// Input, posted into the queue; each returns false (and posts nothing) for a window that is
// gone or of the wrong kind.
enum KeyModifier : unsigned { kNoModifier = 0, kShift = 1, kControl = 2, kAlt = 4 };
bool Click(HWND window);                    // a button clicks; any other control takes the focus
bool ChooseListItem(HWND list, int index);  // a click on an entry
bool DoubleClickListItem(HWND list, int index);  // a click then a double click on it
bool CancelListSelection(HWND list);
bool MoveFocus(HWND window);
// Key down and up, with the modifiers held around them, for the window that has the focus when
// the loop takes them (the active top-level window when none has it), as typing ahead works.
void PressKey(WORD virtualKey, unsigned modifiers = kNoModifier);
bool ResizeClient(HWND window, int width, int height);
bool PickMenuItem(HWND window, WORD command);
bool PressCloseBox(HWND window);
// Answers an open box; false for a box that is not open.
bool AnswerMessageBox(MessageBoxId box, int answer);

}  // namespace win::ui
