/*
 * Drives the window message system on the headless display: a scripted display feeds keys, clicks
 * and box answers into the queue, and RunLoop pumps it as the program does until GetMessageA
 * returns FALSE. A logged window records what reaches it in MessageLog, and WParamsOf pulls the
 * parameters of one message kind out of that log, so each test clears the log before pumping and
 * then compares parameter lists. The tests cover queue order and the quit message, accelerators
 * and character translation, list and button notifications, scrolling of a rich text pane, and
 * message boxes that run their own loop while the window keeps answering.
 */
#include "platform/ui/messages.hpp"

#include <gtest/gtest.h>

#include "platform/ui/controls.hpp"
#include "platform/ui/headless/display.hpp"
#include "platform/ui/menus.hpp"
#include "platform/ui/message_box.hpp"
#include "platform/ui/window.hpp"
#include "tests/support/message_log.hpp"

namespace {

using namespace win;
using testing_support::MakeLoggedWindow;
using testing_support::MessageLog;
using testing_support::WParamsOf;

// The identifier passed in the HMENU argument is what the control's notifications carry in LOWORD
// of WM_COMMAND.
HWND MakeChild(const char* className, HWND parent, int id, DWORD style) {
    return CreateWindowExA(0, className, "", WS_CHILD | style, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr, nullptr);
}

// The program's loop: accelerators first, then translation and dispatch. Returns GetMessageA's
// last message.
MSG RunLoop(HWND main, HACCEL accelerators) {
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0)) {
        // A key that matches an accelerator is turned into its command and is neither translated
        // nor dispatched as a key.
        if (TranslateAcceleratorA(main, accelerators, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // After the loop, message holds WM_QUIT, so callers read the exit code from its wParam.
    return message;
}

TEST(Queue, PostedInOrderQuitLastAndAnEndedInputNeverHangs) {
    headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    const HWND gone = MakeChild("static", main, 9, 0);
    PostMessageA(main, WM_COMMAND, 1, 0);
    PostMessageA(gone, WM_COMMAND, 99, 0);
    // WM_COMMAND 99 therefore never appears among the dispatched commands.
    DestroyWindow(gone);  // its message is dropped
    PostQuitMessage(3);
    PostMessageA(main, WM_COMMAND, 2, 0);  // still before the quit
    MessageLog().clear();
    MSG last = RunLoop(main, nullptr);
    // WM_QUIT comes out after every posted message, even one posted after PostQuitMessage.
    EXPECT_EQ(last.message, WM_QUIT);
    EXPECT_EQ(last.wParam, 3u);
    EXPECT_EQ(WParamsOf(WM_COMMAND), (std::vector<WPARAM>{1, 2}));

    // Nothing queued and a display with no more input: WM_QUIT with the ended-input code, as
    // often as asked.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(GetMessageA(&last, nullptr, 0, 0), FALSE);
        EXPECT_EQ(last.wParam, static_cast<WPARAM>(ui::kInputEndedExitCode));
    }
    EXPECT_EQ(PostMessageA(gone, WM_NULL, 0, 0), FALSE);
}

TEST(Keys, AcceleratorsSeeEveryKeyFirstWhateverHasTheFocus) {
    headless::Display& display = headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    const HWND list = MakeChild("listbox", main, 2000, 0);
    const HWND button = MakeChild("button", main, 2001, 0);
    const ACCEL table[] = {{FVIRTKEY | FCONTROL, 'S', 1001}, {FVIRTKEY, VK_ESCAPE, 27}};
    const HACCEL accelerators = CreateAcceleratorTableA(table, 2);
    // Commands from an accelerator carry 1 in the high word, as MAKEWPARAM(1001, 1) shows; plain S
    // and Ctrl+Shift+S both miss Ctrl+S because the modifiers must match exactly, and Ctrl+N has
    // no entry.
    const struct {
        const char* label;
        WORD key;
        unsigned modifiers;
        std::vector<WPARAM> commands;
    } rows[] = {
        {"Ctrl+S", 'S', ui::kControl, {MAKEWPARAM(1001, 1)}},
        {"Esc", VK_ESCAPE, ui::kNoModifier, {MAKEWPARAM(27, 1)}},
        {"S alone", 'S', ui::kNoModifier, {}},
        {"Ctrl+Shift+S", 'S', ui::kControl | ui::kShift, {}},
        {"Ctrl+N", 'N', ui::kControl, {}},
    };
    // The same rows run with the focus on the list, the button and the main window, since
    // TranslateAcceleratorA is always given main.
    for (HWND focused : {list, button, main}) {
        for (const auto& r : rows) {
            SCOPED_TRACE(r.label);
            // Each pass clears the previous script, queues one key and pumps until the scripted
            // input ends.
            display.ClearScript();
            display.Key(r.key, r.modifiers);
            SetFocus(focused);
            MessageLog().clear();
            RunLoop(main, accelerators);
            EXPECT_EQ(WParamsOf(WM_COMMAND), r.commands);
            EXPECT_EQ(GetKeyState(VK_CONTROL), 0);  // released again
        }
    }
}

TEST(Keys, TranslationTypesCharactersAheadOfTheKeyUp) {
    headless::Display& display = headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    SetFocus(main);
    // Characters follow the Shift and Control state: a, A, then Ctrl+S as 0x13 ('S' is 0x53, minus
    // 0x40), and 7; VK_UP gives no WM_CHAR.
    display.Key('A').Key('A', ui::kShift).Key('S', ui::kControl).Key('7').Key(VK_UP);
    MessageLog().clear();
    RunLoop(main, nullptr);
    EXPECT_EQ(WParamsOf(WM_CHAR), (std::vector<WPARAM>{'a', 'A', 0x13, '7'}));
    std::vector<UINT> firstKey;
    for (const auto& l : MessageLog()) {
        if (l.message == WM_KEYDOWN || l.message == WM_CHAR || l.message == WM_KEYUP) {
            firstKey.push_back(l.message);
        }
    }
    // Only the first key's three messages are kept: its WM_CHAR must come between its key down and
    // key up.
    firstKey.resize(3);
    EXPECT_EQ(firstKey, (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
}

// What the parent heard from its controls: (control identifier, notification) pairs.
std::vector<std::pair<int, int>> Notifications() {
    std::vector<std::pair<int, int>> heard;
    for (WPARAM w : WParamsOf(WM_COMMAND)) heard.emplace_back(LOWORD(w), HIWORD(w));
    return heard;
}

TEST(Controls, ListAndButtonNotifyTheirParent) {
    headless::Display& display = headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    const HWND list = MakeChild("listbox", main, 2000, LBS_NOTIFY);
    const HWND quiet = MakeChild("listbox", main, 2005, 0);
    MakeChild("button", main, 2001, 0);
    for (HWND l : {list, quiet}) {
        for (const char* item : {"a.asm", "b.asm", "c.asm"}) {
            SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
    }
    using P = std::pair<int, int>;
    // A double click selects twice before LBN_DBLCLK; index 3 of three entries selects nothing;
    // the arrow row goes to 0, then 1 by VK_DOWN, 2 by VK_END and 1 by VK_UP, four changes ending
    // at 1; the quiet row leaves list unselected, hence -1.
    const struct {
        const char* label;
        std::function<void(headless::Display&)> script;
        std::vector<P> heard;
        int selection;
    } rows[] = {
        {"a click on an entry: the focus arrives, then the selection",
         [](headless::Display& d) { d.Choose(2000, 1); },
         {{2000, LBN_SETFOCUS}, {2000, LBN_SELCHANGE}},
         1},
        {"a double click",
         [](headless::Display& d) { d.DoubleClick(2000, 2); },
         {{2000, LBN_SETFOCUS}, {2000, LBN_SELCHANGE}, {2000, LBN_SELCHANGE}, {2000, LBN_DBLCLK}},
         2},
        {"a click past the entries selects nothing",
         [](headless::Display& d) { d.Choose(2000, 3); },
         {{2000, LBN_SETFOCUS}},
         -1},
        {"the selection cancelled",
         [](headless::Display& d) { d.Choose(2000, 0).CancelSelection(2000); },
         {{2000, LBN_SETFOCUS}, {2000, LBN_SELCHANGE}, {2000, LBN_SELCANCEL}},
         -1},
        {"the focus leaving for the button, which clicks",
         [](headless::Display& d) { d.Focus(2000).Click(2001); },
         {{2000, LBN_SETFOCUS}, {2000, LBN_KILLFOCUS}, {2001, BN_CLICKED}},
         -1},
        {"arrow keys move the selection",
         [](headless::Display& d) { d.Choose(2000, 0).Key(VK_DOWN).Key(VK_END).Key(VK_UP); },
         {{2000, LBN_SETFOCUS},
          {2000, LBN_SELCHANGE},
          {2000, LBN_SELCHANGE},
          {2000, LBN_SELCHANGE},
          {2000, LBN_SELCHANGE}},
         1},
        {"without LBS_NOTIFY only the focus is told",
         [](headless::Display& d) { d.Choose(2005, 2).CancelSelection(2005); },
         {{2005, LBN_SETFOCUS}},
         -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        SetFocus(main);
        // Each row starts with the focus on main and nothing selected in list, so every row's
        // first action gives LBN_SETFOCUS.
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        display.ClearScript();
        r.script(display);
        MessageLog().clear();
        RunLoop(main, nullptr);
        EXPECT_EQ(Notifications(), r.heard);
        EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), r.selection);
    }
    char text[8];
    // LB_GETTEXT returns the length without the terminator, 5 for b.asm, and text has room for
    // both.
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text)), 5);
    EXPECT_STREQ(text, "b.asm");
    EXPECT_EQ(SendMessageA(list, LB_GETTEXT, 3, reinterpret_cast<LPARAM>(text)), LB_ERR);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST(Controls, KeysMoveTheTextOfTheFocusedTextPane) {
    headless::Display& display = headless::InstallDisplay();
    ASSERT_NE(LoadLibraryA("RichEd20.dll"), nullptr);
    const HWND main = MakeLoggedWindow();
    const HWND list = MakeChild("listbox", main, 2000, LBS_NOTIFY);
    const HWND pane = MakeChild("RichEdit20A", main, 2004, 0);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a.asm"));
    using S = ui::ScrollStep;
    display.Key(VK_NEXT)  // the list has no focus yet, nor the pane: nothing moves
        .Click(2004)
        .Key(VK_NEXT)
        .Key(VK_DOWN)
        .Key(VK_END, ui::kControl)
        .Key(VK_HOME)
        .Key(VK_LEFT)
        .Key(VK_RIGHT)
        .Key(VK_PRIOR)
        .Key(VK_UP)
        .Key('A')  // no key that types: the pane is a view
        .Choose(2000, 0)
        .Key(VK_NEXT);  // the list's own, not the pane's
    RunLoop(main, nullptr);
    // Each of the eight keys after the click maps to one step; Ctrl+End goes to the bottom and
    // plain Home to the top, while 'A' and the first VK_NEXT add none.
    EXPECT_EQ(display.State(pane)->scrolls,
              (std::vector<S>{S::kPageDown, S::kLineDown, S::kBottom, S::kTop, S::kLeft, S::kRight,
                              S::kPageUp, S::kLineUp}));
    // The last VK_NEXT goes to the focused list, which records no scroll steps.
    EXPECT_TRUE(display.State(list)->scrolls.empty());
}

// Command 1 opens a message box and sets the window text from its answer once it closes; command 2
// is logged here, since this procedure writes nothing else to MessageLog.
LRESULT BoxOnCommandProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == 1) {
        const int answer = MessageBoxA(nullptr, "Thanks", "Credits", MB_OKCANCEL);
        SetWindowTextA(window, answer == IDOK ? "ok" : "cancelled");
        return 0;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == 2) {
        testing_support::MessageLog().push_back({window, message, wParam, lParam});
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST(MessageBoxLoop, OtherWindowsGoOnAndBoxesNest) {
    headless::Display& display = headless::InstallDisplay();
    WNDCLASSEXA c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = BoxOnCommandProc;
    c.lpszClassName = "BoxOnCommand";
    RegisterClassExA(&c);
    const HWND main = CreateWindowExA(0, "BoxOnCommand", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300,
                                      nullptr, nullptr, nullptr, nullptr);
    MessageLog().clear();
    // Picking command 1 while a box is open runs the window procedure from inside that box's loop,
    // so the boxes nest and the inner one has to be answered first.
    display.Pick(1)
        .Then([&] { EXPECT_EQ(display.OpenBoxCount(), 1); })
        .Pick(1)  // a second box while the first is open
        .Pick(2)  // and the window still answers
        .Then([&] {
            EXPECT_EQ(display.OpenBoxCount(), 2);
            EXPECT_EQ(WParamsOf(WM_COMMAND).size(), 1u);
        })
        .Answer(IDCANCEL)  // the second box
        .Then([&] { EXPECT_EQ(display.Text(0), "cancelled"); })
        .Answer(IDOK)
        .Then([&] { EXPECT_EQ(display.Text(0), "ok"); })
        .Pick(1);  // left open when the input ends: its default answer
    RunLoop(main, nullptr);
    // All scripted steps ran, and the third box, left open when the input ended, took
    // MB_OKCANCEL's default.
    EXPECT_TRUE(display.ScriptDone());
    ASSERT_EQ(display.Boxes().size(), 3u);
    EXPECT_EQ(display.OpenBoxCount(), 0);
    EXPECT_EQ(display.Boxes()[0].answer, IDOK);
    EXPECT_EQ(display.Boxes()[1].answer, IDCANCEL);
    EXPECT_EQ(display.Text(0), "ok");  // MB_OKCANCEL's default
    // MessageBoxA was given no owner window, and the record keeps that null.
    EXPECT_EQ(display.Boxes()[0].owner, nullptr);
}

TEST(MessageBoxLoop, AQuitEndsTheBoxAndStillEndsTheProgramsLoop) {
    headless::Display& display = headless::InstallDisplay();
    const HWND main = MakeLoggedWindow();
    // The quit is posted while the box is open; the box then returns its default IDOK without
    // waiting for the scripted IDCANCEL.
    display.Then([] { PostQuitMessage(5); }).Answer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", MB_OKCANCEL), IDOK);
    // The quit that ended the box still reaches RunLoop, which returns it with code 5.
    EXPECT_EQ(RunLoop(main, nullptr).wParam, 5u);
    EXPECT_FALSE(display.ScriptDone());  // the answer never had to be given
}

}  // namespace
