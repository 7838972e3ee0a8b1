// tests/runtime/strings/build_test.cpp
#include "runtime/strings/build.hpp"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <string_view>

#include "platform/kernel/error.hpp"
#include "platform/ui/headless/message_boxes.hpp"
#include "platform/ui/window.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/core/fatal.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/core/start.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/operands.hpp"
#include "tests/support/temp_dir.hpp"

namespace corvalite {
namespace {

using testing_support::Addr;
using testing_support::MakeTemp;
using testing_support::ReadWholeFile;
using testing_support::TempDir;

// Scans every string slot for the block. Heap results are expected to be recorded here, while
// texts built into array elements are not.
bool IsRegistered(uintptr_t block) {
    for (int i = 0; i < kStringSlotCount; ++i) {
        if (Addr(StringSlots[i]) == block) return true;
    }
    return false;
}

// Copies exactly size bytes, embedded zeros included, so a test can check the two zero bytes that
// follow each heap result.
std::string Text(uintptr_t at, size_t size) {
    return std::string(reinterpret_cast<char*>(at), size);
}

// Each row first makes its temporaries. Every 127 operand then takes the next one, oldest first.
// Small codes name constant texts, and codes past the table add nothing.
TEST(StrBuildVariable, JoinsOperandsInListOrder) {
    StartRuntime();
    static const char kTail[] = "tail";
    struct Row {
        const char* label;
        std::vector<std::string> temps;  // produced oldest first
        std::vector<uintptr_t> operands;
        std::string want;
    };
    const Row rows[] = {
        {"one temporary", {"abc"}, {127}, "abc"},
        {"two temporaries: the older first", {"first", "second"}, {127, 127}, "firstsecond"},
        {"temporaries around constants", {"a", "b"}, {127, 1, 127, 2, 5}, "a\r\nb\t    "},
        {"spaces, the letter and the null constant", {}, {3, 4, 7, 0}, "   X"},
        {"an address between temporaries", {"x", "y"}, {127, Addr(kTail), 127}, "xtaily"},
        {"codes past the table name nothing", {"z"}, {8, 119, 126, 127}, "z"},
        {"three temporaries among other operands",
         {"x", "y", "z"},
         {127, Addr(kTail), 127, 3, 127},
         "xtaily z"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // Temporaries are made before the build so that the ring holds them in the order the 127
        // operands consume them.
        for (const std::string& t : r.temps) MakeTemp(t);
        std::vector<uintptr_t> list = r.operands;
        // The entry after the operands is the old value that the result replaces. EmptyString()
        // there leaves nothing to release.
        list.push_back(Addr(EmptyString()));
        // The low bits carry only the operand count, so the trailing old-value entry is not
        // counted.
        const uint32_t control =
            kBuildHeap | kBuildVariable | static_cast<uint32_t>(r.operands.size());
        const uintptr_t built = StrBuild(control, list.data());
        EXPECT_TRUE(IsRegistered(built));
        // A heap result ends in two zero bytes, checked as part of the text.
        EXPECT_EQ(Text(built, r.want.size() + 2), r.want + std::string(2, '\0'));
        // Each row frees its result so that the string slots do not fill across rows.
        FreeString(static_cast<intptr_t>(built));
    }
}

TEST(StrBuildVariable, ReleasesTheOldValueOnlyAfterBuilding) {
    MakeTemp("new");
    const uint32_t freesBefore = FreeCount;
    // One temporary ("new") joined into a fresh value whose old value is the empty string.
    const uintptr_t first = StrBuild(0xC0000001, {127, Addr(EmptyString())});
    EXPECT_EQ(FreeCount, freesBefore) << "EmptyString is never released";
    // The old value is itself an operand: it must still be readable while the result is built.
    const uintptr_t second = StrBuild(0xC0000002, {first, first, first});
    EXPECT_EQ(Text(second, 7), std::string("newnew\0", 7));
    EXPECT_FALSE(IsRegistered(first));
    EXPECT_TRUE(IsRegistered(second));
    EXPECT_EQ(FreeCount, freesBefore + 1);
}

// Bytes that differ from their neighbours, so that a byte copied from or to the wrong place
// shows in the result.
std::string Distinct(size_t length, char first) {
    // Cycles through 23 consecutive byte values starting at first. For example, 'a' gives 'a'
    // through 'w' and then repeats.
    std::string text(length, ' ');
    for (size_t i = 0; i < length; ++i) text[i] = static_cast<char>(first + i % 23);
    return text;
}

TEST(StrBuildVariable, MeasuresAndCopiesAddressOperandsAtEveryAlignment) {
    // Zeros just before the text and other bytes just after its zero: a measure that looks at
    // the wrong end of its block gets a length that shows in the built text.
    alignas(16) char area[96];
    // Offsets 0 to 15 within a 16-byte aligned area cover every alignment of the operand's start.
    for (size_t offset = 0; offset < 16; ++offset) {
        for (size_t length = 0; length <= 40; ++length) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << ", length " << length);
            const std::string text = Distinct(length, 'a');
            // Zero bytes before the text catch a measure that scans backwards or from the wrong
            // end.
            std::memset(area, 0, offset);
            std::memcpy(area + offset, text.data(), length);
            area[offset + length] = '\0';
            // Fills everything after the terminator with 'z', so over-reading past the zero adds
            // visible bytes. The largest case, 15 + 40 + 1, stays within the 96-byte area.
            std::memset(area + offset + length + 1, 'z', sizeof area - offset - length - 1);
            const uintptr_t built =
                StrBuild(0xC0000001, {Addr(area + offset), Addr(EmptyString())});
            EXPECT_EQ(Text(built, length + 2), text + std::string(2, '\0'));
            FreeString(static_cast<intptr_t>(built));
        }
    }
}

// Short operands are copied in pieces sized by their length: every length on either side of a
// piece's size, next to every other, must land whole and in order.
TEST(StrBuildVariable, JoinsOperandsOfEveryShortLength) {
    // Lengths sit on and around 1, 2, 4, 8, 16, 32 and 64, and each is paired with every other.
    const size_t lengths[] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 64, 100};
    for (const size_t first : lengths) {
        for (const size_t second : lengths) {
            SCOPED_TRACE(testing::Message() << first << " then " << second);
            const std::string a = Distinct(first, 'A');
            const std::string b = Distinct(second, 'a');
            // a is used twice, so the same source copied into two places must come out identical.
            const uintptr_t built = StrBuild(
                0xC0000003, {Addr(a.c_str()), Addr(b.c_str()), Addr(a.c_str()), Addr(EmptyString())});
            // The expected size is both copies of a, plus b, plus the two trailing zeros.
            EXPECT_EQ(Text(built, 2 * first + second + 2), a + b + a + std::string(2, '\0'));
            FreeString(static_cast<intptr_t>(built));
        }
    }
}

// Texts that end on the last byte of a page or begin on the first, with no readable page beyond:
// measuring or copying one byte outside the text faults.
TEST(StrBuildVariable, ReadsNothingBeyondATextAtAPageEdge) {
    // Three pages are mapped and the outer two made inaccessible, so only the middle page can be
    // read.
    const long page = sysconf(_SC_PAGESIZE);
    char* const pages = static_cast<char*>(
        mmap(nullptr, 3 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(pages, MAP_FAILED);
    ASSERT_EQ(mprotect(pages, page, PROT_NONE), 0);
    ASSERT_EQ(mprotect(pages + 2 * page, page, PROT_NONE), 0);
    char* const first = pages + page;
    // The final readable byte holds the terminator of the text that ends at the page edge.
    char* const last = pages + 2 * page - 1;  // the zero of a text that ends on the page
    for (size_t length = 0; length <= 40; ++length) {
        SCOPED_TRACE(length);
        const std::string text = Distinct(length, 'e');
        // Places the text so that its zero lands exactly on last. With length 0, the operand is
        // just that zero byte.
        char* const ending = last - length;
        std::memcpy(ending, text.data(), length);
        *last = '\0';
        // The second text begins on the first readable byte, with the inaccessible page right
        // before it.
        std::memcpy(first, text.data(), length);
        first[length] = '\0';
        const uintptr_t built =
            StrBuild(0xC0000002, {Addr(ending), Addr(first), Addr(EmptyString())});
        // Only the joined text is compared, so no byte outside either operand needs to be read.
        EXPECT_EQ(Text(built, 2 * length), text + text);
        FreeString(static_cast<intptr_t>(built));
    }
    munmap(pages, 3 * page);
}

TEST(StrBuildVariable, WideAddressOperandsCountTwoBytesPerUnit) {
    // The wide form reads the address operand as 16-bit units up to a zero unit and ends the
    // result with a zero unit.
    static const char16_t kWide[] = u"h\u00e9!";
    const uintptr_t built = StrBuild(0xC0000401, {Addr(kWide), Addr(EmptyString())});
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(built)), u"h\u00e9!");
    EXPECT_EQ(reinterpret_cast<const char16_t*>(built)[3], u'\0');
}

TEST(StrBuildVariable, ResultPastTwoGibibytesIsFatal) {
    // The two temporaries' lengths are forged after creation. Their sum passes INT32_MAX, so the
    // sizing pass alone must end the process with code 255 and a "HeapAlloc" message.
    EXPECT_EXIT(
        {
            // Only the sizing pass runs: the lengths are never copied.
            MakeTemp("a");
            TempRing[TempIndex].length = INT32_MAX;
            MakeTemp("b");
            TempRing[TempIndex].length = 2;
            StrBuild(0xC0000002, {127, 127, Addr(EmptyString())});
        },
        testing::ExitedWithCode(255), "HeapAlloc");
}

// An array element read through element access: its text as the current temporary, its
// descriptor as that entry's origin.
StrDesc* ReadElementLike(ArrayHeader* array, int index) {
    // Steps the temporary ring, copies the element's descriptor into the new entry and records the
    // element as that entry's origin. The element form of StrBuild uses this origin to find its
    // destination.
    StrDesc* element = &Elements(array)[index];
    StrDesc& entry = TempStep(1);
    entry = *element;
    TempOrigin[TempIndex] = element;
    return element;
}

TEST(StrBuildElement, ReplacesTheElementReadBeforeTheOperands) {
    ArrayHeader* array = CreateArray(2, 3, nullptr);
    StrDesc* element = ReadElementLike(array, 1);
    MakeTemp("value");
    // The result goes into the element itself, and the returned address is the element's new text.
    const uintptr_t built = StrBuild(0x80000001, {127});
    EXPECT_EQ(built, Addr(element->text));
    EXPECT_EQ(std::string(element->text, element->length), "value");
    EXPECT_EQ(element->text[5], '\0');
    EXPECT_FALSE(IsRegistered(Addr(element->text))) << "element texts are not registered";

    // Assigning again releases the owned text; the new one may use the old among its operands.
    const uint32_t freesBefore = FreeCount;
    // The first read marks the destination; the second supplies the element's current text "value"
    // as the 127 operand.
    ReadElementLike(array, 1);  // the destination
    ReadElementLike(array, 1);  // the same element as an operand
    static const char kMore[] = "+more";
    StrBuild(0x80000002, {127, Addr(kMore)});
    // The previously owned "value" text is released exactly once, after the new text is built from
    // it.
    EXPECT_EQ(FreeCount, freesBefore + 1);
    EXPECT_EQ(std::string(element->text, element->length), "value+more");
}

TEST(StrBuildElement, SharedOldTextsAreNotReleasedAndEmptyResultsOwnNothing) {
    ArrayHeader* array = CreateArray(2, 3, nullptr);
    static char borrowed[] = "borrowed";
    struct Row {
        const char* label;
        StrDesc old;
        std::string value;
    };
    const Row rows[] = {
        {"never assigned, now empty", {nullptr, 0}, ""},
        {"borrowed text (negative length)", {borrowed, -8}, "x"},
        {"empty string", {EmptyString(), 0}, "yz"},
    };
    // Each row uses its own element, so no row sees another's old value.
    int index = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        // Installs the old descriptor. A null text, a negative (borrowed) length or the empty
        // string must not be freed on replacement.
        Elements(array)[index] = r.old;
        StrDesc* element = ReadElementLike(array, index++);
        const uint32_t freesBefore = FreeCount;
        MakeTemp(r.value);
        StrBuild(0x80000001, {127});
        EXPECT_EQ(FreeCount, freesBefore);
        EXPECT_EQ(element->length, static_cast<int32_t>(r.value.size()));
        // An empty result points the element at EmptyString() rather than at an allocated block.
        if (r.value.empty()) {
            EXPECT_EQ(element->text, EmptyString());
        } else {
            EXPECT_EQ(std::string(element->text, element->length), r.value);
        }
    }
    // The borrowed text must be left untouched by the replacement.
    EXPECT_STREQ(borrowed, "borrowed");
}

TEST(StrBuildElement, AnEntryNoElementWasReadIntoIsFatal) {
    EXPECT_EXIT(
        {
            CurrentLine = 41;
            MakeTemp("x");
            static const char kText[] = "text";
            StrBuild(0x80000001, {Addr(kText)});
        },
        testing::ExitedWithCode(256 - 6), "Line 41: Count too high");
}

TEST(StrBuildBuffer, CutsToCapacityAndLeavesTheRestOfTheBuffer) {
    static const char kText[] = "-tail";
    struct Row {
        const char* label;
        std::string buffer;
        std::string want;
    };
    const Row rows[] = {
        {"longer result is cut", "....", "ab-t"},
        {"shorter result leaves the tail", "..........", "ab-tail..."},
        {"exact fit", ".......", "ab-tail"},
    };
    // The destination buffer is the entry before the two operand temporaries. The 7-byte result
    // "ab-tail" is cut to the buffer's length, and no zero is added. For example, a 4-byte buffer
    // gets "ab-t", and a 10-byte one keeps its last three dots.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        std::string buffer = r.buffer;
        StrDesc& destination = TempStep(1);
        destination = {buffer.data(), static_cast<int32_t>(buffer.size())};
        MakeTemp("a");
        MakeTemp("b");
        StrBuild(0x00000803, {127, 127, Addr(kText)});
        EXPECT_EQ(buffer, r.want);
    }
}

TEST(StrBuildOutput, ResultBecomesTheNewTemporaryWhenItFits) {
    MakeTemp("x");
    const int32_t before = TempIndex;
    char buffer[4] = {};
    // Turns the current temporary into a 4-byte buffer descriptor that receives the result.
    TempRing[before] = {buffer, 4};
    static const char kText[] = "abc";
    // The result fits the buffer, so the ring advances to a new entry describing the result.
    const uintptr_t built = StrBuild(0x00000801, {Addr(kText)});
    EXPECT_NE(TempIndex, before);
    EXPECT_EQ(Addr(TempRing[TempIndex].text), built);
    EXPECT_EQ(TempRing[TempIndex].length, 3 + 24);
    EXPECT_EQ(std::string(buffer, 3), "abc");
}

TEST(StrBuildOutput, ResultTooLargeForTheScratchIsBuiltOnTheHeap) {
    TempDir dir;
    const std::string big(700000, 'q');
    MakeTemp("x");
    const int32_t index = TempIndex;
    // Records the scratch's free position; a heap-built result must leave it unchanged.
    char* const free = ScratchNext();
    ASSERT_NE(OpenWrite(3, dir.File("out").c_str(), 'w'), win::INVALID_HANDLE_VALUE);
    const uint32_t allocsBefore = AllocCount;
    const uint32_t freesBefore = FreeCount;
    // 700000 bytes cannot be staged in the scratch. The file form builds the result with one heap
    // allocation, frees it after writing and returns 0.
    EXPECT_EQ(StrBuild((4 << kBuildFileShift) | 1, {Addr(big.c_str())}), 0u);
    CloseFile(3);
    EXPECT_EQ(ReadWholeFile(dir.File("out")), big);
    EXPECT_EQ(AllocCount, allocsBefore + 1);
    EXPECT_EQ(FreeCount, freesBefore + 1);
    EXPECT_EQ(TempIndex, index);
    EXPECT_EQ(ScratchNext(), free);
}

TEST(StrBuildOutput, RoomNeverOverwritesAnOperandLeftFromTheScratchsLastTurn) {
    // A temporary near the scratch's start, then the free position wraps round to before it.
    std::string kept(1000, ' ');
    for (size_t i = 0; i < kept.size(); ++i) kept[i] = static_cast<char>('a' + i % 26);
    MakeTemp("pad");
    MakeTemp(kept);
    const StrDesc old = TempRing[TempIndex];
    ASSERT_GT(old.text, Scratch);
    // Commits a temporary that ends at the wrap point, so the next free position returns to
    // Scratch, before the kept text.
    TempCommit(Scratch + kScratchWrap, 1);
    ASSERT_EQ(ScratchNext(), Scratch);
    // Restores the kept text as the current temporary, so it becomes the 127 operand.
    TempRing[TempIndex] = old;
    std::string buffer(1100, '.');
    // The buffer destination sits one entry back, and the ring is stepped forward again to the
    // operand.
    StrDesc& destination = TempStep(-1);
    destination = {buffer.data(), 1100};
    TempStep(1);
    const std::string head(100, 'F');
    // 100 + 1000 bytes fill the buffer exactly. A result staged at Scratch would overwrite kept
    // before it was copied.
    StrBuild(0x00000802, {Addr(head.c_str()), 127});
    EXPECT_EQ(buffer, head + kept);
}

TEST(StrBuildWindow, SetsTheTargetWindowsText) {
    TargetWindow = win::CreateWindowExA(0, "static", "", 0, 0, 0, 0, 0, nullptr, nullptr,
                                        nullptr, nullptr);
    ASSERT_NE(TargetWindow, nullptr);
    static const char kText[] = "Hello";
    // The narrow window form. The wide call below differs only in the 0x400 bit and reads 16-bit
    // units.
    StrBuild(0x00001001, {Addr(kText)});
    char narrow[16];
    win::GetWindowTextA(TargetWindow, narrow, sizeof narrow);
    EXPECT_STREQ(narrow, "Hello");
    static const char16_t kWide[] = u"W\u00fcrde\u4E2D";
    StrBuild(0x00001401, {Addr(kWide)});
    char16_t wide[16];
    win::GetWindowTextW(TargetWindow, wide, 16);
    EXPECT_EQ(std::u16string(wide), kWide);
}

TEST(StrBuildWindow, AFailedCallIsReportedAndTheEngineCarriesOn) {
    // Scripts one OK press so that the reported failure does not block the run.
    win::headless::ScriptMessageBoxes({win::IDOK});
    // A null target window makes the text call fail. The failure is reported in one message box
    // whose caption begins "GetLastError:".
    TargetWindow = nullptr;
    static const char kText[] = "lost";
    StrBuild(0x00001001, {Addr(kText)});
    ASSERT_EQ(win::headless::ShownMessageBoxes().size(), 1u);
    EXPECT_EQ(win::headless::ShownMessageBoxes()[0].caption, "GetLastError:\r\n#");
}

class StrBuildFile : public testing::Test {
protected:
    void SetUp() override {
        // Each test opens slot 3 for writing in a fresh directory.
        ASSERT_NE(OpenWrite(3, dir_.File("out").c_str(), 'w'), win::INVALID_HANDLE_VALUE);
    }
    // Closes the slot first so that everything written is in the file before it is read.
    std::string Written() {
        CloseFile(3);
        return ReadWholeFile(dir_.File("out"));
    }
    // The file field holds the slot plus one, so field 4 names slot 3.
    static constexpr uint32_t kSlot3 = 4 << kBuildFileShift;
    TempDir dir_;
};

TEST_F(StrBuildFile, WritesTheResultToTheSlot) {
    MakeTemp("line");
    StrBuild(kSlot3 | 2, {127, 1});
    EXPECT_EQ(Written(), "line\r\n");
}

TEST_F(StrBuildFile, NextWriteCountRaisesAddressOperandsOnceAndIsCleared) {
    static const char kRecord[] = {'a', '\0', 'b', 'c', '\0', 'z'};
    // The first write takes 5 bytes of the record, past its first zero, and the count is then
    // cleared. The second write stops at the first zero, giving "a\0bc\0" and then "a".
    NextWriteCount = 5;
    StrBuild(kSlot3 | 1, {Addr(kRecord)});
    EXPECT_EQ(NextWriteCount, 0u);
    StrBuild(kSlot3 | 1, {Addr(kRecord)});
    EXPECT_EQ(Written(), std::string("a\0bc\0a", 6));
}

TEST_F(StrBuildFile, NextWriteCountNeverWritesPastTheResult) {
    MakeTemp("abc");
    // The count is capped at the result's length, so only the three bytes of "abc" are written.
    NextWriteCount = 100;
    StrBuild(kSlot3 | 1, {127});
    EXPECT_EQ(Written(), "abc");
}

TEST_F(StrBuildFile, WideFormWritesUpToTheFirstZeroUnit) {
    static const char16_t kWide[] = u"ab";
    // Both operands are written as their 16-bit units, two bytes each: 8 bytes for "ab" twice.
    StrBuild(kSlot3 | kBuildWide | 2, {Addr(kWide), Addr(kWide)});
    EXPECT_EQ(Written(), std::string("a\0b\0a\0b\0", 8));
}

TEST_F(StrBuildFile, FieldsNamingNoSlotWriteNothingAndReportIt) {
    // Field 0 is a file form only with the 16-bit bit lifting the word past 63: slot -1.
    const uint32_t fields[] = {0, 12, 13, 14, 15};
    // Each field that names no slot shows one message box, so one OK press is scripted per field.
    win::headless::ScriptMessageBoxes(std::vector<int>(std::size(fields), win::IDOK));
    static const char16_t kText[] = u"never";
    for (const uint32_t field : fields) {
        SCOPED_TRACE(field);
        StrBuild((field << kBuildFileShift) | kBuildWide | 1, {Addr(kText)});
    }
    EXPECT_EQ(win::headless::ShownMessageBoxes().size(), std::size(fields));
    EXPECT_EQ(Written(), "");
}

// Runs fn with standard input reading input and standard output going to a file; returns what
// was printed.
template <class Fn>
std::string WithConsole(const std::string& input, Fn fn) {
    TempDir dir;
    int in[2];
    // The input is written in full and the write end closed, so reads after it see end of input.
    EXPECT_EQ(pipe(in), 0);
    EXPECT_EQ(write(in[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
    close(in[1]);
    // Descriptors 0 and 1 are saved so that they can be restored after fn runs.
    const int savedIn = dup(0);
    const int savedOut = dup(1);
    dup2(in[0], 0);
    close(in[0]);
    const std::string outName = dir.File("stdout");
    FILE* out = fopen(outName.c_str(), "w");
    // fn's output through descriptor 1 goes straight into the file.
    dup2(fileno(out), 1);
    fn();
    dup2(savedIn, 0);
    dup2(savedOut, 1);
    close(savedIn);
    close(savedOut);
    // The file is closed only after descriptor 1 is restored, so all output is flushed before it
    // is read.
    fclose(out);
    return ReadWholeFile(outName);
}

TEST(StrBuildConsole, PrintsUpToTheFirstZeroByte) {
    static const char kText[] = "shown";
    const std::string printed = WithConsole("", [] {
        NextWriteCount = 50;  // the console form does not take it
        // The console form prints up to the first zero and ignores NextWriteCount.
        StrBuild(0x00000002, {Addr(kText), 1});
    });
    EXPECT_EQ(printed, "shown\r\n");
}

TEST(StrBuildConsole, WaitsForAKeyAndReturnsItsCode) {
    struct Row {
        const char* label;
        std::string input;
        uintptr_t want;
    };
    const Row rows[] = {
        {"plain key", "x", 'x'},
        {"extended key: the second code", std::string("\xe0K", 2), 'K'},
        {"function key: the second code", std::string("\0;", 2), ';'},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        uintptr_t key = 0;
        static const char kPrompt[] = "?";
        const std::string printed =
            WithConsole(r.input, [&] { key = StrBuild(0x00000021, {Addr(kPrompt)}); });
        EXPECT_EQ(printed, "?");
        EXPECT_EQ(key, r.want);
    }
}

}  // namespace
}  // namespace corvalite
