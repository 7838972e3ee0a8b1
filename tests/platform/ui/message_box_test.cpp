/*
 * Tests MessageBoxA on the console backend, which writes the caption and text to stderr and
 * answers the box's default button, and on the headless script backend, which answers from a
 * scripted list, falls back to the defaults once that runs out and records every box it shows. A
 * null caption becomes Error, and the text reaches stderr even when the process exits right after.
 */
#include "platform/ui/message_box.hpp"

#include <gtest/gtest.h>

#include "platform/kernel/process.hpp"
#include "platform/ui/backend.hpp"
#include "platform/ui/headless/message_boxes.hpp"

namespace {

using namespace win;

TEST(MessageBox, ConsoleBackendPrintsAndAnswersTheDefaultButton) {
    // MB_DEFBUTTON2 and MB_DEFBUTTON3 make the second or third button the answer; an icon flag
    // leaves the first one as default.
    const struct {
        UINT type;
        int answer;
    } rows[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_YESNO, IDYES},
        {MB_YESNOCANCEL | MB_ICONERROR, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_RETRYCANCEL, IDRETRY},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageBoxA(nullptr, "the text", "the caption", r.type), r.answer);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "the caption\nthe text\n");
    }
}

TEST(MessageBox, NullCaptionShowsError) {
    testing::internal::CaptureStderr();
    MessageBoxA(nullptr, "Sorry", nullptr, MB_OK);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error\nSorry\n");
}

TEST(MessageBox, ScriptRecordsAnswersThenFallsBackToDefaults) {
    headless::ScriptMessageBoxes({IDNO, IDCANCEL});
    testing::internal::CaptureStderr();
    EXPECT_EQ(MessageBoxA(nullptr, "one", "HeapFree error. INT3?", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(MessageBoxA(nullptr, "two", nullptr, MB_OKCANCEL), IDCANCEL);
    // The script held two answers, so the third box gets MB_YESNO's default, IDYES.
    EXPECT_EQ(MessageBoxA(nullptr, "three", "c", MB_YESNO), IDYES);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "HeapFree error. INT3?\none\nError\ntwo\nc\nthree\n");
    const auto& shown = headless::ShownMessageBoxes();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].text, "one");
    EXPECT_EQ(shown[0].type, MB_YESNOCANCEL);
    EXPECT_EQ(shown[1].caption, "Error");
    EXPECT_EQ(shown[2].text, "three");

    ui::SetBackend(nullptr);  // back to the console: no longer recorded
    testing::internal::CaptureStderr();
    MessageBoxA(nullptr, "four", "c", MB_OK);
    // The captured output is discarded; only the record count matters here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(headless::ShownMessageBoxes().size(), 3u);
}

TEST(MessageBoxDeathTest, BoxTextReachesStderrOfADyingProcess) {
    // -7 as an exit status keeps its low byte, 249.
    EXPECT_EXIT(
        {
            MessageBoxA(nullptr, "Line 259: Array was erased", "Fatal error:", MB_OK);
            ExitProcess(static_cast<UINT>(-7));
        },
        testing::ExitedWithCode(249), "Fatal error:\nLine 259: Array was erased");
}

}  // namespace
