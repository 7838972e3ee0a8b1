// Start-up: the SSE2 refusal, the constant strings and the program's directory.
#include "runtime/core/start.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kernel/error.hpp"
#include "platform/kernel/seams.hpp"
#include "platform/ui/headless/message_boxes.hpp"

namespace corvalite {
namespace {

// Null text reads as empty; otherwise exactly length bytes are taken, so the check does not depend
// on a terminator.
std::string Text(const StrDesc& d) {
    return d.text == nullptr ? "" : std::string(d.text, d.length);
}

// Every EDX bit is set except bit 26, the SSE2 flag of CPUID leaf 1, so SSE2 alone is missing.
// Start-up shows an Error box with the refusal and exits with 157.
TEST(StartRuntime, RefusesAProcessorWithoutSse2) {
    EXPECT_EXIT(
        {
            win::headless::ScriptMessageBoxes();
            win::seam::SetCpuidLeaf1Edx(0xFFFFFFFFu & ~(1u << 26));
            StartRuntime();
        },
        testing::ExitedWithCode(157), "Error.*Sorry, Corvalite needs SSE2");
}

// Bit 26 alone is enough. Start-up then shows no box and goes on to fill the constant strings;
// ConstStrings[7] with length 1 shows that it got that far.
TEST(StartRuntime, ShowsNoBoxWhenSse2IsPresent) {
    win::headless::ScriptMessageBoxes();
    win::seam::SetCpuidLeaf1Edx(1u << 26);
    StartRuntime();
    EXPECT_TRUE(win::headless::ShownMessageBoxes().empty());
    EXPECT_EQ(ConstStrings[7].length, 1);
}

// Entry 0 has null text and length 0. Codes 1 to 7 each have their text followed by a zero at
// index length. Code 6 is the directory of the module path set by the seam.
TEST(StartRuntime, FillsTheConstantStrings) {
    win::seam::SetModulePath("/opt/tools/prog");
    StartRuntime();
    EXPECT_EQ(ConstStrings[0].text, nullptr);
    EXPECT_EQ(ConstStrings[0].length, 0);
    const char* want[] = {"", "\r\n", "\t", " ", "  ", "    ", "/opt/tools/", "X"};
    for (int code = 1; code < 8; ++code) {
        SCOPED_TRACE(code);
        EXPECT_EQ(Text(ConstStrings[code]), want[code]);
        EXPECT_EQ(ConstStrings[code].text[ConstStrings[code].length], '\0');
    }
}

// The directory keeps everything up to and including the last slash or backslash. The final
// character is never examined, so "C:\\dir\\" is cut at the separator before it and a lone "/"
// gives empty text. The 5000-byte case shows that no fixed buffer limits the directory's length.
TEST(StartRuntime, CutsTheProgramPathAfterItsLastSeparator) {
    const std::string deep = "/" + std::string(300, 'd') + "/";
    const std::string deeper = "/" + std::string(5000, 'e') + "\\";
    struct Row {
        const char* label;
        std::string path;
        std::string want;
    } const rows[] = {
        {"drive root", "C:\\prog.exe", "C:\\"},
        {"backslashes", "C:\\Tools\\prog.exe", "C:\\Tools\\"},
        {"slashes", "/usr/local/bin/prog", "/usr/local/bin/"},
        {"mixed, last wins", "/home/a\\b/prog", "/home/a\\b/"},
        {"no separator", "prog", ""},
        {"empty", "", ""},
        {"the last character is not looked at", "C:\\dir\\", "C:\\"},
        {"lone separator", "/", ""},
        {"directory of 256 and more", deep + "prog", deep},
        {"longer than any static buffer", deeper + "prog", deeper},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        win::seam::SetModulePath(r.path.c_str());
        StartRuntime();
        EXPECT_EQ(Text(ConstStrings[6]), r.want);
        // length must equal strlen, so the directory text holds no zero inside and has one right
        // after it.
        EXPECT_EQ(static_cast<size_t>(ConstStrings[6].length), std::strlen(ConstStrings[6].text));
    }
}

// With the next allocation refused, start-up with a 5000-byte directory ends in fatal error one,
// exit 255.
TEST(StartRuntime, AProgramFolderTheHeapCannotHoldIsFatalErrorOne) {
    const std::string deeper = "/" + std::string(5000, 'e') + "/prog";
    EXPECT_EXIT(
        {
            win::headless::ScriptMessageBoxes();
            win::seam::SetModulePath(deeper.c_str());
            win::seam::FailNextAllocation();
            StartRuntime();
        },
        testing::ExitedWithCode(255), "Fatal error:\nHeapAlloc");
}

// A second start-up yields the same text pointers and lengths, and start-up leaves the caller's
// last-error value as it found it.
TEST(StartRuntime, GivesTheSameTablesEachTimeAndKeepsTheLastError) {
    win::seam::SetModulePath("/srv/app/bin/prog");
    win::SetLastError(win::ERROR_ACCESS_DENIED);
    StartRuntime();
    EXPECT_EQ(win::GetLastError(), win::ERROR_ACCESS_DENIED);
    StrDesc first[8];
    std::memcpy(first, ConstStrings, sizeof first);
    const std::string dir = Text(ConstStrings[6]);
    StartRuntime();
    for (int code = 0; code < 8; ++code) {
        EXPECT_EQ(ConstStrings[code].text, first[code].text);
        EXPECT_EQ(ConstStrings[code].length, first[code].length);
    }
    EXPECT_EQ(Text(ConstStrings[6]), dir);
}

// BitCounts[b] is the number of set bits in byte b. For example, 0xA5 is 10100101, which has 4.
TEST(StartRuntime, CountsTheBitsOfEveryByte) {
    StartRuntime();
    const struct {
        int byte;
        int bits;
    } rows[] = {{0x00, 0}, {0x0F, 4}, {0x80, 1}, {0xFF, 8}, {0xA5, 4}};
    for (const auto& r : rows) EXPECT_EQ(BitCounts[r.byte], r.bits) << r.byte;
}

}  // namespace
}  // namespace corvalite
