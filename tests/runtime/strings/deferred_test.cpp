// tests/runtime/strings/deferred_test.cpp
#include "runtime/strings/deferred.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/operands.hpp"
#include "tests/support/temp_dir.hpp"

namespace corvalite {
namespace {

using testing_support::Addr;
using testing_support::TempDir;

// The current temporary copied into a new heap string, as an assignment does.
std::string Build() {
    const uintptr_t built = StrBuild(0xC0000001, {127, Addr(EmptyString())});
    std::string text(reinterpret_cast<const char*>(built));
    FreeString(static_cast<intptr_t>(built));
    return text;
}

// The heap string of the current temporary and the operands after it, with its exact size.
std::string BuildSized(uint32_t size, std::initializer_list<uintptr_t> more = {}) {
    std::vector<uintptr_t> operands{127};
    operands.insert(operands.end(), more.begin(), more.end());
    operands.push_back(Addr(EmptyString()));
    const uintptr_t built = StrBuild(
        kBuildHeap | kBuildVariable | static_cast<uint32_t>(operands.size() - 1), operands.data());
    std::string text(reinterpret_cast<const char*>(built), size + 2);
    FreeString(static_cast<intptr_t>(built));
    return text;
}

TEST(FileReadStr, HeapStringHoldsExactlyTheFilesBytes) {
    TempDir dir;
    static const char kBytes[] = "line 1\r\n\0\x84\xff\xff\xff tail";
    const std::string bytes(kBytes, sizeof kBytes - 1);
    const std::string name = dir.Write("whole.asm", bytes);
    const StrDesc& temp = FileReadStr(name.c_str());
    EXPECT_EQ(temp.length, static_cast<int32_t>(bytes.size()));
    // The record's first word is the marker, so the text begins with 84 FF FF FF.
    EXPECT_EQ(std::memcmp(temp.text, "\x84\xff\xff\xff\xff\xff\xff\xff", 8), 0);
    EXPECT_EQ(BuildSized(18), bytes + std::string(2, '\0'));
    // A whole-file record can be written again, and reads the file anew.
    dir.Write("whole.asm", std::string(18, 'n'));
    EXPECT_EQ(BuildSized(18), std::string(18, 'n') + std::string(2, '\0'));
}

TEST(FileReadStr, EmptyFileGivesAnEmptyText) {
    TempDir dir;
    const std::string name = dir.Write("empty.txt", "");
    EXPECT_EQ(FileReadStr(name.c_str()).length, 0);
    EXPECT_EQ(Build(), "");
    EXPECT_EQ(FileSlots[9], nullptr) << "slot 9 is closed again";
}

TEST(FileReadStr, BytesAFileNoLongerHasAreZeros) {
    TempDir dir;
    struct Row {
        const char* label;
        bool remove;
        std::string now;
        std::string want;
    };
    const Row rows[] = {
        {"shrank", false, "abc", std::string("abc\0\0\0\0\0", 8)},
        {"vanished", true, "", std::string(8, '\0')},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        const std::string name = dir.Write("changing", "12345678");
        // Leftover bytes in the heap would show up in place of the zeros.
        for (int i = 0; i < 4; ++i) free(strdup(std::string(40, 'G').c_str()));
        FileReadStr(name.c_str());
        if (r.remove) {
            std::filesystem::remove(name);
        } else {
            dir.Write("changing", r.now);
        }
        EXPECT_EQ(BuildSized(8), r.want + std::string(2, '\0'));
    }
}

TEST(FileReadStr, MeasuresTheExactNameNotAMaskMatch) {
    TempDir dir;
    dir.Write("a.txt", "matched by the mask");
    const std::string starred = dir.Write("b*.txt", "star");
    FileReadStr(starred.c_str());
    EXPECT_EQ(Build(), "star");
    EXPECT_EXIT(FileReadStr(dir.File("a*.txt").c_str()), testing::ExitedWithCode(256 - 5),
                "Could not open\n.*a\\*\\.txt\nfor Recall, FileRead\\$ etc\\.");
}

TEST(FileReadStr, MissingFileIsFatalAtOnce) {
    EXPECT_EXIT(FileReadStr("/nonexistent/none.asm"), testing::ExitedWithCode(256 - 5),
                "/nonexistent/none.asm");
}

TEST(FileReadStr, FilesOfTwoGibibytesOrMoreAreFatal) {
    TempDir dir;
    // Sparse files: sizes whose low 32 bits would read as negative, and as small.
    for (const uint64_t size : {uint64_t{1} << 31, (uint64_t{1} << 32) + 5}) {
        SCOPED_TRACE(size);
        const std::string name = dir.Write("big", "");
        ASSERT_EQ(truncate(name.c_str(), static_cast<off_t>(size)), 0);
        EXPECT_EXIT(FileReadStr(name.c_str()), testing::ExitedWithCode(255), "HeapAlloc");
    }
}

TEST(ReplaceStr, ReplacesEveryOccurrenceWithoutOverlap) {
    struct Row {
        const char* label;
        const char* source;
        const char* pattern;
        const char* replacement;
        uint32_t flags;
        const char* want;
    };
    const Row rows[] = {
        {"longer replacement", "a-b-c", "-", "+-+", 0, "a+-+b+-+c"},
        {"empty replacement", "a-b-c", "-", "", 0, "abc"},
        {"limit of one", "a-b-c", "-", "+", 1 << 8, "a+b-c"},
        {"pattern absent", "a-b-c", "xy", "!", 0, "a-b-c"},
        {"self-overlapping pattern", "aaa", "aa", "b", 0, "ba"},
        {"self-overlapping, longer run", "aaaaa", "aa", "[]", 0, "[][]a"},
        {"empty pattern occurs nowhere", "abc", "", "x", 0, "abc"},
        {"at both ends", "xyabxy", "xy", "Z", 0, "ZabZ"},
        {"empty source", "", "a", "b", 0, ""},
        {"without regard to case", "Hello hELLO", "hello", "hi", 1, "hi hi"},
        {"first character folded only", "Hello hELLO", "hello", "hi", 2, "hi hELLO"},
        {"whole words", "cat cats cat", "cat", "dog", 4, "dog cats dog"},
        {"16-bit flag does not apply to 8-bit text", "abc", "b", "X", 128, "aXc"},
        {"backwards does not apply to a list", "abab", "ab", "X", 64, "XX"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        const StrDesc& temp = ReplaceStr(r.source, r.pattern, r.replacement, r.flags);
        EXPECT_EQ(temp.length, static_cast<int32_t>(std::strlen(r.want)));
        EXPECT_EQ(BuildSized(static_cast<uint32_t>(std::strlen(r.want))),
                  std::string(r.want) + std::string(2, '\0'));
    }
}

TEST(ReplaceStr, ListRecordsEachOccurrenceAndTheSourceEnd) {
    static const char kSource[] = "a-b-c";
    const StrDesc& temp = ReplaceStr(kSource, "-", "+-+", 0);
    const auto word = [&](int i) {
        uintptr_t w;
        std::memcpy(&w, temp.text + i * sizeof(uintptr_t), sizeof w);
        return w;
    };
    EXPECT_EQ(static_cast<intptr_t>(word(0)), -124);
    EXPECT_EQ(static_cast<intptr_t>(word(1)), -124);
    EXPECT_EQ(word(3), 1u);
    EXPECT_EQ(word(4), Addr(kSource));
    EXPECT_EQ(word(5), Addr(kSource + 1));
    EXPECT_EQ(word(6), Addr(kSource + 3));
    EXPECT_EQ(word(7), Addr(kSource + 5));
    EXPECT_EQ(word(8), 0u);
}

TEST(ReplaceStr, WrittenWhereItStandsAmongOtherOperands) {
    static const char kTail[] = "!";
    char* at = ScratchNext();
    std::memcpy(at, "<", 2);
    TempCommit(at + 1, 1);
    ReplaceStr("x.y", ".", "--", 0);
    const uintptr_t built = StrBuild(0xC0000003, {127, 127, Addr(kTail), Addr(EmptyString())});
    EXPECT_STREQ(reinterpret_cast<const char*>(built), "<x--y!");
    // Writing it twice gives the same text.
    ReplaceStr("x.y", ".", "--", 0);
    const uintptr_t once = StrBuild(0xC0000001, {127, Addr(EmptyString())});
    const uintptr_t twice = StrBuild(0xC0000001, {127, Addr(EmptyString())});
    EXPECT_STREQ(reinterpret_cast<const char*>(once), "x--y");
    EXPECT_STREQ(reinterpret_cast<const char*>(twice), "x--y");
}

TEST(ReplaceStr, ListPastTheScratchIsFatal) {
    const std::string source(80000, 'a');
    EXPECT_EXIT(ReplaceStr(source.c_str(), "a", "b", 0), testing::ExitedWithCode(256 - 9),
                "Insufficient buffer or New\\$\\(<=0\\)");
}

TEST(ReplaceStr, ListNeverGrowsOverTheTextItSearches) {
    // A source left from before the scratch's last turn, a little ahead of the free position.
    ScratchNext();
    Scratch[kScratchWrap] = '\0';
    TempCommit(Scratch + kScratchWrap, 1);
    ASSERT_EQ(ScratchNext(), Scratch);
    char* const source = Scratch + 1000;
    const auto dashes = [&](size_t count) {
        std::memset(source, '-', count);
        source[count] = '\0';
    };
    dashes(50);  // a list of 50 occurrences ends before the source
    ReplaceStr(source, "-", "+", 0);
    EXPECT_EQ(BuildSized(50), std::string(50, '+') + std::string(2, '\0'));
    dashes(300);  // one of 300 would run into it
    EXPECT_EXIT(ReplaceStr(source, "-", "+", 0), testing::ExitedWithCode(256 - 9),
                "Insufficient buffer");
}

TEST(ReplaceStr, ResultOfTwoGibibytesOrMoreIsFatal) {
    const std::string replacement(1 << 20, 'r');
    const std::string source(3000, 'a');
    EXPECT_EXIT(ReplaceStr(source.c_str(), "a", replacement.c_str(), 0),
                testing::ExitedWithCode(255), "HeapAlloc");
}

TEST(NewStr, StandsForNPlusOneZeroBytes) {
    EXPECT_EQ(NewStr(5).length, 6);
    EXPECT_EQ(BuildSized(6), std::string(8, '\0'));
    // Before another operand, that operand starts where the length says.
    static const char kAfter[] = "ab";
    NewStr(3);
    EXPECT_EQ(BuildSized(6, {Addr(kAfter)}), std::string("\0\0\0\0ab\0\0", 8));
}

TEST(NewStr, CountsOfZeroOrLessAreFatal) {
    for (const int32_t n : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(n);
        EXPECT_EXIT(NewStr(n), testing::ExitedWithCode(256 - 9), "Insufficient buffer");
    }
    EXPECT_EXIT(NewStr(INT32_MAX), testing::ExitedWithCode(255), "HeapAlloc");
}

TEST(DeferredRecords, TextThatOnlyLooksLikeARecordIsCopiedAsText) {
    // Bytes from outside (a file's line, say) that begin like a record, with a wild address.
    char* at = ScratchNext();
    const int64_t words[4] = {-124, -123, 0x12345678, 100};
    std::memcpy(at, words, sizeof words);
    TempCommit(at + sizeof words, 1);
    EXPECT_EQ(
        BuildSized(sizeof words),
        std::string(reinterpret_cast<const char*>(words), sizeof words) + std::string(2, '\0'));
}

TEST(DeferredRecords, ARecordOverwrittenInItsOwnEntryIsCopiedAsText) {
    TempDir dir;
    const std::string name = dir.Write("kept.txt", "file text");
    const StrDesc& temp = FileReadStr(name.c_str());
    // A later producer writes, at the same place and into the same ring entry, bytes of its own
    // that begin like a whole-file record.
    const int64_t words[4] = {-124, -123, 0x12345678, 9};
    std::memcpy(temp.text, words, sizeof words);
    TempRing[TempIndex].length = sizeof words;
    EXPECT_EQ(
        BuildSized(sizeof words),
        std::string(reinterpret_cast<const char*>(words), sizeof words) + std::string(2, '\0'));
}

TEST(DeferredRecords, AnOverwrittenListOfOccurrencesIsNeverFollowed) {
    // Later scratch use has written over the listed occurrences but not the head.
    const StrDesc& temp = ReplaceStr("a-b-c", "-", "++", 0);
    const uintptr_t wild[2] = {0x10, ~uintptr_t{0} - 3};
    std::memcpy(temp.text + 5 * sizeof(uintptr_t), wild, sizeof wild);
    EXPECT_EQ(BuildSized(7), std::string("a-b-c\0\0\0\0", 9));
}

TEST(DeferredRecords, ACutViewOfARecordWritesOnlyItsLength) {
    // A producer that keeps the text and shortens the length (a left-hand substring).
    ReplaceStr("one two", " ", "___", 0);
    TempRing[TempIndex].length = 4;
    EXPECT_EQ(BuildSized(4), std::string("one_\0\0", 6));
}

}  // namespace
}  // namespace corvalite
