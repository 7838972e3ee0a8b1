// File comparison: the first difference and its place, exact and folded, across block ends, and
// the files it cannot open.
#include "runtime/files/file_compare.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "runtime/files/file_slots.hpp"
#include "runtime/strings/temporaries.hpp"
#include "tests/support/operands.hpp"
#include "tests/support/temp_dir.hpp"

namespace corvalite {
namespace {

using testing_support::TempDir;

// English-like text of size bytes; with a position from 1, that byte becomes replacement.
std::string Text(size_t size, size_t position = 0, char replacement = '#') {
    // Repeats the sentence and cuts it to size. position counts from 1, so position 5000 changes
    // text[4999].
    const std::string words = "Line of a report, with Some Words in Mixed case.\r\n";
    std::string text;
    while (text.size() < size) text += words;
    text.resize(size);
    if (position != 0) text[position - 1] = replacement;
    return text;
}

// difference is the first file's byte minus the second's at the first mismatch, taking bytes as
// unsigned, so "a\xff" against "a\x01" gives 255-1 = 254 at position 2. Without a mismatch,
// position is the shorter length. Folded mode sets bit 5 of both bytes before comparing, which
// makes '@' equal '`' and '[' equal '{', but it reports the difference of the raw bytes. Any mode
// other than kCompareFolded compares exactly. The rows place differences at the edges of
// 65536-byte blocks.
TEST(FileCompare, FindsTheFirstDifferenceOrTheShorterSize) {
    std::string upper = Text(200000);
    // Upper-cases only a to z by subtracting 32, giving a text that differs from Text(200000) in
    // case alone.
    for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    struct Row {
        const char* label;
        std::string first;
        std::string second;
        int32_t mode;
        int32_t difference;
        int32_t position;
    } const rows[] = {
        {"identical", "0123456789", "0123456789", kCompareExact, 0, 10},
        {"last byte", "abc", "abd", kCompareExact, 'c' - 'd', 3},
        {"first is the beginning of the second", "abc", "abcdef", kCompareExact, 0, 3},
        {"second is the beginning of the first", "abcdef", "abc", kCompareExact, 0, 3},
        {"both empty", "", "", kCompareExact, 0, 0},
        {"one empty", "", "abc", kCompareExact, 0, 0},
        {"case counts when exact", "Hello", "hELLO", kCompareExact, 'H' - 'h', 1},
        {"case folded", "Hello", "hELLO", kCompareFolded, 0, 5},
        {"any other mode is exact", "Hello", "hELLO", 2, 'H' - 'h', 1},
        {"folding sets bit 5 only", "@[", "`{", kCompareFolded, 0, 2},
        {"folded difference is of the bytes as they are", "abD", "abc", kCompareFolded, 'D' - 'c',
         3},
        {"bytes are unsigned", "a\xff", "a\x01", kCompareExact, 254, 2},
        {"bytes are unsigned, other way", "\x01", "\xff", kCompareExact, -254, 1},
        {"a zero byte is an ordinary byte", std::string("a\0b", 3), std::string("a\0c", 3),
         kCompareExact, 'b' - 'c', 3},
        {"4096 and 4097 agreeing", Text(4096), Text(4097), kCompareExact, 0, 4096},
        {"a difference at byte 5000", Text(6000, 5000, '#'), Text(6000), kCompareExact,
         '#' - Text(5000)[4999], 5000},
        {"last byte of the first block", Text(65536, 65536, '#'), Text(65536), kCompareExact,
         '#' - Text(65536)[65535], 65536},
        {"first byte of the second block", Text(65537), Text(65537, 65537, '#'), kCompareExact,
         Text(65537)[65536] - '#', 65537},
        {"equal over several blocks", Text(3 * 65536 + 7), Text(3 * 65536 + 7), kCompareExact, 0,
         3 * 65536 + 7},
        {"a whole block, then more in the second", Text(65536), Text(65536 + 1), kCompareExact, 0,
         65536},
        {"two whole blocks, then more in the first", Text(2 * 65536 + 3), Text(2 * 65536),
         kCompareExact, 0, 2 * 65536},
        {"folded over blocks, the difference late", Text(200000, 199999, '!'), upper,
         kCompareFolded, '!' - upper[199998], 199999},
    };
    // Both files are rewritten under the same two names for every row.
    TempDir dir;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        const std::string first = dir.Write("first", r.first);
        const std::string second = dir.Write("second", r.second);
        const FileDifference got = FileCompare(first.c_str(), second.c_str(), r.mode);
        EXPECT_EQ(got.difference, r.difference);
        EXPECT_EQ(got.position, r.position);
        // The comparison's files live in slots 9 and 10, which must be empty once it returns.
        EXPECT_EQ(FileSlots[9], nullptr) << "both slots are closed again";
        EXPECT_EQ(FileSlots[10], nullptr);
    }
}

TEST(FileCompare, LeavesTheFreePositionAndTheTemporariesAlone) {
    // Near the wrap offset the blocks reach furthest into the scratch: they must stay inside.
    testing_support::MakeTemp(std::string(kScratchWrap - 40, 'x'));
    testing_support::MakeTemp("kept");
    char* const free = ScratchNext();
    const int32_t index = TempIndex;
    TempDir dir;
    const std::string a = dir.Write("a", Text(300000, 299990, '#'));
    const std::string b = dir.Write("b", Text(300000));
    // The blocks are read into the scratch without making a temporary, so the free position, the
    // ring index and the current text "kept" all stay as they were.
    EXPECT_EQ(FileCompare(a.c_str(), b.c_str(), kCompareExact).position, 299990);
    EXPECT_EQ(ScratchNext(), free);
    EXPECT_EQ(TempIndex, index);
    EXPECT_EQ(std::string(TempRing[TempIndex].text), "kept");
}

// A kernel file that promises a page and holds a line: the bytes it gives are its contents, and
// nothing past them is compared as if it were.
TEST(FileCompare, AFileThatGivesLessThanItsSizeEndsWhereItsBytesDo) {
    const char* name = "/sys/kernel/mm/transparent_hugepage/enabled";
    std::ifstream in(name, std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    // FileSize given an address reports the size the file system claims for that file. The test is
    // meaningful only where that size exceeds the bytes actually read.
    if (contents.empty() || FileSize(reinterpret_cast<uintptr_t>(name)) <= int64_t(contents.size()))
        GTEST_SKIP() << name << " does not promise more than it holds here";
    TempDir dir;
    const std::string longer = dir.Write("longer", contents + "and more");
    // Against the same bytes with more after them, and against an exact copy, the result is the
    // same: no difference, at a position equal to the bytes the kernel file gave.
    for (const std::string& other : {longer, dir.Write("same", contents)}) {
        SCOPED_TRACE(other);
        const FileDifference got = FileCompare(name, other.c_str(), kCompareExact);
        EXPECT_EQ(got.difference, 0);
        EXPECT_EQ(got.position, static_cast<int32_t>(contents.size()));
    }
}

// Sparse files in memory: 4 GiB of holes cost no memory and read fast, though every byte of
// them is read and compared.
TEST(FileCompare, ComparesFilesPast4GiBWhole) {
    if (::access("/dev/shm", W_OK) != 0) GTEST_SKIP() << "no memory file system to hold them";
    ::setenv("TMPDIR", "/dev/shm", 1);
    TempDir dir;
    const int64_t size = (int64_t{1} << 32) + 10;
    auto sparse = [&](const char* name, char last) {
        const std::string path = dir.File(name);
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
        EXPECT_GE(fd, 0);
        // One byte written at offset size-1 makes a file of size bytes whose other bytes read as
        // zeros.
        EXPECT_EQ(::pwrite(fd, &last, 1, size - 1), 1);
        ::close(fd);
        return path;
    };
    const std::string a = sparse("a", 'x');
    const std::string b = sparse("b", 'y');
    // The files agree for 2^32+9 zero bytes and differ only in the last, so difference is 'x'
    // minus 'y', which is -1. position is an int32_t and keeps only the low bits of the count.
    const FileDifference got = FileCompare(a.c_str(), b.c_str(), kCompareExact);
    EXPECT_EQ(got.difference, 'x' - 'y');
    EXPECT_EQ(got.position, 10) << "the low 32 bits of 4 GiB + 10";
}

// Exit code 256-5 marks fatal error five. The message names the file that failed, whether it is
// the first or the second, and, as the first case shows, adds a line naming Recall and FileRead$.
// A directory cannot be opened either.
TEST(FileCompareDeath, AFileThatCannotBeOpenedIsFatalErrorFiveWithItsName) {
    TempDir dir;
    const std::string present = dir.Write("present", "x");
    const std::string missing = dir.File("missing.txt");
    EXPECT_EXIT(FileCompare(missing.c_str(), present.c_str(), kCompareExact),
                testing::ExitedWithCode(256 - 5),
                "Could not open\n.*/missing\\.txt\nfor Recall, FileRead\\$ etc\\.");
    EXPECT_EXIT(FileCompare(present.c_str(), missing.c_str(), kCompareExact),
                testing::ExitedWithCode(256 - 5), "Could not open\n.*/missing\\.txt\n");
    EXPECT_EXIT(FileCompare(present.c_str(), dir.path().c_str(), kCompareExact),
                testing::ExitedWithCode(256 - 5), "Could not open\n/.*\nfor Recall");
}

}  // namespace
}  // namespace corvalite
