/*
 * Exercises the file layer through its Windows-style calls on real files under temporary
 * directories. It covers CreateFileA dispositions, path errors and share modes, both between
 * handles of one process and across a fork. It also covers reads, writes, seeks and sizes beyond 4
 * GiB, handle validity after close, and non-regular files such as FIFOs, terminals and sockets.
 * The remaining tests check attributes, SYSTEMTIME/FILETIME conversion and SearchPathA. Most tests
 * set or clear the last error before a call, so the later GetLastError check reflects only that
 * call.
 */
#include "platform/kernel/file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/kernel/error.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace win;
using testing_support::ReadWholeFile;
using testing_support::TempDir;

// The read-write access that most opens here use, matching the writer a file slot holds.
constexpr DWORD kReadWrite = GENERIC_READ | GENERIC_WRITE;

// Wraps CreateFileA with no security attributes, normal attributes and no template, so each test
// states only what varies.
HANDLE Open(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    return CreateFileA(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

// Fails the current test unless every byte is written. The ASSERTs return from this helper only,
// so callers continue after a failed write.
void Write(HANDLE file, const std::string& text) {
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
    ASSERT_EQ(written, text.size());
}

// Each row gets its own file f0, f1, … so the rows cannot disturb one another.
TEST(CreateFile, Dispositions) {
    TempDir dir;
    const struct {
        const char* label;
        bool exists;
        DWORD disposition;
        bool opens;
        DWORD error;          // last error after the call
        const char* content;  // of the file afterwards; null: no file
    } rows[] = {
        {"open existing", true, OPEN_EXISTING, true, 0, "0123456789"},
        {"open existing, missing", false, OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND, nullptr},
        {"open always, existing", true, OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS, "0123456789"},
        {"open always, missing", false, OPEN_ALWAYS, true, 0, ""},
        {"create always, existing", true, CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS, ""},
        {"create always, missing", false, CREATE_ALWAYS, true, 0, ""},
        {"create new, existing", true, CREATE_NEW, false, ERROR_FILE_EXISTS, "0123456789"},
        {"create new, missing", false, CREATE_NEW, true, 0, ""},
        {"truncate existing", true, TRUNCATE_EXISTING, true, 0, ""},
        {"truncate existing, missing", false, TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND,
         nullptr},
    };
    int n = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        std::string path = dir.File("f" + std::to_string(n++));
        // Turns the full path back into a name under the directory by dropping the directory
        // prefix and the one separator after it.
        if (r.exists) dir.Write(path.substr(dir.path().size() + 1), "0123456789");
        // A value no call would produce, so rows expecting 0 prove that a successful open resets
        // the last error.
        SetLastError(12345);
        HANDLE file = Open(path, kReadWrite, FILE_SHARE_READ, r.disposition);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, r.opens);
        // Opening an existing file with OPEN_ALWAYS or CREATE_ALWAYS succeeds yet reports
        // ERROR_ALREADY_EXISTS. A failed open with CREATE_NEW reports ERROR_FILE_EXISTS instead.
        EXPECT_EQ(GetLastError(), r.error);
        if (file != INVALID_HANDLE_VALUE) {
            EXPECT_TRUE(CloseHandle(file));
        }
        // stat sees the disk directly, so a refused open is shown to create nothing: both
        // OPEN_EXISTING and TRUNCATE_EXISTING leave no file behind.
        struct stat facts;
        bool present = ::stat(path.c_str(), &facts) == 0;
        EXPECT_EQ(present, r.content != nullptr);
        if (r.content != nullptr) {
            EXPECT_EQ(ReadWholeFile(path), r.content);
        }
    }
}

// A directory cannot be opened as a file even with OPEN_ALWAYS. Each row expects a different path
// error.
TEST(CreateFile, PathErrors) {
    TempDir dir;
    std::string plain = dir.Write("plain", "x");
    const struct {
        const char* label;
        std::string name;
        DWORD disposition;
        DWORD error;
    } rows[] = {
        {"directory", dir.path(), OPEN_EXISTING, ERROR_ACCESS_DENIED},
        {"directory, created", dir.path(), OPEN_ALWAYS, ERROR_ACCESS_DENIED},
        {"missing directory", dir.File("none/f"), OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
        {"through a file", plain + "/f", OPEN_ALWAYS, ERROR_PATH_NOT_FOUND},
        {"empty name", "", OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
        {"too long", dir.File(std::string(300, 'n')), OPEN_ALWAYS, ERROR_FILENAME_EXCED_RANGE},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        // Opening a regular file as a directory component, "plain/f", reports a missing path
        // rather than a missing file.
        EXPECT_EQ(Open(r.name, GENERIC_READ, FILE_SHARE_READ, r.disposition), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), r.error);
    }
    // A null name must fail without crashing. Only the handle is checked here, not the last error.
    EXPECT_EQ(CreateFileA(nullptr, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
}

TEST(CreateFile, BackslashSeparatesDirectories) {
    TempDir dir;
    ::mkdir(dir.File("sub").c_str(), 0755);
    dir.Write("sub/inner.txt", "inside");
    // Windows separators in the path must reach the same file as '/'.
    HANDLE file =
        Open(dir.path() + "\\sub\\inner.txt", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    char buffer[16] = {};
    DWORD read = 0;
    EXPECT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), "inside");
    CloseHandle(file);
}

// While one handle holds the file for read-write and shares only reading, each row tries a second
// open against it.
TEST(CreateFile, SharingBetweenHandles) {
    TempDir dir;
    std::string path = dir.Write("shared", "0123456789");
    // A writer that shares reading only, as file slots open files.
    HANDLE writer = Open(path, kReadWrite, FILE_SHARE_READ, OPEN_ALWAYS);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    const struct {
        const char* label;
        DWORD access;
        DWORD share;
        DWORD disposition;
        bool opens;
    } rows[] = {
        {"second writer", kReadWrite, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_ALWAYS, false},
        {"reader that refuses writers", GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING, false},
        {"reader that shares writing", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
         OPEN_EXISTING, true},
        {"truncating writer", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, CREATE_ALWAYS,
         false},
        {"attributes only", 0, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING, true},
    };
    // Any refusal must be ERROR_SHARING_VIOLATION. This includes a truncating CREATE_ALWAYS open,
    // which also must not empty the file first.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        HANDLE other = Open(path, r.access, r.share, r.disposition);
        EXPECT_EQ(other != INVALID_HANDLE_VALUE, r.opens);
        if (other != INVALID_HANDLE_VALUE) {
            CloseHandle(other);
        } else {
            EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        }
    }
    EXPECT_EQ(ReadWholeFile(path), "0123456789");  // the refused truncation changed nothing
    CloseHandle(writer);
    // The same open that the writer used succeeds again, so the share lock ended with CloseHandle.
    HANDLE again = Open(path, kReadWrite, FILE_SHARE_READ, OPEN_ALWAYS);
    EXPECT_NE(again, INVALID_HANDLE_VALUE);  // closing released the file
    CloseHandle(again);
}

// Repeats the sharing rules with the holder in a forked child, so the locks must be visible across
// processes and not only within the process.
TEST(CreateFile, SharingBetweenProcesses) {
    TempDir dir;
    std::string path = dir.Write("shared", "0123456789");
    // The ready pipe tells the parent the child holds the file. The done pipe keeps the child
    // holding it until the parent has run every row.
    int ready[2], done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {  // holds the file as a file slot does until told to let go
        HANDLE held = Open(path, kReadWrite, FILE_SHARE_READ, OPEN_ALWAYS);
        // The child reports its own open's result, because an ASSERT in a forked child would not
        // reach the parent's test.
        char c = held != INVALID_HANDLE_VALUE ? 'y' : 'n';
        (void)::write(ready[1], &c, 1);
        (void)::read(done[0], &c, 1);
        ::_exit(0);
    }
    char c = 0;
    // Blocks until the child has opened the file, so the rows never run before the lock exists.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    const struct {
        const char* label;
        DWORD access;
        DWORD share;
        bool opens;
    } rows[] = {
        {"writer", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, false},
        {"reader refusing writers", GENERIC_READ, FILE_SHARE_READ, false},
        {"reader sharing writes", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        HANDLE other = Open(path, r.access, r.share, OPEN_EXISTING);
        EXPECT_EQ(other != INVALID_HANDLE_VALUE, r.opens);
        if (other != INVALID_HANDLE_VALUE) {
            CloseHandle(other);
        } else {
            EXPECT_EQ(GetLastError(), ERROR_SHARING_VIOLATION);
        }
    }
    (void)::write(done[1], "x", 1);
    // The child is reaped before the check below, so its handle is gone when the file is opened
    // again.
    int status = 0;
    ::waitpid(child, &status, 0);
    HANDLE after = Open(path, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_NE(after, INVALID_HANDLE_VALUE);  // the child's end released its hold
    CloseHandle(after);
}

// Walks one handle through the pointer arithmetic: after the 2-byte append at offset 10 the
// pointer is 12. Moving back 3 gives 9, so the read returns bytes 9 to 11, "9ab".
TEST(FileHandles, ReadWriteSeekAndSize) {
    TempDir dir;
    std::string path = dir.Write("data", "0123456789");
    HANDLE file = Open(path, kReadWrite, FILE_SHARE_READ, OPEN_ALWAYS);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // Append as a file slot does: to the end, then write.
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_END), 10u);
    Write(file, "ab");
    EXPECT_EQ(SetFilePointer(file, -3, nullptr, FILE_CURRENT), 9u);
    char buffer[100];
    DWORD read = 0;
    EXPECT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), "9ab");
    EXPECT_TRUE(ReadFile(file, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 0u);  // the end of the file

    SetLastError(0);
    // 12 − 100 would go below zero, so the move fails with ERROR_NEGATIVE_SEEK and the pointer
    // stays at 12.
    EXPECT_EQ(SetFilePointer(file, -100, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 12u);  // unmoved
    // An unknown move method is rejected with ERROR_INVALID_PARAMETER rather than treated as one
    // of the three.
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);

    // Beyond 4 GiB: the high half travels in distanceHigh (the file stays sparse).
    LONG high = 1;
    // A high half of 1 and a low half of 5 form the offset 2^32 + 5. The return gives the low
    // half, and high is written back unchanged.
    EXPECT_EQ(SetFilePointer(file, 5, &high, FILE_BEGIN), 5u);
    EXPECT_EQ(high, 1);
    Write(file, "z");
    DWORD sizeHigh = 0;
    // Writing one byte at 2^32 + 5 makes the size 2^32 + 6. GetFileSize splits this into 6
    // returned and 1 in sizeHigh, while GetFileSizeEx gives it whole.
    EXPECT_EQ(GetFileSize(file, &sizeHigh), 6u);
    EXPECT_EQ(sizeHigh, 1u);
    LARGE_INTEGER size;
    EXPECT_TRUE(GetFileSizeEx(file, &size));
    EXPECT_EQ(size.QuadPart, (int64_t{1} << 32) + 6);
    EXPECT_TRUE(CloseHandle(file));
}

// Share modes allow both opens. The refusals come from each handle's own access rights, and the
// count is set to 0 even on failure.
TEST(FileHandles, AccessIsCheckedPerHandle) {
    TempDir dir;
    std::string path = dir.Write("data", "abc");
    HANDLE reader = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    // Starts at 7 so that the 0 checked below must come from the failed call.
    DWORD written = 7;
    EXPECT_FALSE(WriteFile(reader, "x", 1, &written, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(written, 0u);
    HANDLE writer = Open(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    char c;
    DWORD read = 7;
    EXPECT_FALSE(ReadFile(writer, &c, 1, &read, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    EXPECT_EQ(read, 0u);
    CloseHandle(reader);
    CloseHandle(writer);
}

// A closed handle, null, INVALID_HANDLE_VALUE and a pointer to an unrelated int must all be told
// apart from real handles. Each call fails with ERROR_INVALID_HANDLE and does not crash.
TEST(FileHandles, StaleAndForeignHandlesAreInvalid) {
    TempDir dir;
    HANDLE file = Open(dir.File("f"), kReadWrite, 0, CREATE_ALWAYS);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(CloseHandle(file));
    int foreign = 0;
    for (HANDLE h : {file, static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE,
                     static_cast<HANDLE>(&foreign)}) {
        SetLastError(0);
        EXPECT_FALSE(CloseHandle(h));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
        DWORD count = 5;
        char c;
        EXPECT_FALSE(ReadFile(h, &c, 1, &count, nullptr));
        EXPECT_EQ(count, 0u);
        // Failure here is INVALID_FILE_SIZE; a null high-part pointer is accepted.
        EXPECT_EQ(GetFileSize(h, nullptr), INVALID_FILE_SIZE);
        EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    }
}

// The files opened after a close may take over the closed file's memory: short names keep the
// open from allocating anything else, so the plain allocator hands that memory straight back.
TEST(FileHandles, AClosedHandleNamesNoLaterFile) {
    TempDir dir;
    // Entering the directory lets the opens use the short relative names that the comment above
    // relies on.
    dir.Enter();
    HANDLE closed = Open("first", kReadWrite, 0, CREATE_ALWAYS);
    ASSERT_NE(closed, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(CloseHandle(closed));
    const char* const names[] = {"later0", "later1", "later2"};
    HANDLE later[3];
    for (int i = 0; i < 3; ++i) {
        later[i] = Open(names[i], kReadWrite, 0, CREATE_ALWAYS);
        ASSERT_NE(later[i], INVALID_HANDLE_VALUE);
        // Even when a new file reuses the closed one's memory, its handle value must differ from
        // the stale one.
        EXPECT_NE(later[i], closed);
    }
    DWORD written = 7;
    // A write through the stale handle must fail and must not reach whichever later file now lives
    // where the closed one did. The empty contents checked below confirm this.
    EXPECT_FALSE(WriteFile(closed, "stale", 5, &written, nullptr));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_EQ(written, 0u);
    EXPECT_FALSE(CloseHandle(closed));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(CloseHandle(later[i]));
        EXPECT_EQ(ReadWholeFile(names[i]), "");
    }
}

// Entries that are no regular files: nothing may wait. A hang ends the test with SIGALRM
// instead of running into the suite's time limit.
class SpecialFiles : public testing::Test {
protected:
    // Arms a 20-second SIGALRM; TearDown disarms it so a finished test leaves no alarm pending.
    void SetUp() override { ::alarm(20); }
    void TearDown() override { ::alarm(0); }
    TempDir dir_;
};

// The open must not block waiting for a writer. With no writer, reading reports end of data, 0
// bytes, at once.
TEST_F(SpecialFiles, AFifoOpensAtOnceAndGivesWhatHasArrived) {
    const std::string fifo = dir_.File("pipe.asm");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Opened as a file slot opens for reading, with no writer: the end of the data, at once.
    HANDLE reader = Open(fifo, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    char buffer[64];
    DWORD read = 7;
    EXPECT_TRUE(ReadFile(reader, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 0u);
    // A writer that wrote three bytes and stays open: those three, then nothing, no waiting.
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    // The non-blocking write-only open succeeds only because the reader above is open.
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "abc", 3), 3);
    EXPECT_TRUE(ReadFile(reader, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), "abc");
    EXPECT_TRUE(ReadFile(reader, buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(read, 0u);
    ::close(writer);
    EXPECT_TRUE(CloseHandle(reader));

    // Opened as a file slot opens for writing: a write the pipe cannot hold fails.
    HANDLE both = Open(fifo, kReadWrite, FILE_SHARE_READ, OPEN_ALWAYS);
    ASSERT_NE(both, INVALID_HANDLE_VALUE);
    // 4 MiB, far more than the pipe can hold with nobody reading it.
    const std::string big(1 << 22, 'x');
    DWORD written = 0;
    EXPECT_FALSE(WriteFile(both, big.data(), static_cast<DWORD>(big.size()), &written, nullptr));
    // The write stops early with ERROR_BUSY instead of blocking, and written may report the part
    // that did fit.
    EXPECT_EQ(GetLastError(), ERROR_BUSY);
    EXPECT_LT(written, big.size());
    EXPECT_TRUE(CloseHandle(both));
    // For writing alone, with no reader at the other end: refused.
    EXPECT_EQ(Open(fifo, GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    // Both earlier handles are closed, so the FIFO has no reader left.
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST_F(SpecialFiles, DevicesGiveWhatTheyHave) {
    // Opens a pseudo-terminal master and unlocks it. The slave's path from ptsname is then opened
    // through CreateFileA like any device.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string terminal = ::ptsname(master);
    const struct {
        std::string path;
        const char* typed;  // written to the terminal's other end first
        std::string want;
    } rows[] = {
        {"/dev/null", nullptr, ""},
        {"/dev/zero", nullptr, std::string(64, '\0')},
        {terminal, nullptr, ""},  // nothing typed: nothing, and no waiting for a key
        {terminal, "ls\n", "ls\n"},
    };
    // The rows run in order: the two terminal rows share one terminal, and the empty read must
    // come before anything is typed.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.path);
        if (r.typed != nullptr) {
            ASSERT_EQ(::write(master, r.typed, std::strlen(r.typed)),
                      static_cast<ssize_t>(std::strlen(r.typed)));
        }
        HANDLE device =
            Open(r.path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
        ASSERT_NE(device, INVALID_HANDLE_VALUE);
        char buffer[64];
        DWORD read = 7;
        // Starts from read = 7, so a device with nothing to give must succeed and set 0 rather
        // than block or leave the count alone.
        EXPECT_TRUE(ReadFile(device, buffer, sizeof buffer, &read, nullptr));
        // The terminal hands a typed line on a moment later; until then it has nothing.
        for (int wait = 0; r.typed != nullptr && read == 0 && wait < 200; ++wait) {
            ::usleep(10000);
            // Retries for up to 200 × 10 ms, about two seconds, and only in rows where something
            // was typed.
            EXPECT_TRUE(ReadFile(device, buffer, sizeof buffer, &read, nullptr));
        }
        EXPECT_EQ(std::string(buffer, read), r.want);
        EXPECT_TRUE(CloseHandle(device));
    }
    ::close(master);
}

TEST_F(SpecialFiles, ASocketIsRefused) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = dir_.File("socket.asm");
    // sun_path must have room for the name and its terminator, which the memcpy copies along.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    // A listening socket is refused both for reading and for reading and writing, each with
    // ERROR_ACCESS_DENIED.
    for (DWORD access : {GENERIC_READ, kReadWrite}) {
        EXPECT_EQ(Open(path, access, FILE_SHARE_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    }
    ::close(listener);
}

// Two files are created whose names could both match a mask, so a lookup that treated '*' or '?'
// as wildcards could pick the wrong one.
TEST(FileAttributes, ExactNameSizeAndKind) {
    TempDir dir;
    dir.Write("a*b?.txt", "twelve bytes");
    dir.Write("aXbY.txt", "other");
    ::mkdir(dir.File("sub").c_str(), 0755);
    WIN32_FILE_ATTRIBUTE_DATA data;
    // A name with wildcard characters is that one file, not a mask.
    ASSERT_TRUE(GetFileAttributesExA(dir.File("a*b?.txt").c_str(), GetFileExInfoStandard, &data));
    // "twelve bytes" is 12 characters, so the size fits the low half alone.
    EXPECT_EQ(data.nFileSizeLow, 12u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    EXPECT_EQ(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
    ASSERT_TRUE(GetFileAttributesExA(dir.File("sub").c_str(), GetFileExInfoStandard, &data));
    EXPECT_NE(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY, 0u);

    // No file is literally named "a*.txt", so the lookup fails even though two names would match
    // it as a mask.
    EXPECT_FALSE(GetFileAttributesExA(dir.File("a*.txt").c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(GetFileAttributesExA(dir.File("no/x").c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

// Ticks count 100-ns units since 1601-01-01. For 2000-02-29 12:30:15.250 the Unix seconds are
// 951782400 + 45015 = 951827415. Multiplied by 10^7, plus 2500000 for 250 ms, plus the 1970 offset
// 116444736000000000, this gives 125963010152500000.
TEST(FileTimes, SystemTimeToFileTimeKnownInstants) {
    const struct {
        SYSTEMTIME time;
        uint64_t ticks;
    } rows[] = {
        {{1601, 1, 0, 1, 0, 0, 0, 0}, 0},
        {{1970, 1, 4, 1, 0, 0, 0, 0}, 116444736000000000ull},
        {{2000, 2, 2, 29, 12, 30, 15, 250}, 125963010152500000ull},
    };
    for (const auto& r : rows) {
        FILETIME ft{};
        ASSERT_TRUE(SystemTimeToFileTime(&r.time, &ft));
        // Joins the two 32-bit halves into one tick count for comparison.
        EXPECT_EQ((uint64_t{ft.dwHighDateTime} << 32) | ft.dwLowDateTime, r.ticks);
    }
    // Rejected: a leap day in a common year, a year before 1601, month 13 and hour 24.
    const SYSTEMTIME invalid[] = {
        {2001, 2, 0, 29, 0, 0, 0, 0},  // no leap day
        {1600, 12, 0, 31, 0, 0, 0, 0},
        {2000, 13, 0, 1, 0, 0, 0, 0},
        {2000, 1, 0, 1, 24, 0, 0, 0},
    };
    for (const SYSTEMTIME& t : invalid) {
        FILETIME ft{};
        EXPECT_FALSE(SystemTimeToFileTime(&t, &ft));
        EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    }
}

// A read-only handle cannot change times. A read-write handle can, and the new time is read back
// through the path.
TEST(FileTimes, SetFileTimeNeedsWriteAccess) {
    TempDir dir;
    std::string path = dir.Write("stamp", "x");
    SYSTEMTIME when{2010, 6, 0, 15, 8, 0, 0, 0};
    FILETIME ft;
    ASSERT_TRUE(SystemTimeToFileTime(&when, &ft));

    HANDLE reader = Open(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    EXPECT_FALSE(SetFileTime(reader, &ft, &ft, &ft));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    CloseHandle(reader);

    HANDLE writer = Open(path, kReadWrite, FILE_SHARE_READ, OPEN_EXISTING);
    EXPECT_TRUE(SetFileTime(writer, &ft, &ft, &ft));
    CloseHandle(writer);
    WIN32_FILE_ATTRIBUTE_DATA data;
    ASSERT_TRUE(GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data));
    EXPECT_EQ(data.ftLastWriteTime.dwLowDateTime, ft.dwLowDateTime);
    EXPECT_EQ(data.ftLastWriteTime.dwHighDateTime, ft.dwHighDateTime);
    // Only the high half of the access time is compared.
    EXPECT_EQ(data.ftLastAccessTime.dwHighDateTime, ft.dwHighDateTime);

    SYSTEMTIME now;
    // The call must fill the structure with a time that SystemTimeToFileTime accepts.
    GetSystemTime(&now);
    EXPECT_GE(now.wYear, 2024);
    EXPECT_TRUE(SystemTimeToFileTime(&now, &ft));
}

// The list's second directory ends in a backslash, so a trailing Windows separator must be
// tolerated. "both.txt" exists in each, and the earlier directory in the list wins.
TEST(SearchPath, ListOfDirectoriesAndBufferRules) {
    TempDir first, second;
    first.Write("only-first.txt", "1");
    second.Write("both.txt", "2");
    first.Write("both.txt", "1");
    second.Write("only-second.cfg", "2");
    std::string list = first.path() + ";" + second.path() + "\\";
    char buffer[MAX_PATH];
    char* filePart = nullptr;

    const struct {
        const char* name;
        const char* extension;
        std::string found;  // empty: not found
    } rows[] = {
        {"both.txt", nullptr, first.File("both.txt")},
        {"only-second.cfg", nullptr, second.File("only-second.cfg")},
        {"only-second", ".cfg", second.File("only-second.cfg")},
        {"only-first.txt", ".cfg", first.File("only-first.txt")},  // has an extension already
        {"nowhere.txt", nullptr, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // An extension is appended only to a name that has none; "only-first.txt" keeps its own
        // despite ".cfg".
        DWORD n = SearchPathA(list.c_str(), r.name, r.extension, sizeof buffer, buffer, &filePart);
        if (r.found.empty()) {
            EXPECT_EQ(n, 0u);
            EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
            continue;
        }
        // On success the return is the path length without the terminator. filePart points at the
        // name after the last '/'.
        EXPECT_EQ(n, r.found.size());
        EXPECT_EQ(std::string(buffer), r.found);
        EXPECT_STREQ(filePart, r.found.substr(r.found.rfind('/') + 1).c_str());
    }
    // Too small: the size needed, terminator included, and the buffer left alone.
    std::string want = first.File("both.txt");
    char small[8] = "keep";
    // Needing more room returns the full size, terminator included, and writes nothing into the
    // buffer.
    EXPECT_EQ(SearchPathA(list.c_str(), "both.txt", nullptr, sizeof small, small, nullptr),
              want.size() + 1);
    EXPECT_STREQ(small, "keep");
    // A buffer exactly as long as the path is still one byte short, because the terminator needs a
    // place.
    EXPECT_EQ(SearchPathA(list.c_str(), "both.txt", nullptr, static_cast<DWORD>(want.size()),
                          buffer, nullptr),
              want.size() + 1);
}

// With no list, the current directory is searched: the result is an absolute path, and inodes are
// compared so that how the path is spelled does not matter.
TEST(SearchPath, DefaultOrderFindsTheCurrentDirectory) {
    TempDir dir;
    dir.Write("here.txt", "x");
    dir.Enter();
    char buffer[4096];
    DWORD n = SearchPathA(nullptr, "here.txt", nullptr, sizeof buffer, buffer, nullptr);
    ASSERT_GT(n, 0u);
    struct stat a, b;
    ASSERT_EQ(::stat(buffer, &a), 0);
    ASSERT_EQ(::stat(dir.File("here.txt").c_str(), &b), 0);
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(buffer[0], '/');
    // A name along PATH: every Linux system has sh in one of its directories.
    EXPECT_GT(SearchPathA(nullptr, "sh", nullptr, sizeof buffer, buffer, nullptr), 0u);
}

TEST(SearchPath, ARemovedCurrentFolderIsSkipped) {
    TempDir dir;
    dir.Enter();
    // The current directory now no longer exists, yet the search must go on to the other folders.
    ASSERT_EQ(::rmdir(dir.path().c_str()), 0);
    char buffer[4096];
    // The root's own etc lies in none of the folders searched.
    EXPECT_EQ(SearchPathA(nullptr, "etc", nullptr, sizeof buffer, buffer, nullptr), 0u);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // Finding sh shows the removed folder was skipped rather than ending the search.
    EXPECT_GT(SearchPathA(nullptr, "sh", nullptr, sizeof buffer, buffer, nullptr), 0u);
}

}  // namespace
