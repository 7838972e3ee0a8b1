// WndProc: the main window's menu, accelerators, controls and layout, and what its commands do.
#include "app/window_proc.hpp"

#include "app/file_actions.hpp"
#include "app/globals.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/messages.hpp"
#include "platform/ui/resources.hpp"
#include "platform/ui/window.hpp"

namespace nettlepane {

// Shown by the Say Hi button's box; lines end in CR LF, and a blank line separates the paragraphs.
const char kAcknowledgements[] =
    "Nettlepane and its runtime library Corvalite are built with:\r\n"
    "\r\n"
    "Qt 6 Widgets, which draws the window,\r\n"
    "the GCC C++ standard library and the GNU C Library,\r\n"
    "GoogleTest, which tests them, and Google Benchmark, which measures them,\r\n"
    "and GCC, Clang, libFuzzer, CMake and Ninja, as Debian packages them.\r\n"
    "\r\n"
    "Thank you to everyone who makes and keeps them.";
const char kAcknowledgementsCaption[] = "With thanks to the libraries we build on";

namespace {

using namespace win;

// A child window receives its control identifier through CreateWindowExA's menu parameter, so the
// id travels there as a handle.
HMENU MenuHandle(int id) {
    return reinterpret_cast<HMENU>(static_cast<uintptr_t>(id));
}

// Controls start with zero size; Layout gives them their places on each WM_SIZE.
HWND CreateControl(DWORD exStyle, const char* className, const char* text, DWORD style, HWND parent,
                   int id) {
    return CreateWindowExA(exStyle, className, text, style, 0, 0, 0, 0, parent, MenuHandle(id),
                           hInstance, nullptr);
}

void SetFont(HWND control, HGDIOBJ font) {
    // TRUE asks the control to redraw itself in the new font straight away.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Create(HWND window) {
    // Ctrl+S sends the Save command, and Esc sends kCloseCommand, which Command turns into
    // WM_CLOSE; the count passed at 391 must match this array's two entries.
    static const ACCEL kAccelerators[] = {
        {FVIRTKEY | FCONTROL, 'S', kSaveCommand},
        {FVIRTKEY, VK_ESCAPE, kCloseCommand},
    };
    hAccel = CreateAcceleratorTableA(kAccelerators, 2);

    hMenuBar = CreateMenu();
    hFileMenu = CreateMenu();
    hEditMenu = CreateMenu();
    // For MF_POPUP the submenu's handle takes the place of a command id.
    AppendMenuA(hMenuBar, MF_POPUP, reinterpret_cast<uintptr_t>(hFileMenu), "&File");
    AppendMenuA(hFileMenu, MF_STRING, kNewCommand, "&New\tCtrl+N");
    AppendMenuA(hFileMenu, MF_STRING, kSaveCommand, "&Save\tCtrl+S");
    AppendMenuA(hMenuBar, MF_POPUP, reinterpret_cast<uintptr_t>(hEditMenu), "&Edit");
    AppendMenuA(hEditMenu, MF_STRING, kCopyCommand, "&Copy\tCtrl+C");
    SetMenu(window, hMenuBar);

    hFont = GetStockObject(ANSI_VAR_FONT);
    hList = CreateControl(WS_EX_CLIENTEDGE, "listbox", nullptr,
                          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                              LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
                          window, kListId);
    // The list alone uses the fixed-width stock font; the buttons and the static pane use hFont.
    SetFont(hList, GetStockObject(ANSI_FIXED_FONT));
    hPushMe = CreateControl(0, "button", "PushMe", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, window,
                            kPushMeId);
    SetFont(hPushMe, hFont);
    hSayHi = CreateControl(0, "button", "Say Hi", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, window,
                           kSayHiId);
    SetFont(hSayHi, hFont);
    hStatic = CreateControl(0, "static", "Welcome to\r\nNettlepane", WS_CHILD | WS_VISIBLE, window,
                            kStaticId);
    SetFont(hStatic, hFont);

    // The first listing, before the window is shown and before the rich-edit pane exists.
    FillFileList();
    SetFocus(hPushMe);

    // The RichEdit20A class exists only once this library is loaded, so the load must come before
    // the control is created.
    LoadLibraryA("RichEd20.dll");
    hRich = CreateControl(WS_EX_CLIENTEDGE, "RichEdit20A", nullptr,
                          WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_VSCROLL | ES_MULTILINE,
                          window, kRichId);
}

// command is the low word of wParam: a menu or accelerator command, or the id of the control that
// sent it. Because the notification code in the high word is dropped, every notification from the
// list, not only a change of selection, calls ShowSelectedFile.
void Command(HWND window, WORD command) {
    switch (command) {
        case kNewCommand:
            SendMessageA(hStatic, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("You clicked New"));
            break;
        case kSaveCommand:
            SendMessageA(
                hStatic, WM_SETTEXT, 0,
                reinterpret_cast<LPARAM>("You either clicked Save, or you pressed Control S"));
            break;
        case kCopyCommand:
            SendMessageA(hStatic, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("You clicked Copy"));
            break;
        case kPushMeId:
            FillFileList();
            break;
        case kSayHiId:
            MessageBoxA(nullptr, kAcknowledgements, kAcknowledgementsCaption, MB_OK);
            break;
        case kListId:
            ShowSelectedFile();
            break;
        case kCloseCommand:
            // DefWindowProcA answers WM_CLOSE by destroying the window, and WM_DESTROY then posts
            // the quit that ends WinMain's loop.
            SendMessageA(window, WM_CLOSE, 0, 0);
            break;
        default:
            break;
    }
}

// The list on the left, the rich-edit pane beside it, and a column of 64 pixels on the right
// for the buttons and the static pane. Sizes go to MoveWindow as computed, negative ones too.
void Layout(HWND window) {
    // Every control is moved here, so Create must already have set all of their handles.
    RECT client;
    GetClientRect(window, &client);
    const int w = client.right;
    const int h = client.bottom;
    const int richWidth = w - 272;
    // The column starts 5 pixels past the list and the rich pane; for w = 900, richWidth is 628
    // and columnX is 833.
    const int columnX = richWidth + 200 + 5;
    // This equals w - (w - 272 + 205) - 3, which is 64 for any width; with w = 900 it is 900 - 833
    // - 3 = 64.
    const int columnWidth = w - columnX - 3;
    // The list and the rich pane keep a 3-pixel margin at the top and bottom, hence h - 6.
    MoveWindow(hList, 3, 3, 200, h - 6, TRUE);
    MoveWindow(hRich, 203, 3, richWidth, h - 6, TRUE);
    MoveWindow(hPushMe, columnX, 4, columnWidth, 24, TRUE);
    MoveWindow(hSayHi, columnX, 32, columnWidth, 24, TRUE);
    // The static pane fills the column below the two 24-pixel buttons and stops 4 pixels above the
    // bottom edge.
    MoveWindow(hStatic, columnX, 59, columnWidth, h - 63, TRUE);
}

}  // namespace

// WM_CREATE arrives while WinMain's CreateWindowExA is still running, so the controls and handles
// exist before the window is shown.
LRESULT WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        case WM_CREATE:
            Create(window);
            return 0;
        case WM_COMMAND:
            Command(window, LOWORD(wParam));
            return 0;
        case WM_SIZE:
            Layout(window);
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace nettlepane
