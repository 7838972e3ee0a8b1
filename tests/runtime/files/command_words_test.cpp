// Command-line words: the quoting and blank rules as a table of lines, the process's own line,
// and words longer than the scratch can hold.
#include "runtime/files/command_words.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/kernel/seams.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/operands.hpp"

namespace corvalite {
namespace {

// Marks a row whose word is absent: CmdArgStr then returns null and the current temporary reads
// "?".
constexpr const char* kMissing = nullptr;

// Reads the current temporary by its length, not up to a terminator.
std::string CurrentText() {
    const StrDesc& entry = TempRing[TempIndex];
    return std::string(entry.text, static_cast<size_t>(entry.length));
}

// Double quotes, apostrophes, $, ! and # each open a quoted word that ends only at the same
// character. A word opened by a quote that is never closed is absent, and any negative n selects
// word 0. The blank skipped last before a word decides what ends it: after a space a space does,
// after a TAB only a TAB, and after a line feed only a line feed. Word 0, with no blank before it,
// ends at a space.
TEST(CmdArgStr, WordsBlanksAndQuotes) {
    struct Row {
        const char* label;
        const char* line;
        int32_t n;
        const char* want;  // kMissing: "?" and a null result
    } const rows[] = {
        {"the path", "C:\\Tools\\prog.exe alpha \"beta gamma\" delta", 0, "C:\\Tools\\prog.exe"},
        {"a plain word", "C:\\Tools\\prog.exe alpha \"beta gamma\" delta", 1, "alpha"},
        {"double quotes group", "C:\\Tools\\prog.exe alpha \"beta gamma\" delta", 2, "beta gamma"},
        {"after the quoted word", "C:\\Tools\\prog.exe alpha \"beta gamma\" delta", 3, "delta"},
        {"past the last word", "C:\\Tools\\prog.exe alpha \"beta gamma\" delta", 4, kMissing},
        {"far past the last word", "prog a", INT32_MAX, kMissing},
        {"negative is word 0", "prog a", -1, "prog"},
        {"the smallest is word 0", "prog a", INT32_MIN, "prog"},
        {"apostrophes", "prog 'one two' x", 1, "one two"},
        {"dollar signs", "prog $one two$ x", 1, "one two"},
        {"exclamation marks, the first quote", "prog !a b! x", 1, "a b"},
        {"a quote ends at its own kind only", "prog #a \"b# x", 1, "a \"b"},
        {"an opening parenthesis is no quote", "prog (a b)", 1, "(a"},
        {"a quote inside a word is kept", "prog a\"b c\"", 1, "a\"b"},
        {"an empty quoted word is found", "prog \"\" x", 1, ""},
        {"and the word after it", "prog \"\" x", 2, "x"},
        {"a quote left open", "prog \"open to the end", 1, kMissing},
        {"a closed quote at the very end", "prog \"closed\"", 1, "closed"},
        {"two spaces are one", "prog  a   b", 2, "b"},
        {"leading blanks", "   prog", 0, "prog"},
        {"an empty line", "", 0, kMissing},
        {"blanks only", " \t\r\n", 0, kMissing},
        {"a TAB is no end after a space", "prog\tword", 0, "prog\tword"},
        {"a TAB ends a word after a TAB", "prog \tx\ty", 1, "x"},
        {"no blank before: the end is a space", "prog \tx\ty", 2, "y"},
        {"after a TAB the end of the line is no end", "prog \tx", 1, kMissing},
        {"the last blank skipped decides", "prog \t x y", 1, "x"},
        {"a line feed ends a word after a line feed", "prog \nx\ny", 1, "x"},
        {"a control character ends only a word it preceded", "prog\x01x", 0, "prog\x01x"},
        {"high bytes are word characters", "prog \xe9t\xe9 \xa0", 1, "\xe9t\xe9"},
        {"a quote after a TAB ends at the quote", "prog \t'a\tb'", 1, "a\tb"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        win::seam::SetCommandLine(r.line);
        // The earlier temporary gives CmdArgStr a ring position to move on from. free is where the
        // scratch will be written next.
        testing_support::MakeTemp("earlier");
        char* const free = ScratchNext();
        const int32_t index = TempIndex;
        const char* got = CmdArgStr(r.n);
        // Indices run from 1 to 15: index % 15 + 1 takes 7 to 8 and 15 back to 1.
        EXPECT_EQ(TempIndex, index % 15 + 1) << "a new current temporary";
        EXPECT_EQ(TempRing[TempIndex].text, free);
        if (r.want == kMissing) {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(CurrentText(), "?");
            // Even a missing word writes "?" with a zero after it at the free position.
            EXPECT_EQ(free[1], '\0');
        } else {
            EXPECT_EQ(got, free);
            EXPECT_EQ(CurrentText(), r.want);
            // The word is followed by four zero bytes in the scratch.
            EXPECT_EQ(std::string(free + CurrentText().size(), 4), std::string(4, '\0'));
        }
    }
}

TEST(CmdArgStr, WordZeroIsTheProgramAsStarted) {
    // /proc/self/cmdline holds the process's arguments, each ended by a zero; the text before the
    // first zero is word 0 as started.
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string program = all.substr(0, all.find('\0'));
    // A path with a blank or a quote would be split or unquoted by CmdArgStr, so the comparison
    // only holds for a path without them.
    ASSERT_EQ(program.find_first_of(" \t\""), std::string::npos) << "a path that needs no quotes";
    EXPECT_STREQ(CmdArgStr(0), program.c_str());
}

// Moves the free position to kNearWrap, where the scratch holds the least.
constexpr size_t kNearWrap = kScratchWrap - 20;
// A text ending at kNearWrap needs at least 4 bytes of room, so when the free position is past
// kNearWrap-4 the scratch is first filled up to the wrap. Each temporary takes its length plus 4
// bytes; from offset 0, for example, a text of kNearWrap-4 bytes leaves the free position at
// exactly kNearWrap.
void FreeNearWrap() {
    const size_t at = static_cast<size_t>(ScratchNext() - Scratch);
    // A text ending at the wrap offset sends the free position back to the start.
    if (at > kNearWrap - 4) testing_support::MakeTemp(std::string(kScratchWrap - at, 'f'));
    const size_t from = static_cast<size_t>(ScratchNext() - Scratch);
    testing_support::MakeTemp(std::string(kNearWrap - 4 - from, 'f'));
}

// A word that does not fit at the free position is missing rather than written past the
// scratch's limit.
TEST(CmdArgStr, AWordLongerThanTheRoomIsMissing) {
    FreeNearWrap();
    // A word needs its length plus four zero bytes, so a word of room-4 bytes fits exactly and one
    // of room-3 does not.
    const size_t room = kScratchSizedEnd - kNearWrap;
    ASSERT_EQ(static_cast<size_t>(ScratchNext() - Scratch), kNearWrap);
    struct Row {
        const char* label;
        std::string word;
        bool fits;
    } const rows[] = {
        {"fits with its zeros", std::string(room - 4, 'w'), true},
        {"one byte too long", std::string(room - 3, 'w'), false},
        {"a quoted word as long as a big line", "\"" + std::string(700000, 'q') + "\"", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        const std::string line = "prog " + r.word + " next";
        win::seam::SetCommandLine(line.c_str());
        // The previous row's CmdArgStr calls moved the free position, so it is placed at kNearWrap
        // again.
        FreeNearWrap();
        const char* got = CmdArgStr(1);
        if (r.fits) {
            ASSERT_NE(got, nullptr);
            EXPECT_EQ(TempRing[TempIndex].length, static_cast<int32_t>(r.word.size()));
        } else {
            EXPECT_EQ(got, nullptr);
            EXPECT_EQ(CurrentText(), "?");
        }
        // A word too long to copy is still skipped whole, so the word after it is found intact.
        EXPECT_STREQ(CmdArgStr(2), "next") << "the words after it are still there";
    }
}

}  // namespace
}  // namespace corvalite
