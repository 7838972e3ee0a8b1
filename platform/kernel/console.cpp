// Standard handles and the key wait. On a terminal, keys come in raw mode and the escape
// sequences of cursor and function keys become the two-code form (prefix, then key code).
#include "platform/kernel/console.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/kernel/error.hpp"
#include "platform/kernel/handles.hpp"
#include "platform/kernel/key_decoder.hpp"

namespace win {

namespace {

// The key code a two-code key still owes the next call, or -1.
int pendingCode = -1;

constexpr int kEscape = 27;

int ReadByte() {
    unsigned char byte;
    for (;;) {
        ssize_t n = ::read(STDIN_FILENO, &byte, 1);
        if (n == 1) return byte;
        if (n < 0 && errno == EINTR) continue;
        return -1;
    }
}

// A byte that follows within the time a terminal takes to send a whole sequence, or -1.
int ReadFollowingByte() {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    if (::poll(&in, 1, 50) != 1) return -1;
    return ReadByte();
}

int ReadTerminalKey() {
    termios saved;
    if (::tcgetattr(STDIN_FILENO, &saved) != 0) return ReadByte();
    termios raw = saved;
    // No echo, no line editing, no signals (Ctrl+C is a key, 3), Enter stays carriage return.
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
    raw.c_iflag &= static_cast<tcflag_t>(~(ICRNL | INLCR | IXON));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    int result = ReadByte();
    if (result == kEscape) {
        detail::KeyCode key;
        if (detail::DecodeEscapeSequence(ReadFollowingByte, key)) {
            pendingCode = key.code;
            result = key.prefix;
        }
    } else if (result == 127) {
        result = 8;  // the Backspace key
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    return result;
}

}  // namespace

HANDLE GetStdHandle(DWORD which) {
    switch (which) {
        case STD_INPUT_HANDLE:
            return detail::StandardFile(STDIN_FILENO);
        case STD_OUTPUT_HANDLE:
            return detail::StandardFile(STDOUT_FILENO);
        case STD_ERROR_HANDLE:
            return detail::StandardFile(STDERR_FILENO);
        default:
            SetLastError(ERROR_INVALID_HANDLE);
            return INVALID_HANDLE_VALUE;
    }
}

BOOL FlushConsoleInputBuffer(HANDLE input) {
    detail::FileObject* file = detail::FileFromHandle(input);
    if (file == nullptr) return FALSE;
    if (::isatty(file->fd)) ::tcflush(file->fd, TCIFLUSH);
    return TRUE;
}

int _getch() {
    if (pendingCode >= 0) {
        int code = pendingCode;
        pendingCode = -1;
        return code;
    }
    if (!::isatty(STDIN_FILENO)) return ReadByte();
    return ReadTerminalKey();
}

}  // namespace win
