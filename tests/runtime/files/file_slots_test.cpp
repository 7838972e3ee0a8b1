// File slots: opening for reading and writing, reading, closing, sizes, time stamps and the
// existence test.
#include "runtime/files/file_slots.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>

#include "platform/kernel/error.hpp"
#include "platform/kernel/file.hpp"
#include "tests/support/temp_dir.hpp"

namespace corvalite {
namespace {

using testing_support::ReadWholeFile;
using testing_support::TempDir;

// Writes through the raw handle that OpenWrite returned; a failed WriteFile fails the test at
// once.
void Write(win::HANDLE file, const std::string& text) {
    win::DWORD written = 0;
    ASSERT_TRUE(
        win::WriteFile(file, text.data(), static_cast<win::DWORD>(text.size()), &written, nullptr));
}

// A failed open stores INVALID_HANDLE_VALUE in the slot and "File not found: " plus the name in
// LastFileError. Reading that slot then gives 0 bytes and leaves the buffer alone, and its size
// reads as -1 in the low 32 bits.
TEST(OpenRead, AMissingFileLeavesMinusOneAndItsName) {
    TempDir dir;
    const std::string name = dir.File("missing.txt");
    EXPECT_EQ(OpenRead(3, name.c_str(), 0), win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileSlots[3], win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(std::string(LastFileError), "File not found: " + name);
    char buffer[8] = "intact";
    EXPECT_EQ(ReadBytes(3, buffer, 4), 0u);
    EXPECT_STREQ(buffer, "intact");
    EXPECT_EQ(static_cast<int32_t>(FileSize(3)), -1);
}

// ReadBytes returns the count read and writes a zero right after the bytes, so the buffer needs
// one byte more than the request. Here 40 bytes come in, buffer[40] becomes zero and buffer[41] is
// untouched.
TEST(OpenRead, ReadsAndTerminates) {
    TempDir dir;
    const std::string name = dir.Write("forty.txt", std::string(40, 'f'));
    win::HANDLE file = OpenRead(0, name.c_str(), 0);
    ASSERT_NE(file, win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileSlots[0], file);
    EXPECT_EQ(FileSize(0), 40);
    char buffer[101];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(ReadBytes(0, buffer, 100), 40u);
    EXPECT_EQ(buffer[40], '\0');
    EXPECT_EQ(buffer[41], 'x');
    EXPECT_EQ(ReadBytes(0, buffer, 100), 0u) << "at the end nothing is read";
    EXPECT_EQ(buffer[0], 'f') << "and no zero is written";
}

// A third argument other than 0 or 1 is the address of a list of directories separated by ';'. The
// file is found in the second directory, while a file in an unlisted directory is not found.
TEST(OpenRead, AlongASearchPath) {
    TempDir first, second, elsewhere;
    second.Write("found.txt", "in second");
    elsewhere.Write("hidden.txt", "elsewhere");
    const std::string paths = first.path() + ";" + second.path();
    win::HANDLE file = OpenRead(4, "found.txt", reinterpret_cast<uintptr_t>(paths.c_str()));
    ASSERT_NE(file, win::INVALID_HANDLE_VALUE);
    char buffer[32];
    EXPECT_EQ(ReadBytes(4, buffer, 31), 9u);
    EXPECT_STREQ(buffer, "in second");

    std::strcpy(LastFileError, "earlier");
    EXPECT_EQ(OpenRead(5, "hidden.txt", reinterpret_cast<uintptr_t>(paths.c_str())),
              win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileSlots[5], win::INVALID_HANDLE_VALUE);
    EXPECT_STREQ(LastFileError, "earlier") << "a failed lookup leaves the text alone";
}

// Three nested 100-character directories make the found path over 300 bytes long. Such a result
// counts as not found, and LastFileError is left untouched.
TEST(OpenRead, ASearchResultLongerThanItsBufferIsNotFound) {
    TempDir dir;
    std::string deep = dir.path();
    for (int i = 0; i < 3; ++i) {
        deep += "/" + std::string(100, static_cast<char>('a' + i));
        ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
    }
    std::ofstream(deep + "/far.txt") << "far";
    std::strcpy(LastFileError, "earlier");
    EXPECT_EQ(OpenRead(5, "far.txt", reinterpret_cast<uintptr_t>(deep.c_str())),
              win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileSlots[5], win::INVALID_HANDLE_VALUE);
    EXPECT_STREQ(LastFileError, "earlier");
}

// Search value 1 asks for the default search, which finds a file in the current directory.
TEST(OpenRead, TheDefaultSearchPathIncludesTheCurrentDirectory) {
    TempDir dir;
    dir.Write("here.txt", "here");
    dir.Enter();
    ASSERT_NE(OpenRead(6, "here.txt", 1), win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileSize(6), 4);
}

// A null name fails with either search value and leaves INVALID_HANDLE_VALUE in the slot.
TEST(OpenRead, ANullNameOpensNothing) {
    EXPECT_EQ(OpenRead(2, nullptr, 0), win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileSlots[2], win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenRead(2, nullptr, 1), win::INVALID_HANDLE_VALUE);
}

// 'a' and 'A' append, while 'u' and 'U' write over the start and keep the rest, so XY over
// 0123456789 gives XY23456789. 'O', 'w' and 0 truncate, and so does 'a' with bit 8 set, which
// shows the mode is not cut down to one byte.
TEST(OpenWrite, ModesAppendUpdateOrTruncate) {
    struct Row {
        const char* label;
        int32_t mode;
        const char* want;
    } const rows[] = {
        {"a appends", 'a', "0123456789XY"}, {"A appends", 'A', "0123456789XY"},
        {"u updates", 'u', "XY23456789"},   {"U updates", 'U', "XY23456789"},
        {"O truncates", 'O', "XY"},         {"w truncates", 'w', "XY"},
        {"0 truncates", 0, "XY"},           {"a with high bits truncates", 0x100 | 'a', "XY"},
    };
    TempDir dir;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        const std::string name = dir.Write("ten.txt", "0123456789");
        win::HANDLE file = OpenWrite(7, name.c_str(), r.mode);
        ASSERT_NE(file, win::INVALID_HANDLE_VALUE);
        Write(file, "XY");
        CloseFile(7);
        EXPECT_EQ(ReadWholeFile(name), r.want);
    }
}

// Each of the three kinds of mode creates the file when it does not exist.
TEST(OpenWrite, CreatesAMissingFileInEveryMode) {
    TempDir dir;
    for (int32_t mode : {'a', 'u', 'O'}) {
        const std::string name = dir.File(std::string("new-") + static_cast<char>(mode));
        ASSERT_NE(OpenWrite(8, name.c_str(), mode), win::INVALID_HANDLE_VALUE);
        CloseFile(8);
        EXPECT_EQ(access(name.c_str(), F_OK), 0);
    }
}

// A failed OpenWrite stores "Could not open " plus the name. A 2000-character name is cut to
// sizeof LastFileError - 1 characters, leaving room for the terminator.
TEST(OpenWrite, FailureKeepsTheNameCutToTheBuffer) {
    TempDir dir;
    const std::string bad = dir.File("no-such-dir/file.txt");
    EXPECT_EQ(OpenWrite(1, bad.c_str(), 'O'), win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(FileSlots[1], win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(std::string(LastFileError), "Could not open " + bad);

    const std::string huge = dir.File(std::string(2000, 'q'));
    OpenRead(1, huge.c_str(), 0);
    const std::string want = ("File not found: " + huge).substr(0, sizeof LastFileError - 1);
    EXPECT_EQ(std::string(LastFileError), want);
}

TEST(OpenWrite, ADirectoryCannotBeOpened) {
    TempDir dir;
    EXPECT_EQ(OpenWrite(1, dir.path().c_str(), 'O'), win::INVALID_HANDLE_VALUE);
    EXPECT_EQ(OpenRead(1, dir.path().c_str(), 0), win::INVALID_HANDLE_VALUE);
}

// -1, 11, 12 and the int32 extremes are refused: an open fails with ERROR_INVALID_PARAMETER, a
// read gives 0, and no slot changes. 11 is swapped for 12 when closing because CloseFile(11)
// closes every slot.
TEST(FileSlotNumbers, OutsideTheTableAreRejectedSafely) {
    TempDir dir;
    const std::string name = dir.Write("x.txt", "x");
    for (int32_t slot : {-1, 11, 12, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(slot);
        win::SetLastError(0);
        EXPECT_EQ(OpenRead(slot, name.c_str(), 0), win::INVALID_HANDLE_VALUE);
        EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_PARAMETER);
        EXPECT_EQ(OpenWrite(slot, name.c_str(), 'a'), win::INVALID_HANDLE_VALUE);
        char buffer[4];
        EXPECT_EQ(ReadBytes(slot, buffer, 3), 0u);
        CloseFile(slot == 11 ? 12 : slot);
    }
    // No slot gained a handle, and the file was neither truncated nor appended to.
    for (win::HANDLE held : FileSlots) EXPECT_EQ(held, nullptr);
    EXPECT_EQ(ReadWholeFile(name), "x");
}

// Closing a free slot does nothing, and closing slot 5 empties only that slot. CloseFile(11) then
// empties every slot, including slot 6, which holds INVALID_HANDLE_VALUE from the failed open.
TEST(CloseFile, OneSlotOrAll) {
    TempDir dir;
    const std::string name = dir.Write("c.txt", "c");
    CloseFile(3);  // a free slot: nothing
    for (int32_t slot : {0, 5, 10}) OpenRead(slot, name.c_str(), 0);
    OpenRead(6, dir.File("absent").c_str(), 0);
    CloseFile(5);
    EXPECT_EQ(FileSlots[5], nullptr);
    EXPECT_NE(FileSlots[10], nullptr);
    CloseFile(11);
    for (win::HANDLE held : FileSlots) EXPECT_EQ(held, nullptr);
}

// Small values are taken as slot numbers and larger ones as the address of a name. A missing file
// and a free slot both give -1 in the low 32 bits.
TEST(FileSize, OfNamesAndSlots) {
    TempDir dir;
    const std::string name = dir.Write("five.txt", "12345");
    EXPECT_EQ(FileSize(reinterpret_cast<uintptr_t>(name.c_str())), 5);
    const std::string missing = dir.File("missing");
    EXPECT_EQ(static_cast<int32_t>(FileSize(reinterpret_cast<uintptr_t>(missing.c_str()))), -1);
    EXPECT_EQ(static_cast<int32_t>(FileSize(9)), -1) << "a free slot";

    // A sparse file past 4 GiB: the high half counts.
    const std::string big = dir.File("big.bin");
    // truncate grows the empty file to 5 GiB without writing data; a size over 32 bits shows that
    // the high half is combined in, both by name and by slot.
    ASSERT_EQ(truncate(dir.Write("big.bin", "").c_str(), (int64_t{5} << 30)), 0);
    EXPECT_EQ(FileSize(reinterpret_cast<uintptr_t>(big.c_str())), int64_t{5} << 30);
    OpenRead(2, big.c_str(), 0);
    EXPECT_EQ(FileSize(2), int64_t{5} << 30);
}

// Past the slots, values below 128 are codes, no name's address: nothing is read there.
TEST(FileSize, SmallValuesPastTheSlotsAreRefused) {
    // Each refused value returns -1 in the low 32 bits and sets ERROR_INVALID_PARAMETER.
    for (uintptr_t value : {11u, 12u, 100u, 127u}) {
        SCOPED_TRACE(value);
        win::SetLastError(0);
        EXPECT_EQ(static_cast<int32_t>(FileSize(value)), -1);
        EXPECT_EQ(win::GetLastError(), win::ERROR_INVALID_PARAMETER);
    }
}

// Both stamps are first set to an old fixed time. After TouchFile with 1 through a handle opened
// in update mode, the modification time must be more than an hour later.
TEST(TouchFile, SetsTheTimesThroughAWritableHandle) {
    TempDir dir;
    const std::string name = dir.Write("t.txt", "t");
    struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), old, 0), 0);
    win::HANDLE file = OpenWrite(4, name.c_str(), 'u');
    EXPECT_NE(TouchFile(file, 1), 0);
    CloseFile(4);
    struct stat info;
    ASSERT_EQ(stat(name.c_str(), &info), 0);
    EXPECT_GT(info.st_mtime, 1000000000 + 3600);
}

// On a read-only handle TouchFile fails. With 0 it returns 0; with 1 the failure is fatal, exiting
// with 156 and a message that begins with GetLastError.
TEST(TouchFile, FailsOnAReadOnlyHandleAndMayBeFatal) {
    TempDir dir;
    const std::string name = dir.Write("r.txt", "r");
    win::HANDLE file = OpenRead(4, name.c_str(), 0);
    EXPECT_EQ(TouchFile(file, 0), 0);
    EXPECT_EXIT(TouchFile(file, 1), testing::ExitedWithCode(156),
                "Fatal error:\nGetLastError:\r\n");
}

// With 1 the search is closed and FindHandle is null, but FindData keeps the match, "prog.asm" of
// 3 bytes. With 0 the returned handle is kept in FindHandle. A failed search with 1 sets the
// attributes to FILE_ATTRIBUTE_NORMAL yet keeps the last name.
TEST(FileExists, KeepsOrClosesTheSearch) {
    TempDir dir;
    dir.Write("prog.asm", "nop");
    dir.Enter();
    EXPECT_NE(FileExists("*.as?", 1), 0u);
    EXPECT_EQ(FindHandle, nullptr);
    EXPECT_STREQ(FindData.cFileName, "prog.asm");
    EXPECT_EQ(FindData.nFileSizeLow, 3u);

    const uintptr_t kept = FileExists("prog.asm", 0);
    EXPECT_NE(kept, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(FindHandle), kept);

    EXPECT_EQ(FileExists("*.txt", 1), 0u);
    EXPECT_EQ(FindHandle, nullptr);
    EXPECT_EQ(FindData.dwFileAttributes, win::FILE_ATTRIBUTE_NORMAL);
    EXPECT_STREQ(FindData.cFileName, "prog.asm") << "a failed test keeps the last entry";
    // A null name finds nothing and returns 0.
    EXPECT_EQ(FileExists(nullptr, 1), 0u);
}

// A directory is found just as a file is.
TEST(FileExists, ADirectoryCounts) {
    TempDir dir;
    mkdir(dir.File("sub").c_str(), 0755);
    EXPECT_NE(FileExists(dir.File("sub").c_str(), 1), 0u);
}

}  // namespace
}  // namespace corvalite
