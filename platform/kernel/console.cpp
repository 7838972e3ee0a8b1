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

namespace win {

namespace {

// The key code a two-code key still owes the next call, or -1.
int pendingCode = -1;

constexpr int kEscape = 27;
constexpr int kExtended = 224;  // prefix of cursor keys, F11 and F12
constexpr int kFunction = 0;    // prefix of F1..F10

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

struct KeyCode {
    int prefix;
    int code;
};

// "ESC [ n ~" keys by n.
bool TildeKey(int n, KeyCode& key) {
    switch (n) {
        case 1: case 7: key = {kExtended, 71}; return true;   // home
        case 2: key = {kExtended, 82}; return true;           // insert
        case 3: key = {kExtended, 83}; return true;           // delete
        case 4: case 8: key = {kExtended, 79}; return true;   // end
        case 5: key = {kExtended, 73}; return true;           // page up
        case 6: key = {kExtended, 81}; return true;           // page down
        case 11: case 12: case 13: case 14: case 15:
            key = {kFunction, 59 + (n - 11)}; return true;    // F1..F5
        case 17: case 18: case 19: case 20: case 21:
            key = {kFunction, 64 + (n - 17)}; return true;    // F6..F10
        case 23: key = {kExtended, 133}; return true;         // F11
        case 24: key = {kExtended, 134}; return true;         // F12
        default: return false;
    }
}

// The key of a final letter ("ESC [ A", "ESC O P", "ESC [ 1 ; 5 A").
bool LetterKey(int letter, KeyCode& key) {
    switch (letter) {
        case 'A': key = {kExtended, 72}; return true;  // up
        case 'B': key = {kExtended, 80}; return true;  // down
        case 'C': key = {kExtended, 77}; return true;  // right
        case 'D': key = {kExtended, 75}; return true;  // left
        case 'H': key = {kExtended, 71}; return true;  // home
        case 'F': key = {kExtended, 79}; return true;  // end
        case 'P': case 'Q': case 'R': case 'S':
            key = {kFunction, 59 + (letter - 'P')}; return true;  // F1..F4
        default: return false;
    }
}

// Reads the rest of a sequence after ESC. false: a lone Escape or a sequence we do not know
// (its bytes are consumed so they do not arrive as keys).
bool ReadEscapeSequence(KeyCode& key) {
    int introducer = ReadFollowingByte();
    if (introducer != '[' && introducer != 'O') return false;
    int c = ReadFollowingByte();
    if (introducer == '[' && c == '[') {  // the Linux console's F1..F5: ESC [ [ A..E
        int letter = ReadFollowingByte();
        if (letter < 'A' || letter > 'E') return false;
        key = {kFunction, 59 + (letter - 'A')};
        return true;
    }
    int number = 0;
    bool inModifier = false;
    while (c >= 0 && ((c >= '0' && c <= '9') || c == ';')) {
        if (c == ';') inModifier = true;  // modifier keys are not told apart
        else if (!inModifier && number < 100) number = number * 10 + (c - '0');
        c = ReadFollowingByte();
    }
    if (c == '~') return TildeKey(number, key);
    return LetterKey(c, key);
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
        KeyCode key;
        if (ReadEscapeSequence(key)) {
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
        case STD_INPUT_HANDLE: return detail::StandardFile(STDIN_FILENO);
        case STD_OUTPUT_HANDLE: return detail::StandardFile(STDOUT_FILENO);
        case STD_ERROR_HANDLE: return detail::StandardFile(STDERR_FILENO);
        default: SetLastError(ERROR_INVALID_HANDLE); return INVALID_HANDLE_VALUE;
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
