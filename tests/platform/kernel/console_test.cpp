#include "platform/kernel/console.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/kernel/error.hpp"
#include "platform/kernel/file.hpp"

namespace {

using namespace win;

// Each test runs in a process of its own, so standard input may be replaced for good.
void InputFrom(int fd) {
    ASSERT_EQ(::dup2(fd, STDIN_FILENO), STDIN_FILENO);
}

std::vector<int> Keys(int count) {
    std::vector<int> keys;
    for (int i = 0; i < count; ++i) keys.push_back(_getch());
    return keys;
}

TEST(Getch, PipeGivesOneByteAtATime) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const std::string typed = "a\x1b[A\xE0H\r";
    ASSERT_EQ(::write(pipeEnds[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    ::close(pipeEnds[1]);
    InputFrom(pipeEnds[0]);
    // Nothing is translated off a terminal: the escape sequence arrives byte by byte.
    EXPECT_EQ(Keys(8), (std::vector<int>{'a', 27, '[', 'A', 0xE0, 'H', '\r', -1}));
}

class TerminalInput : public testing::Test {
protected:
    void SetUp() override {
        master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(master_, 0);
        ASSERT_EQ(::grantpt(master_), 0);
        ASSERT_EQ(::unlockpt(master_), 0);
        int slave = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave, 0);
        InputFrom(slave);
        ::close(slave);
        ASSERT_EQ(::tcgetattr(STDIN_FILENO, &before_), 0);
    }
    void TearDown() override {
        if (master_ >= 0) ::close(master_);
    }
    void Type(const std::string& keys) {
        ASSERT_EQ(::write(master_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }
    // Types the keys at once when _getch holds the terminal raw: keys that arrive while the
    // terminal is cooked are edited by the line discipline on arrival (Backspace erases, Ctrl+C
    // signals); keys that arrive raw stay as typed until read.
    void TypeWhileRaw(const std::string& keys) {
        for (int i = 0; i < 5000; ++i) {
            termios now;
            if (::tcgetattr(master_, &now) == 0 && !(now.c_lflag & ICANON)) break;
            ::usleep(1000);
        }
        Type(keys);
    }
    int master_ = -1;
    termios before_{};
};

TEST_F(TerminalInput, CursorAndFunctionKeysBecomeTwoCodes) {
    const struct {
        const char* label;
        const char* sequence;
        int prefix;
        int code;
    } rows[] = {
        {"up", "\x1b[A", 224, 72},        {"down", "\x1b[B", 224, 80},
        {"left", "\x1b[D", 224, 75},      {"right", "\x1b[C", 224, 77},
        {"home", "\x1b[H", 224, 71},      {"end", "\x1bOF", 224, 79},
        {"home ~", "\x1b[1~", 224, 71},   {"end ~", "\x1b[4~", 224, 79},
        {"page up", "\x1b[5~", 224, 73},  {"page down", "\x1b[6~", 224, 81},
        {"insert", "\x1b[2~", 224, 82},   {"delete", "\x1b[3~", 224, 83},
        {"F1", "\x1bOP", 0, 59},          {"F4", "\x1bOS", 0, 62},
        {"F5", "\x1b[15~", 0, 63},        {"F6", "\x1b[17~", 0, 64},
        {"F10", "\x1b[21~", 0, 68},       {"F11", "\x1b[23~", 224, 133},
        {"F12", "\x1b[24~", 224, 134},    {"ctrl up", "\x1b[1;5A", 224, 72},
        {"console F2", "\x1b[[B", 0, 60},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        Type(r.sequence);
        EXPECT_EQ(_getch(), r.prefix);
        EXPECT_EQ(_getch(), r.code);
    }
}

TEST_F(TerminalInput, PlainKeysAndTheTerminalIsRestored) {
    std::thread typist([this] { TypeWhileRaw("x\r\x7f\x03"); });
    EXPECT_EQ(Keys(4), (std::vector<int>{'x', 13, 8, 3}));  // Enter, Backspace, Ctrl+C
    typist.join();
    Type("\x1b");
    EXPECT_EQ(_getch(), 27);  // a lone Escape
    Type("\x1b[99~q");
    EXPECT_EQ(_getch(), 27);  // an unknown sequence is swallowed whole
    EXPECT_EQ(_getch(), 'q');
    termios after;
    ASSERT_EQ(::tcgetattr(STDIN_FILENO, &after), 0);
    EXPECT_EQ(after.c_lflag, before_.c_lflag);
    EXPECT_EQ(after.c_iflag, before_.c_iflag);
}

TEST_F(TerminalInput, FlushDiscardsTypedAhead) {
    Type("stale");
    ::usleep(20000);  // let the pseudo-terminal deliver it
    EXPECT_TRUE(FlushConsoleInputBuffer(GetStdHandle(STD_INPUT_HANDLE)));
    Type("k");
    EXPECT_EQ(_getch(), 'k');
}

TEST(StandardHandles, WriteAndReadThroughFileCalls) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    int savedOut = ::dup(STDOUT_FILENO);
    ASSERT_EQ(::dup2(pipeEnds[1], STDOUT_FILENO), STDOUT_FILENO);
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(out, "hello", 5, &written, nullptr));
    EXPECT_EQ(written, 5u);
    char buffer[8] = {};
    ASSERT_EQ(::read(pipeEnds[0], buffer, sizeof buffer), 5);
    ::dup2(savedOut, STDOUT_FILENO);  // the test's own report goes there
    EXPECT_STREQ(buffer, "hello");

    InputFrom(pipeEnds[0]);
    ASSERT_EQ(::write(pipeEnds[1], "in", 2), 2);
    DWORD read = 0;
    EXPECT_TRUE(ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &read, nullptr));
    EXPECT_EQ(std::string(buffer, read), "in");
    EXPECT_TRUE(FlushConsoleInputBuffer(GetStdHandle(STD_INPUT_HANDLE)));  // not a terminal

    EXPECT_TRUE(CloseHandle(out));  // the standard streams stay open
    EXPECT_TRUE(WriteFile(out, "", 0, &written, nullptr));
    EXPECT_EQ(GetStdHandle(12345), INVALID_HANDLE_VALUE);
    EXPECT_FALSE(FlushConsoleInputBuffer(nullptr));
}

}  // namespace
