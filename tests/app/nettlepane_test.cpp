// The program run whole, headless: WinMain with its real WndProc and file actions, driven by a
// script of input and read back through the display.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/globals.hpp"
#include "app/win_main.hpp"
#include "app/window_proc.hpp"
#include "platform/kernel/process.hpp"
#include "platform/ui/headless/display.hpp"
#include "platform/ui/seams.hpp"
#include "platform/ui/window.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace win;
using namespace nettlepane;

// The static pane's text before any action changes it; the empty-folder test expects it to still
// be there after every list action.
constexpr const char* kWelcome = "Welcome to\r\nNettlepane";
// Both Ctrl+S and the Save menu command produce this pane text, so one constant checks both paths.
constexpr const char* kSaved = "You either clicked Save, or you pressed Control S";

// Each test gets a fresh temporary folder, entered in SetUp, so the file list shows only the files
// that test writes. It also gets a headless display installed before WinMain runs. The display's
// script of input and checks is queued first and then played while Run is inside the program's
// message loop.
class Nettlepane : public testing::Test {
protected:
    void SetUp() override {
        dir_.Enter();
        hInstance = GetModuleHandleA(nullptr);
    }
    // Runs the program whole and returns WinMain's result: 0 after Close or Escape,
    // ui::kInputEndedExitCode when the script runs out with the window open, and 1 when start-up
    // fails, as the tests below expect.
    int Run() { return WinMain(hInstance, nullptr, nullptr, SW_SHOWDEFAULT); }
    void Write(const std::string& name, const std::string& contents) { dir_.Write(name, contents); }

    testing_support::TempDir dir_;
    headless::Display& d_ = headless::InstallDisplay();
};

struct Place {
    int x, y, width, height;
    bool operator==(const Place&) const = default;
};

// A control the display does not know yields -1 in every field, so a missing control fails the
// comparison instead of dereferencing null.
Place PlaceOf(const headless::Display& d, int id) {
    const headless::WindowState* w = d.State(d.Control(id));
    return w != nullptr ? Place{w->x, w->y, w->width, w->height} : Place{-1, -1, -1, -1};
}

TEST_F(Nettlepane, BuildsItsWindowListsInsideTheCreationAndShowsIt) {
    Write("one.asm", "x");
    // Then queues a check that runs when the script reaches it, which is after WinMain has created
    // and shown the window.
    d_.Then([&] {
        const headless::WindowState* main = d_.State(d_.MainWindow());
        const headless::WindowState* list = d_.State(d_.Control(kListId));
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(main->visible);
        // Every entry was in the list before the window was first shown.
        EXPECT_LT(list->itemAddedAt, main->shownAt);
        EXPECT_EQ(d_.Items(kListId), std::vector<std::string>{"one.asm"});
        EXPECT_EQ(d_.Text(0), "Nettlepane");
        EXPECT_EQ(d_.Text(kPushMeId), "PushMe");
        EXPECT_EQ(d_.Text(kSayHiId), "Say Hi");
        EXPECT_EQ(d_.Text(kStaticId), kWelcome);
        EXPECT_EQ(d_.State(d_.Control(kRichId))->kind, ui::WindowKind::kRichEdit);
        EXPECT_EQ(d_.Focused(), d_.Control(kPushMeId));
        EXPECT_TRUE(list->font->fixedPitch);
        EXPECT_FALSE(d_.State(d_.Control(kStaticId))->font->fixedPitch);
        EXPECT_FALSE(d_.State(d_.Control(kRichId))->font.has_value());
        // The menu bar as the program built it.
        const auto bar = ui::MenuItemsOf(main->menu);
        ASSERT_EQ(bar.size(), 2u);
        EXPECT_EQ(bar[0].text, "&File");
        const auto file = ui::MenuItemsOf(bar[0].popup);
        ASSERT_EQ(file.size(), 2u);
        EXPECT_EQ(file[1].text, "&Save\tCtrl+S");
        EXPECT_EQ(file[1].command, kSaveCommand);
        EXPECT_EQ(ui::MenuItemsOf(bar[1].popup)[0].text, "&Copy\tCtrl+C");
        // Our own icon, with a transparent edge around a picture.
        const ui::IconImage* icon = ui::IconImageOf(main->icon);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->transparent[0]);
        EXPECT_FALSE(icon->transparent[16 * 32 + 16]);
    });
    // Close is queued after the check, so WinMain returns 0 and the main window is gone by the
    // time the script is done.
    d_.Close();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(d_.ScriptDone());
    EXPECT_EQ(d_.MainWindow(), nullptr);
}

TEST_F(Nettlepane, LaysOutItsControlsForTheClientArea) {
    // Each row gives a client size and the rectangle expected for each control. For width w and
    // height h, the list and rich edit are h-6 high, the buttons and pane stand at x = w-67, the
    // rich edit is (w-67)-205 wide and the pane is h-63 high. For 800 by 600 that gives 733, 528
    // and 537; for 250 by 50 it gives 183, -22 and -13.
    const struct {
        int width, height;
        Place list, rich, pushMe, sayHi, pane;
    } rows[] = {
        {800,
         600,
         {3, 3, 200, 594},
         {203, 3, 528, 594},
         {733, 4, 64, 24},
         {733, 32, 64, 24},
         {733, 59, 64, 537}},
        // Too small for the layout: negative sizes go to MoveWindow as computed.
        {250,
         50,
         {3, 3, 200, 44},
         {203, 3, -22, 44},
         {183, 4, 64, 24},
         {183, 32, 64, 24},
         {183, 59, 64, -13}},
    };
    for (const auto& r : rows) {
        // The row is captured by value because the check runs later, inside Run, after this loop
        // iteration has ended.
        d_.Resize(r.width, r.height).Then([this, r] {
            SCOPED_TRACE(r.width);
            EXPECT_EQ(PlaceOf(d_, kListId), r.list);
            EXPECT_EQ(PlaceOf(d_, kRichId), r.rich);
            EXPECT_EQ(PlaceOf(d_, kPushMeId), r.pushMe);
            EXPECT_EQ(PlaceOf(d_, kSayHiId), r.sayHi);
            EXPECT_EQ(PlaceOf(d_, kStaticId), r.pane);
        });
    }
    // No Close is queued, so Run ends when the script's input runs out; its return code is not
    // checked here.
    Run();
    EXPECT_TRUE(d_.ScriptDone());
}

TEST_F(Nettlepane, CtrlSAndEscReachTheWindowFromEveryChild) {
    // From each child in turn, Ctrl+N and Ctrl+C must leave both the pane text and the focus
    // unchanged, while Ctrl+S must reach the window's Save action.
    for (int id : {kListId, kPushMeId, kSayHiId, kStaticId, kRichId}) {
        SCOPED_TRACE(id);
        // The pane is reset each round so that the Save text left by the previous round cannot
        // satisfy this round's unchanged check.
        d_.Then([&] { SetWindowTextA(hStatic, "unchanged"); })
            .Focus(id)
            .Key('N', ui::kControl)
            .Key('C', ui::kControl)
            .Then([this, id] {
                EXPECT_EQ(d_.Focused(), d_.Control(id));
                EXPECT_EQ(d_.Text(kStaticId), "unchanged");
            })
            .Key('S', ui::kControl)
            .Then([&] { EXPECT_EQ(d_.Text(kStaticId), kSaved); });
    }
    // Escape pressed inside the rich edit ends the program: Run returns 0 and the main window is
    // destroyed.
    d_.Focus(kRichId).Key(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(d_.MainWindow(), nullptr);
    EXPECT_TRUE(d_.ScriptDone());
}

TEST_F(Nettlepane, MenuCommandsSetThePaneAndOtherCommandsDoNothing) {
    // The three menu commands set their own texts. The command values equal to the static and rich
    // control ids, and the unknown 4321, must leave the pane as the preceding Copy set it, with
    // the window still open.
    const struct {
        WORD command;
        const char* shown;
    } rows[] = {
        {kNewCommand, "You clicked New"},   {kSaveCommand, kSaved},
        {kCopyCommand, "You clicked Copy"}, {kStaticId, "You clicked Copy"},
        {kRichId, "You clicked Copy"},      {4321, "You clicked Copy"},
    };
    for (const auto& r : rows) {
        d_.Pick(r.command).Then([this, r] {
            SCOPED_TRACE(r.command);
            EXPECT_EQ(d_.Text(kStaticId), r.shown);
            EXPECT_NE(d_.MainWindow(), nullptr);
        });
    }
    // Without a Close, the script runs out of input while the window is open, which ends the loop
    // with ui::kInputEndedExitCode.
    EXPECT_EQ(Run(), ui::kInputEndedExitCode);
    EXPECT_TRUE(d_.ScriptDone());
}

TEST_F(Nettlepane, TwoAcknowledgementBoxesAtOnceWhileTheWindowAnswers) {
    // Each Say Hi click opens an acknowledgements box, and neither box blocks the next event: with
    // two boxes open, the New command still updates the pane.
    d_.Click(kSayHiId).Click(kSayHiId).Pick(kNewCommand).Then([&] {
        EXPECT_EQ(d_.OpenBoxCount(), 2);
        EXPECT_EQ(d_.Text(kStaticId), "You clicked New");
    });
    // The queued answers close both boxes with IDOK; each box is then recorded with no owner, type
    // MB_OK and the answer given.
    d_.Answer(IDOK).Answer(IDOK).Close();
    EXPECT_EQ(Run(), 0);
    ASSERT_EQ(d_.Boxes().size(), 2u);
    for (const headless::ShownBox& box : d_.Boxes()) {
        EXPECT_EQ(box.owner, nullptr);
        EXPECT_EQ(box.type, MB_OK);
        EXPECT_EQ(box.text, kAcknowledgements);
        EXPECT_EQ(box.caption, kAcknowledgementsCaption);
        EXPECT_EQ(box.answer, IDOK);
    }
}

TEST_F(Nettlepane, ListsTheMatchingFilesInTheSystemsOrderAndShowsTheChosenOne) {
    // Of the five files, only those ending .asm, .ASX and .as are expected in the list, so
    // matching ignores case and rejects .asmx and .txt.
    Write("b.asm", "second file\r\n");
    Write("A.ASX", "first");
    Write("c.as", "third");
    Write("d.asmx", "not listed");
    Write("e.txt", "not listed");
    const std::vector<std::string> listed = {"A.ASX", "b.asm", "c.as"};
    // Choosing index 1 shows its name in the pane and its contents, line ending included, in the
    // rich edit. PushMe then clears the selection and takes the focus but leaves the list and the
    // rich edit as they were.
    d_.Then([&] { EXPECT_EQ(d_.Items(kListId), listed); })
        .Choose(kListId, 1)
        .Then([&] {
            EXPECT_EQ(d_.Selection(kListId), 1);
            EXPECT_EQ(d_.Text(kStaticId), "b.asm");
            EXPECT_EQ(d_.Text(kRichId), "second file\r\n");
            EXPECT_EQ(d_.Focused(), d_.Control(kListId));
        })
        .Click(kPushMeId)
        .Then([&] {
            EXPECT_EQ(d_.Items(kListId), listed);
            EXPECT_EQ(d_.Selection(kListId), -1);
            EXPECT_EQ(d_.Focused(), d_.Control(kPushMeId));
            EXPECT_EQ(d_.Text(kRichId), "second file\r\n");  // the panes keep their texts
        })
        .Close();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(d_.ScriptDone());
}

TEST_F(Nettlepane, EveryListNotificationShowsTheSelectedFileAgain) {
    Write("a.asm", "alpha");
    Write("b.asm", "beta");
    // Each step overwrites the pane first, so a check that finds a file name again proves that
    // this step's own list notification wrote it.
    auto overwritten = [&] { SetWindowTextA(hStatic, "overwritten"); };
    auto shown = [&](const char* want) {
        // want is copied into the check because the check runs after shown has returned.
        return [&, want] { EXPECT_EQ(d_.Text(kStaticId), want); };
    };
    d_.Choose(kListId, 1).Then(shown("b.asm"));                 // focus arrives, selection changes
    d_.Then(overwritten).Focus(kSayHiId).Then(shown("b.asm"));  // LBN_KILLFOCUS
    d_.Then(overwritten).Focus(kListId).Then(shown("b.asm"));   // LBN_SETFOCUS
    d_.Then(overwritten).DoubleClick(kListId, 0).Then(shown("a.asm"));
    // With no selection left, the notification leaves the pane alone, and so does the later move
    // of focus away from the list.
    d_.Then(overwritten).CancelSelection(kListId).Then(shown("overwritten"));  // none selected
    d_.Then(overwritten).Focus(kPushMeId).Then(shown("overwritten"));
    d_.Close();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(d_.ScriptDone());
}

TEST_F(Nettlepane, NoMatchingFileListsNothingAndShowsNothing) {
    Write("readme.txt", "not listed");
    // Every list action on an empty list, including a click at index 0, must leave the pane at the
    // welcome text and the rich edit empty instead of failing.
    d_.Then([&] { EXPECT_TRUE(d_.Items(kListId).empty()); })
        .Choose(kListId, 0)  // a click into the empty list: Files$ was never made
        .CancelSelection(kListId)
        .Click(kPushMeId)
        .Focus(kListId)
        .Then([&] {
            EXPECT_TRUE(d_.Items(kListId).empty());
            EXPECT_EQ(d_.Text(kStaticId), kWelcome);
            EXPECT_EQ(d_.Text(kRichId), "");
        })
        .Close();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(d_.ScriptDone());
}

TEST_F(Nettlepane, ListsAtMostAThousandFiles) {
    // Writes 1500 names, f0000 to f1499. The list is expected to hold only the first 1000, ending
    // at f0999.
    for (int i = 0; i < 1500; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "f%04d.asm", i);
        Write(name, "");
    }
    d_.Then([&] {
        const std::vector<std::string> items = d_.Items(kListId);
        ASSERT_EQ(items.size(), 1000u);
        EXPECT_EQ(items.front(), "f0000.asm");
        EXPECT_EQ(items.back(), "f0999.asm");
    });
    Run();
    EXPECT_TRUE(d_.ScriptDone());
}

TEST_F(Nettlepane, OddEntriesNeitherHangNorChangeWhatIsShown) {
    Write("a.asm", "ab\0cd");  // the text ends at the zero byte
    Write("b.asm", "was here");
    // A folder, a pipe and a name holding '?' also match the mask and are listed; choosing any of
    // them must not block the script.
    ASSERT_EQ(mkdir(dir_.File("c.asm").c_str(), 0755), 0);
    ASSERT_EQ(mkfifo(dir_.File("d.asm").c_str(), 0644), 0);
    Write("e?.asm", "e?");
    Write("ef.asm", "ef");
    d_.Then([&] {
          EXPECT_EQ(d_.Items(kListId), (std::vector<std::string>{"a.asm", "b.asm", "c.asm",
                                                                 "d.asm", "e?.asm", "ef.asm"}));
      })
        .Choose(kListId, 0)
        .Then([&] { EXPECT_EQ(d_.Text(kRichId), "ab"); })
        .Then([&] { std::remove(dir_.File("b.asm").c_str()); })
        .Choose(kListId, 1)  // deleted since the listing
        .Choose(kListId, 2)  // a folder
        .Then([&] {
            EXPECT_EQ(d_.Text(kStaticId), "a.asm");
            EXPECT_EQ(d_.Text(kRichId), "ab");
        })
        .Choose(kListId, 3)  // a pipe nobody writes to: what has arrived, nothing
        .Then([&] {
            EXPECT_EQ(d_.Text(kStaticId), "d.asm");
            EXPECT_EQ(d_.Text(kRichId), "");
            std::remove(dir_.File("e?.asm").c_str());
        })
        .Choose(kListId, 4)  // deleted, though as a mask its name still matches "ef.asm"
        .Then([&] {
            EXPECT_EQ(d_.Text(kStaticId), "d.asm");
            EXPECT_EQ(d_.Text(kRichId), "");
        })
        .Close();
    EXPECT_EQ(Run(), 0);
    EXPECT_TRUE(d_.ScriptDone());
}

TEST_F(Nettlepane, SaysInOneLineWhenItCannotStart) {
    // Makes the next window creation fail, so the first run reports that failure. The class
    // registered by the first run stays registered, so the second run fails one step earlier, at
    // registration, with the other message and the program's caption.
    ui::seam::FailNextWindowCreation();
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(Run(), 1);  // "MyClass" stands from the first run
    ASSERT_EQ(d_.Boxes().size(), 2u);
    EXPECT_EQ(d_.Boxes()[0].text, "Nettlepane could not create its main window.");
    EXPECT_EQ(d_.Boxes()[1].text, "Nettlepane could not register its window class.");
    EXPECT_EQ(d_.Boxes()[1].caption, "Nettlepane");
}

// Entry runs inside EXPECT_EXIT's child and must end that process itself, with the code the
// message loop returned: 0 after Close, or ui::kInputEndedExitCode when the script runs out.
TEST(NettlepaneDeathTest, TheEntryEndsTheProcessWithTheLoopsCode) {
    const struct {
        const char* label;
        bool close;
        int code;
    } rows[] = {
        {"closed", true, 0},
        {"the input ran out", false, ui::kInputEndedExitCode},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        // Each row gets its own folder, entered before EXPECT_EXIT, so the program starts in an
        // empty folder.
        testing_support::TempDir dir;
        dir.Enter();
        EXPECT_EXIT(
            {
                headless::Display& d = headless::InstallDisplay();
                if (r.close) d.Close();
                Entry();
            },
            testing::ExitedWithCode(r.code), "");
    }
}

// Each row arranges a failure before the list choice that reads the file list: either erasing
// array 1, which the label calls Files$, or allocating strings in a loop. The process must then
// end with the status in the row, and the row's box text must appear on its standard error.
TEST(NettlepaneDeathTest, AFatalErrorInsideAnActionEndsTheProcessWithItsBox) {
    const struct {
        const char* label;
        void (*arrange)();
        const char* box;
        int status;
    } rows[] = {
        {"Files$ erased under the list", [] { corvalite::EraseArray(1); },
         "Fatal error:\nLine 223: Array was erased\n", 249},
        {"every string slot taken",
         [] {
             // A hundred allocations that are never freed; the row expects them to use up the
             // string slots before the action runs.
             for (int i = 0; i < 100; ++i) corvalite::AllocString(8, 0);
         },
         "Fatal error:\nToo many strings: increase CvHeapStrings\n", 248},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        testing_support::TempDir dir;
        dir.Enter();
        dir.Write("a.asm", "a");
        EXPECT_EXIT(
            {
                headless::Display& d = headless::InstallDisplay();
                d.Then(r.arrange).Choose(kListId, 0);
                hInstance = GetModuleHandleA(nullptr);
                WinMain(hInstance, nullptr, nullptr, SW_SHOWNORMAL);
            },
            testing::ExitedWithCode(r.status), r.box);
    }
}

}  // namespace
