/*
 * Tests the process emulation against the real Linux process: module file names compared with the
 * path in /proc/self/exe or replaced by a seam, the own-module handle, the Windows-style command
 * line, CPUID with a seam over leaf 1 EDX, debugger detection and traps, and ExitProcess's exit
 * status. Some tests start a copy or child of this same test binary with a gtest filter and an
 * environment variable; the helper test picked by the filter writes its result to a file the
 * parent reads, and skips itself when that variable is absent.
 */
#include "platform/kernel/process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/error.hpp"
#include "platform/kernel/seams.hpp"
#include "tests/support/temp_dir.hpp"

extern char** environ;

namespace {

using namespace win;

std::string OwnPath() {
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    // readlink does not terminate its output, so the length it returns bounds the string; a
    // failure gives an empty path, which the tests assert against.
    return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string();
}

TEST(ModuleFileName, RealPathAndTooSmallBuffers) {
    std::string own = OwnPath();
    ASSERT_FALSE(own.empty());
    char buffer[4096];
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer, sizeof buffer), own.size());
    EXPECT_EQ(buffer, own);
    EXPECT_EQ(GetModuleFileNameA(GetModuleHandleA(nullptr), buffer, sizeof buffer), own.size());

    char small[6];
    SetLastError(0);
    // With a six-byte buffer the call returns the buffer size, not the path length, and sets
    // ERROR_INSUFFICIENT_BUFFER.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, sizeof small), sizeof small);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(std::string(small), own.substr(0, 5));  // cut and terminated
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, 0), 0u);

    int other = 0;
    // The address of a local variable is no module handle, so the call returns 0.
    EXPECT_EQ(GetModuleFileNameA(&other, buffer, sizeof buffer), 0u);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST(ModuleFileName, SeamReplacesThePathOfAnyLength) {
    // 1 + 300 + 1 + 250 + 5 = 557 characters, more than twice MAX_PATH but within the 1024-byte
    // buffer.
    std::string longPath = "/" + std::string(300, 'd') + "/" + std::string(250, 'e') + "/prog";
    seam::SetModulePath(longPath.c_str());
    std::vector<char> buffer(1024);
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size())),
              longPath.size());
    EXPECT_EQ(std::string(buffer.data()), longPath);
    char small[MAX_PATH];
    // Cut to MAX_PATH - 1 characters plus the terminator, and the return is the buffer size.
    EXPECT_EQ(GetModuleFileNameA(nullptr, small, MAX_PATH), MAX_PATH);
    EXPECT_EQ(std::strlen(small), MAX_PATH - 1);
    seam::SetModulePath(std::nullopt);
    EXPECT_EQ(GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size())),
              OwnPath().size());
}

TEST(ModuleFileName, LongRealDirectory) {
    // A program copied into a directory far deeper than 260 characters still reports its path.
    testing_support::TempDir dir;
    std::string deep = dir.path();
    for (int i = 0; i < 6; ++i) {
        // Six levels of 100 characters each add 606 characters below the temporary directory.
        deep += "/" + std::string(100, static_cast<char>('a' + i));
        ASSERT_EQ(::mkdir(deep.c_str(), 0755), 0);
    }
    std::string copy = deep + "/prog";
    std::string command = "cp '" + OwnPath() + "' '" + copy + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string out = dir.path() + "/out";
    std::string run = "MODULE_PATH_OUT='" + out + "' '" + copy +
                      "' --gtest_filter=ModuleFileName.ReportsToAFile > /dev/null";
    // Only the helper test runs in the copy; its output file carries the path back.
    ASSERT_EQ(std::system(run.c_str()), 0);
    EXPECT_EQ(testing_support::ReadWholeFile(out), copy);
}

// Helper of the test above: runs only inside the copied program.
TEST(ModuleFileName, ReportsToAFile) {
    const char* out = std::getenv("MODULE_PATH_OUT");
    if (out == nullptr) GTEST_SKIP() << "runs as a child of LongRealDirectory";
    std::vector<char> buffer(8192);
    DWORD n = GetModuleFileNameA(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    FILE* file = std::fopen(out, "wb");
    ASSERT_NE(file, nullptr);
    // Writes exactly n bytes, so the file holds the path without a terminator and compares equal
    // to copy.
    std::fwrite(buffer.data(), 1, n, file);
    std::fclose(file);
}

TEST(ModuleHandle, OwnModuleOnly) {
    EXPECT_NE(GetModuleHandleA(nullptr), nullptr);
    std::string own = OwnPath();
    std::string name = own.substr(own.rfind('/') + 1);
    // The executable's base name also resolves to the own module, while the RichEd20.dll name
    // gives null in this process.
    EXPECT_EQ(GetModuleHandleA(name.c_str()), GetModuleHandleA(nullptr));
    EXPECT_EQ(GetModuleHandleA("RichEd20.dll"), nullptr);
}

TEST(CommandLine, QuotesEachArgumentAsWindowsSplitsIt) {
    testing_support::TempDir dir;
    std::string out = dir.File("line");
    std::string own = OwnPath();
    std::vector<std::string> words = {"prog name",  "plain",
                                      "two words",  "say \"hi\"",
                                      "tail\\",     "a dir\\",
                                      "",           "back\\\\\"q",
                                      "c:\\x\\y z", "--gtest_filter=CommandLine.ReportsToAFile"};
    // argv points into words, which must outlive posix_spawn; words[0] becomes the child's
    // argv[0], so the program name is quoted too.
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::string env = "COMMAND_LINE_OUT=" + out;
    // The child gets only this one variable, which switches its helper test on.
    std::vector<char*> envp = {env.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child;
    ASSERT_EQ(posix_spawn(&child, own.c_str(), &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(testing_support::ReadWholeFile(out),
              R"("prog name" plain "two words" "say \"hi\"" tail\ "a dir\\" "" "back\\\\\"q" )"
              R"("c:\x\y z" --gtest_filter=CommandLine.ReportsToAFile)");
}

// Helper of the test above: runs only as its child.
TEST(CommandLine, ReportsToAFile) {
    const char* out = std::getenv("COMMAND_LINE_OUT");
    if (out == nullptr) GTEST_SKIP() << "runs as a child of QuotesEachArgumentAsWindowsSplitsIt";
    FILE* file = std::fopen(out, "wb");
    ASSERT_NE(file, nullptr);
    std::fputs(GetCommandLineA(), file);
    std::fclose(file);
}

TEST(Cpuid, SeamReplacesLeafOneEdxOnly) {
    uint32_t real[4];
    Cpuid(1, real);
    EXPECT_NE(real[3] & (1u << 26), 0u);  // every x86-64 processor has SSE2
    // Only EDX of leaf 1 is replaced: EAX of the same leaf and leaf 0 still come from the
    // processor.
    seam::SetCpuidLeaf1Edx(0);
    uint32_t faked[4];
    Cpuid(1, faked);
    EXPECT_EQ(faked[3], 0u);
    EXPECT_EQ(faked[0], real[0]);
    uint32_t leaf0[4];
    Cpuid(0, leaf0);
    EXPECT_GE(leaf0[0], 1u);  // the highest leaf, untouched by the seam
    seam::SetCpuidLeaf1Edx(std::nullopt);
    Cpuid(1, faked);
    EXPECT_EQ(faked[3], real[3]);
}

volatile sig_atomic_t trapsSeen = 0;
// Writes only a volatile sig_atomic_t, the kind of variable the C standard lets a signal handler
// write.
void CountTrap(int) { trapsSeen = trapsSeen + 1; }

// The trap is counted by a handler instead of ending the process: none without a debugger, one
// with one, whether the seam or the process's real tracer says so.
TEST(Debugger, TrapIsSkippedWithoutOne) {
    struct sigaction count{}, saved{};
    count.sa_handler = CountTrap;
    // Without this handler a SIGTRAP would end the test process; saved keeps the previous action
    // so it can be put back at the end.
    ASSERT_EQ(::sigaction(SIGTRAP, &count, &saved), 0);
    EXPECT_FALSE(IsDebuggerPresent());  // nothing traces the test
    DebugBreakIfAttached();
    EXPECT_EQ(trapsSeen, 0);
    seam::SetDebuggerAttached(true);
    DebugBreakIfAttached();
    EXPECT_EQ(trapsSeen, 1);
    seam::SetDebuggerAttached(false);
    DebugBreakIfAttached();
    EXPECT_EQ(trapsSeen, 1);
    seam::SetDebuggerAttached(std::nullopt);
    ::sigaction(SIGTRAP, &saved, nullptr);
}

// A child whose parent traces it sees a debugger attached.
TEST(Debugger, ATracedProcessSeesItsTracer) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // PTRACE_TRACEME makes the parent this child's tracer; exit code 2 reports that the system
        // refused it.
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(2);
        ::_exit(IsDebuggerPresent() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "this machine lets no process be traced";
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(ExitProcessDeathTest, KeepsTheLowEightBitsAndFlushesStdio) {
    const struct {
        UINT code;
        int status;
    } rows[] = {{0, 0}, {static_cast<UINT>(-5), 251}, {static_cast<UINT>(-99), 157}, {300, 44}};
    for (const auto& r : rows) {
        EXPECT_EXIT(
            {
                std::setvbuf(stderr, nullptr, _IOFBF, 1024);  // held until flushed
                std::fputs("buffered ", stderr);
                ExitProcess(r.code);
            },
            testing::ExitedWithCode(r.status), "buffered");
    }
}

}  // namespace
