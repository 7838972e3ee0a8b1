/*
 * Tests the headless window layer: creation messages and display registration, error codes from
 * failed class registration and window creation, handles that outlive their window, the order of
 * close and focus messages, geometry, and text in the 8-bit page and 16 bits. Each test installs a
 * headless display before it makes any window. Each test builds its main window with
 * MakeLoggedWindow, whose messages the tests read back from MessageLog to check their order,
 * target and arguments. MessageLog().clear() is called before a step so that only the messages of
 * that step are compared.
 */
#include "platform/ui/window.hpp"

#include <gtest/gtest.h>

#include "platform/kernel/error.hpp"
#include "platform/ui/controls.hpp"
#include "platform/ui/headless/display.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/messages.hpp"
#include "platform/ui/seams.hpp"
#include "tests/support/message_log.hpp"

namespace {

using namespace win;
using testing_support::MakeLoggedWindow;
using testing_support::MessageLog;
using testing_support::WParamsOf;

// The control id travels in the HMENU argument, which is how GetDlgItem and GetDlgCtrlID find the
// window later. With the default WS_CHILD style a parent is required, as the "a child without a
// parent" row shows.
HWND MakeChild(const char* className, HWND parent, int id, DWORD style = WS_CHILD) {
    return CreateWindowExA(0, className, "", style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
}

TEST(Window, CreationSendsCreateThenSizeAndTellsTheDisplayFirst) {
    headless::Display& display = headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    ASSERT_NE(main, nullptr);
    // WM_CREATE must be logged first and WM_SIZE second; at least two entries are needed before
    // indexing them.
    ASSERT_GE(MessageLog().size(), 2u);
    EXPECT_EQ(MessageLog()[0].message, WM_CREATE);
    EXPECT_EQ(MessageLog()[1].message, WM_SIZE);
    // The frame: 8 on each side, a 23-pixel caption.
    EXPECT_EQ(MessageLog()[1].lParam, MAKELPARAM(900 - 16, 700 - 16 - 23));
    // The display must already hold state for the new window when creation returns, and the state
    // must mark it as top-level.
    ASSERT_NE(display.State(main), nullptr);
    EXPECT_EQ(display.State(main)->kind, ui::WindowKind::kTopLevel);
    EXPECT_EQ(display.Text(0), "logged");

    const HWND list = MakeChild("LISTBOX", main, 2000);  // class names in any case
    EXPECT_EQ(GetDlgItem(main, 2000), list);
    EXPECT_EQ(GetDlgCtrlID(list), 2000);
    EXPECT_EQ(GetParent(list), main);
    // The display also finds the control by its id, here 2000.
    EXPECT_EQ(display.Control(2000), list);
    // The upper-case "LISTBOX" resolves to the list box kind, like the lower-case class names used
    // elsewhere.
    EXPECT_EQ(display.State(list)->kind, ui::WindowKind::kListBox);
}

// Returning -1 for WM_CREATE makes the creation fail. Every other message goes to the default
// handling.
LRESULT RefusingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) return -1;
    return DefWindowProcA(window, message, wParam, lParam);
}

// Each row makes one attempt that must fail, and it must leave the row's error code behind.
TEST(Window, FailuresSayWhy) {
    headless::InstallDisplay();
    WNDCLASSEXA refusing{};
    refusing.cbSize = sizeof refusing;
    refusing.lpfnWndProc = RefusingProc;
    refusing.lpszClassName = "Refusing";
    // "Refusing" is registered here, so the first row can try the same name again in upper case.
    ASSERT_NE(RegisterClassExA(&refusing), 0);
    const HWND main = MakeLoggedWindow();
    // The destroyed child is kept as a stale handle for the "a parent that is gone" row.
    HWND gone = MakeChild("static", main, 1);
    DestroyWindow(gone);

    const struct {
        const char* label;
        bool (*attempt)(HWND main, HWND gone);
        DWORD error;
    } rows[] = {
        {"a class taken, in another case",
         [](HWND, HWND) {
             WNDCLASSEXA c{};
             c.cbSize = sizeof c;
             c.lpfnWndProc = RefusingProc;
             c.lpszClassName = "REFUSING";
             return RegisterClassExA(&c) != 0;
         },
         ERROR_CLASS_ALREADY_EXISTS},
        {"a record of the wrong size",
         [](HWND, HWND) {
             WNDCLASSEXA c{};
             // 40 is not the size of WNDCLASSEXA, so the record is rejected before its other
             // fields matter.
             c.cbSize = 40;
             c.lpfnWndProc = RefusingProc;
             c.lpszClassName = "Other";
             return RegisterClassExA(&c) != 0;
         },
         ERROR_INVALID_PARAMETER},
        {"an unknown class",
         [](HWND parent, HWND) { return MakeChild("nosuch", parent, 1) != nullptr; },
         ERROR_CANNOT_FIND_WND_CLASS},
        {"a child without a parent",
         [](HWND, HWND) { return MakeChild("static", nullptr, 1) != nullptr; },
         ERROR_TLW_WITH_WSCHILD},
        {"a parent that is gone",
         [](HWND, HWND stale) { return MakeChild("static", stale, 1) != nullptr; },
         ERROR_INVALID_WINDOW_HANDLE},
        {"a rich edit before its library",
         [](HWND parent, HWND) { return MakeChild("RichEdit20A", parent, 1) != nullptr; },
         ERROR_CANNOT_FIND_WND_CLASS},
        {"a library we do not have",
         [](HWND, HWND) { return LoadLibraryA("comctl32.dll") != nullptr; }, ERROR_MOD_NOT_FOUND},
        {"no room for another window",
         [](HWND parent, HWND) {
             // The seam makes only the next creation fail, with the code the system gives when
             // memory runs out.
             ui::seam::FailNextWindowCreation();
             return MakeChild("static", parent, 1) != nullptr;
         },
         ERROR_NOT_ENOUGH_MEMORY},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        // The code is cleared first, so a code left by an earlier row cannot satisfy this row's
        // check.
        SetLastError(0);
        EXPECT_FALSE(r.attempt(main, gone));
        EXPECT_EQ(GetLastError(), r.error);
    }

    // A procedure that refuses WM_CREATE leaves no window behind.
    EXPECT_EQ(
        CreateWindowExA(0, "Refusing", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    // Loading riched20 under a mixed-case name makes the rich edit class available. The class then
    // resolves under a lower-case name, though it failed in the row above.
    ASSERT_NE(LoadLibraryA("riched20.DLL"), nullptr);
    EXPECT_NE(MakeChild("richedit20a", main, 2), nullptr);
}

TEST(Window, AStaleHandleNeverReachesTheWindowThatTookItsSlot) {
    headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    const HWND first = MakeChild("static", main, 1);
    ASSERT_TRUE(DestroyWindow(first));
    // The freed slot is taken by the next window, so a handle made of the slot alone would
    // reach it.
    const HWND second = MakeChild("static", main, 2);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The two handles share their low 32 bits, the reused slot. They must differ above those bits,
    // so the handle carries more than the slot.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(second) & 0xFFFFFFFF,
              reinterpret_cast<uintptr_t>(first) & 0xFFFFFFFF);
    EXPECT_FALSE(IsWindow(first));
    SetLastError(0);
    // Calls through the stale handle fail with ERROR_INVALID_WINDOW_HANDLE instead of reaching the
    // new window in the same slot.
    EXPECT_FALSE(SetWindowTextA(first, "lost"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
    EXPECT_EQ(SendMessageA(first, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("lost")), 0);
    // The new window's text is still empty, so the WM_SETTEXT sent through the stale handle did
    // not reach it.
    EXPECT_EQ(GetWindowTextLengthA(second), 0);
    EXPECT_FALSE(DestroyWindow(first));
    EXPECT_TRUE(IsWindow(second));
}

TEST(Window, CloseDestroysParentThenChildrenAndTakesTheFocusAway) {
    headless::Display& display = headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    const HWND inner = CreateWindowExA(0, "LoggedClass", "", WS_CHILD, 0, 0, 5, 5, main,
                                       reinterpret_cast<HMENU>(7), nullptr, nullptr);
    // SetFocus returns the window that had focus before, and nothing had it yet.
    EXPECT_EQ(SetFocus(inner), nullptr);
    EXPECT_EQ(display.Focused(), inner);
    MessageLog().clear();
    EXPECT_EQ(SendMessageA(main, WM_CLOSE, 0, 0), 0);
    std::vector<std::pair<HWND, UINT>> seen;
    for (const auto& l : MessageLog()) seen.emplace_back(l.window, l.message);
    // WM_CLOSE reaches the procedure, which hands it to the default handling.
    const std::vector<std::pair<HWND, UINT>> want = {
        {main, WM_CLOSE}, {inner, WM_KILLFOCUS}, {main, WM_DESTROY}, {inner, WM_DESTROY}};
    EXPECT_EQ(seen, want);
    EXPECT_FALSE(IsWindow(main));
    EXPECT_FALSE(IsWindow(inner));
    EXPECT_EQ(GetFocus(), nullptr);
    // Destroyed windows are removed from the display's state, and the display keeps no focused
    // window.
    EXPECT_EQ(display.State(main), nullptr);
    EXPECT_EQ(display.Focused(), nullptr);
}

TEST(Window, FocusMovesWithKillThenSetFocus) {
    headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    const HWND a = CreateWindowExA(0, "LoggedClass", "", WS_CHILD, 0, 0, 5, 5, main, nullptr,
                                   nullptr, nullptr);
    const HWND b = CreateWindowExA(0, "LoggedClass", "", WS_CHILD, 0, 0, 5, 5, main, nullptr,
                                   nullptr, nullptr);
    SetFocus(a);
    MessageLog().clear();
    EXPECT_EQ(SetFocus(b), a);
    ASSERT_EQ(MessageLog().size(), 2u);
    EXPECT_EQ(MessageLog()[0].window, a);
    EXPECT_EQ(MessageLog()[0].message, WM_KILLFOCUS);
    // The wParam of WM_KILLFOCUS names the window that is taking the focus.
    EXPECT_EQ(MessageLog()[0].wParam, reinterpret_cast<WPARAM>(b));
    EXPECT_EQ(MessageLog()[1].window, b);
    EXPECT_EQ(MessageLog()[1].message, WM_SETFOCUS);
    MessageLog().clear();
    EXPECT_EQ(SetFocus(b), b);  // already there: nothing is sent
    EXPECT_TRUE(MessageLog().empty());
}

TEST(Window, GeometryIsKeptAsGivenNegativeSizesIncluded) {
    headless::Display& display = headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    const HWND pane = MakeChild("static", main, 3);
    MessageLog().clear();
    // A negative height is kept as given, not clamped.
    EXPECT_TRUE(MoveWindow(pane, 733, 59, 64, -13, TRUE));
    EXPECT_EQ(display.State(pane)->height, -13);
    EXPECT_EQ(display.State(pane)->x, 733);
    RECT r;
    ASSERT_TRUE(GetWindowRect(pane, &r));
    // The window rectangle adds the height to the top: 59 + (-13) = 46.
    EXPECT_EQ(r.bottom, 59 - 13);
    ASSERT_TRUE(GetClientRect(pane, &r));
    EXPECT_EQ(r.bottom, 0);  // a client area is never negative

    // A menu bar takes its room from the client area of a window that exists.
    ASSERT_TRUE(GetClientRect(main, &r));
    const LONG before = r.bottom;
    const HMENU bar = CreateMenu();
    ASSERT_TRUE(SetMenu(main, bar));
    ASSERT_TRUE(GetClientRect(main, &r));
    // The client height shrinks by exactly the menu bar's height from the frame constants.
    EXPECT_EQ(r.bottom, before - ui::kFrameMenuBar);
    // After the log was cleared, exactly one WM_SIZE is logged, so setting the menu resizes the
    // main window once.
    EXPECT_EQ(WParamsOf(WM_SIZE).size(), 1u);
    EXPECT_EQ(display.State(main)->menu, bar);
}

TEST(WindowText, EightAndSixteenBitFormsFollowEachOther) {
    headless::Display& display = headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    const HWND window = MakeChild("static", main, 4);
    // 0x80 is the euro sign and 0xE9 é in the 8-bit page.
    EXPECT_TRUE(SetWindowTextA(window, "caf\xE9 \x80"));
    EXPECT_EQ(display.State(window)->text, u"caf\u00E9 \u20AC");
    // The length counts characters of the 8-bit form: c, a, f, é, space and the euro sign make 6.
    EXPECT_EQ(GetWindowTextLengthA(window), 6);

    EXPECT_TRUE(SetWindowTextW(window, u"\u0160ta \u4E2D"));  // Š is in the page, 中 is not
    char buffer[4];
    // The 4-byte buffer holds 3 characters and the terminator, so the text is cut to "Šta" and the
    // call returns 3.
    EXPECT_EQ(GetWindowTextA(window, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "\x8Ata");
    char16_t wide[8];
    // The 8-slot buffer holds all 5 units and the terminator. 中, which the 8-bit page lacks, comes
    // back intact.
    EXPECT_EQ(GetWindowTextW(window, wide, 8), 5);
    EXPECT_EQ(std::u16string(wide), u"\u0160ta \u4E2D");
    // Reading the 8-bit form leaves the stored 16-bit text unchanged.
    EXPECT_EQ(display.State(window)->text, u"\u0160ta \u4E2D");
    EXPECT_TRUE(SetWindowTextW(window, u"a\U0001F600b"));
    char whole[8];
    GetWindowTextA(window, whole, sizeof whole);
    // The emoji is one character stored as a surrogate pair, and it becomes a single '?' in the
    // 8-bit form.
    EXPECT_STREQ(whole, "a?b");

    // A null text clears the window text instead of failing.
    EXPECT_TRUE(SetWindowTextA(window, nullptr));
    EXPECT_EQ(GetWindowTextLengthA(window), 0);
    SetLastError(0);
    // A null window handle fails with the invalid-handle code.
    EXPECT_FALSE(SetWindowTextW(nullptr, u"x"));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

}  // namespace
