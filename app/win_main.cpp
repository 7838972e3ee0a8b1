// The entry routine and WinMain.
#include "app/win_main.hpp"

#include "app/globals.hpp"
#include "app/window_proc.hpp"
#include "platform/kernel/process.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/messages.hpp"
#include "platform/ui/resources.hpp"
#include "platform/ui/window.hpp"

namespace nettlepane {

namespace {

// Reports the failure in an error box that has no owner, since no window exists yet, and returns 1
// so that the process ends with that code.
int CannotStart(const char* why) {
    win::MessageBoxA(nullptr, why, "Nettlepane", win::MB_OK | win::MB_ICONERROR);
    return 1;
}

}  // namespace

void Entry() {
    hInstance = win::GetModuleHandleA(nullptr);
    // The cast only fits WinMain's parameter type; WinMain ignores the command line.
    char* commandLine = const_cast<char*>(win::GetCommandLineA());
    // Entry never returns: the process ends here with WinMain's result, which is the WM_QUIT code
    // or 1 when startup fails.
    win::ExitProcess(
        static_cast<win::UINT>(WinMain(hInstance, nullptr, commandLine, win::SW_SHOWDEFAULT)));
}

int WinMain(win::HINSTANCE instance, win::HINSTANCE, char*, int) {
    win::WNDCLASSEXA windowClass{};
    win::MSG message{};
    // RegisterClassExA reads cbSize to know the structure's layout.
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = win::CS_HREDRAW | win::CS_VREDRAW;
    windowClass.lpfnWndProc = WndProc;
    windowClass.hInstance = instance;
    // The large and small icons share one handle, loaded from the resource that icon.cpp adds
    // under kProgramIcon.
    windowClass.hIcon = win::LoadIconA(instance, win::MAKEINTRESOURCEA(kProgramIcon));
    windowClass.hIconSm = windowClass.hIcon;
    windowClass.hCursor = win::LoadCursorA(nullptr, win::MAKEINTRESOURCEA(win::IDC_ARROW));
    // A system colour index plus one stands in for a brush, so the background follows the
    // button-face colour.
    windowClass.hbrBackground =
        reinterpret_cast<win::HBRUSH>(static_cast<uintptr_t>(win::COLOR_BTNFACE + 1));
    windowClass.lpszClassName = "MyClass";
    if (win::RegisterClassExA(&windowClass) == 0) {
        return CannotStart("Nettlepane could not register its window class.");
    }

    const win::HWND main = win::CreateWindowExA(win::WS_EX_CLIENTEDGE, "MyClass", "Nettlepane",
                                                win::WS_OVERLAPPEDWINDOW | win::WS_CLIPCHILDREN, 50,
                                                50, 900, 700, nullptr, nullptr, instance, nullptr);
    if (main == nullptr) return CannotStart("Nettlepane could not create its main window.");
    win::ShowWindow(main, win::SW_SHOWNORMAL);

    // GetMessageA returns zero on WM_QUIT, which WndProc posts with PostQuitMessage(0) on
    // WM_DESTROY; that ends the loop.
    while (win::GetMessageA(&message, nullptr, 0, 0)) {
        // The main window takes the accelerators whichever child has the focus.
        if (win::TranslateAcceleratorA(main, hAccel, &message)) continue;
        win::TranslateMessage(&message);
        win::DispatchMessageA(&message);
    }
    // WM_QUIT carries the code given to PostQuitMessage in its wParam.
    return static_cast<int>(message.wParam);
}

}  // namespace nettlepane
