// The fatal box: its text, its exit codes and what it releases; the check of system results.
#include "runtime/core/fatal.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/kernel/error.hpp"
#include "platform/kernel/seams.hpp"
#include "platform/ui/backend.hpp"
#include "platform/ui/headless/message_boxes.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/core/fatal_message.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "tests/support/temp_dir.hpp"

namespace corvalite {
namespace {

TEST(IntToDecimal, WritesEveryValueExactly) {
    struct Row {
        int32_t value;
        const char* want;
    } const rows[] = {
        {0, "0"},
        {7, "7"},
        {-7, "-7"},
        {10, "10"},
        {-100, "-100"},
        {2147483647, "2147483647"},
        {INT32_MIN, "-2147483648"},
    };
    for (const Row& r : rows) {
        // Twelve bytes fit the longest value, -2147483648, and its terminating zero, while the x
        // fill makes a missing zero visible.
        char buffer[12];
        std::memset(buffer, 'x', sizeof buffer);
        IntToDecimal(r.value, buffer);
        EXPECT_STREQ(buffer, r.want);
    }
}

TEST(ComposeFatalMessage, PlacesTheDetailAtTheFirstMark) {
    const std::string longDetail(200, 'n');
    struct Row {
        const char* label;
        int32_t index;
        const char* detail;
        int32_t debugValue;
        std::string want;
    } const rows[] = {
        {"second mark stays", 6, "259", 0, "Line 259: Count too high\nor wrong # of dimensions"},
        {"negative line", 7, "-3", 0, "Line -3: Array was erased"},
        {"file name between the lines", 5, "x.txt", 0,
         "Could not open\nx.txt\nfor Recall, FileRead$ etc."},
        {"debugging suffix", 5, "x.txt", 5,
         "Could not open\nx.txt\nfor Recall, FileRead$ etc. Reze=5"},
        {"negative debug value", 4, "out", -12, "Could not open\nout\nfor Store Reze=-12"},
        {"no mark: no detail, no suffix", 8, "ignored", 5,
         "Too many strings: increase CvHeapStrings"},
        {"no detail leaves the mark, no suffix", 2, nullptr, 5, "HeapFree\n#"},
        {"empty detail", 0, "", 0, "GetLastError:\r\n"},
        {"long detail cut to 127", 10, longDetail.c_str(), INT32_MIN,
         "HeapSize failed for " + std::string(127, 'n') + " Reze=-2147483648"},
    };
    // The detail replaces only the first # of the chosen message. A nonzero debug value adds "
    // Reze=" and the value, but only when a detail was placed, and a detail longer than 127 bytes
    // is cut there.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        char message[kFatalMessageSize];
        // The returned length equals the composed text's length, not counting the terminating
        // zero.
        const size_t length = ComposeFatalMessage(r.index, r.detail, r.debugValue, message);
        EXPECT_EQ(std::string(message), r.want);
        EXPECT_EQ(length, r.want.size());
    }
}

TEST(FatalError, ShowsTheBoxAndExitsWithMinusTheIndex) {
    // The exit code is 256 minus the index: 251 for 5 and 247 for 9. The headless box prints its
    // caption and then its text to stderr.
    EXPECT_EXIT(FatalError(5, "x.txt"), testing::ExitedWithCode(251),
                "^Fatal error:\nCould not open\nx.txt\nfor Recall, FileRead\\$ etc.\n$");
    EXPECT_EXIT(FatalError(9, nullptr), testing::ExitedWithCode(247),
                "Fatal error:\nInsufficient buffer or New\\$\\(<=0\\)\n");
}

TEST(FatalError, AnIndexAboveTenBecomesIndexZeroWithAFailingCode) {
    // An index of 11 or a negative one shows message 0 with the index written as its detail, and
    // exits with 156 rather than 256 minus the index.
    EXPECT_EXIT(FatalError(11, "unused"), testing::ExitedWithCode(156),
                "Fatal error:\nGetLastError:\r\n11\n");
    EXPECT_EXIT(FatalError(-6, nullptr), testing::ExitedWithCode(156),
                "Fatal error:\nGetLastError:\r\n-6\n");
}

TEST(FatalLine, ShowsTheCurrentLine) {
    struct Row {
        int32_t line;
        int32_t index;
        int code;
        const char* pattern;
    } const rows[] = {
        {259, 6, 250, "Fatal error:\nLine 259: Count too high\nor wrong # of dimensions\n"},
        {0, 7, 249, "Fatal error:\nLine 0: Array was erased\n"},
        {-42, 7, 249, "Fatal error:\nLine -42: Array was erased\n"},
    };
    // CurrentLine is the detail, so 259, 0 and -42 are written as given, and the exit code is 256
    // minus the index.
    for (const auto& r : rows) {
        EXPECT_EXIT(
            {
                CurrentLine = r.line;
                FatalLine(r.index);
            },
            testing::ExitedWithCode(r.code), r.pattern);
    }
}

TEST(FatalSystem, ShowsTheSystemTextAndDoesNotExitWithZero) {
    // The system text for the last error becomes the detail, and the exit code is 156, as for an
    // index out of range.
    EXPECT_EXIT(
        {
            win::SetLastError(win::ERROR_FILE_NOT_FOUND);
            FatalSystem();
        },
        testing::ExitedWithCode(156),
        "Fatal error:\nGetLastError:\r\nThe system cannot find the file specified.\r\n\n");
}

// Reports, from inside the box, what the runtime still holds: slot 10 is already closed, the
// arrays and heap strings are still there.
class ReportingBackend final : public win::ui::DisplayBackend {
public:
    int ShowMessageBox(win::HWND, const char* text, const char*, win::UINT) override {
        // Prints from inside the box, so the output shows what was still open or held while the
        // box was up.
        std::fprintf(stderr, "[%s] slot10=%p slot9=%s array1=%s strings=%s\n", text, FileSlots[10],
                     FileSlots[9] != nullptr ? "open" : "closed",
                     ArrayTable[1] != kArrayErased ? "live" : "erased",
                     StringSlots[0] != nullptr ? "held" : "freed");
        return win::IDOK;
    }
};

TEST(FatalError, ClosesSlotTenBeforeTheBoxAndReleasesTheRestAfterIt) {
    testing_support::TempDir dir;
    const std::string name = dir.Write("held.txt", "x");
    // Index 3 is the string table overflow message and exits with 256 - 3 = 253.
    EXPECT_EXIT(
        {
            static ReportingBackend backend;
            win::ui::SetBackend(&backend);
            OpenRead(10, name.c_str(), 0);
            OpenRead(9, name.c_str(), 0);
            CreateArray(1, 3, "Files$");
            AllocString(8, 0);
            FatalError(3, nullptr);
        },
        testing::ExitedWithCode(253),
        "\\[String table overflow\\] slot10=\\(nil\\) slot9=open array1=live strings=held");
}

// Makes every free after the fatal box fail and names, in the failure box, whose block it was:
// the order of the boxes is the order of the clean-up.
class FreeTracingBackend final : public win::ui::DisplayBackend {
public:
    int ShowMessageBox(win::HWND, const char* text, const char* caption, win::UINT) override {
        // The fatal box is told apart by its caption. Every other box here comes from a failed
        // free, and its text is compared, in decimal, with the two recorded addresses.
        if (std::strcmp(caption, "Fatal error:") == 0) {
            std::fprintf(stderr, "[box]");
        } else {
            const std::string at = text;
            std::fprintf(stderr, "[free %s]",
                         at == std::to_string(arrayHeaderAt_) ? "array"
                         : at == std::to_string(stringAt_)    ? "string"
                                                              : "other");
        }
        // Arms a failure for the next free, so each release after the box shows its own box and
        // the trace covers all of them.
        win::seam::FailNextFree();
        return win::IDNO;  // leaves the block and goes on
    }
    // Set before FatalError runs, so the boxes can be matched to the array header and to the
    // string.
    static inline intptr_t arrayHeaderAt_ = 0;
    static inline intptr_t stringAt_ = 0;
};

TEST(FatalError, ErasesTheArraysThenFreesTheStringsAfterTheBox) {
    // Expected order: the box, then the free of the array header, then the free of the string.
    // Index 5 exits with 251.
    EXPECT_EXIT(
        {
            static FreeTracingBackend backend;
            win::ui::SetBackend(&backend);
            FreeTracingBackend::arrayHeaderAt_ =
                reinterpret_cast<intptr_t>(CreateArray(4, -1, nullptr));
            FreeTracingBackend::stringAt_ = reinterpret_cast<intptr_t>(AllocString(8, 0));
            FatalError(5, "f");
        },
        testing::ExitedWithCode(251), "^\\[box\\]\\[free array\\]\\[free string\\]$");
}

TEST(ApiCheck, ShowsTheSystemTextOnlyForAZeroResult) {
    win::headless::ScriptMessageBoxes({win::IDOK});
    win::SetLastError(win::ERROR_ACCESS_DENIED);
    // A nonzero result shows nothing.
    ApiCheck(1);
    EXPECT_TRUE(win::headless::ShownMessageBoxes().empty());
    // Each zero result shows an OK/Cancel box with the system text for the current last error, and
    // answering OK to the first lets the second call show one too.
    ApiCheck(0);
    ApiCheck(0);  // OK keeps the check alive
    const auto& boxes = win::headless::ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "GetLastError:\r\n#");
    EXPECT_EQ(boxes[0].text, "Access is denied.\r\n");
    EXPECT_EQ(boxes[0].type, win::MB_OKCANCEL);
    // The last error survives the boxes.
    EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
}

TEST(ApiCheck, CancelSilencesItForGood) {
    win::headless::ScriptMessageBoxes({win::IDCANCEL});
    // Cancel on the first box silences the calls after it.
    ApiCheck(0);
    ApiCheck(0);
    ApiCheck(0);
    EXPECT_EQ(win::headless::ShownMessageBoxes().size(), 1u);
}

}  // namespace
}  // namespace corvalite
