// Terminal key sequences: "ESC [ n ~", "ESC [ letter", "ESC O letter", with an optional
// ";modifier" that is read and not told apart, and the Linux console's "ESC [ [ letter".
#include "platform/kernel/key_decoder.hpp"

namespace win::detail {

namespace {

constexpr int kExtended = 224;
constexpr int kFunction = 0;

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

}  // namespace

bool DecodeEscapeSequence(const std::function<int()>& next, KeyCode& key) {
    int introducer = next();
    if (introducer != '[' && introducer != 'O') return false;
    int c = next();
    if (introducer == '[' && c == '[') {
        int letter = next();
        if (letter < 'A' || letter > 'E') return false;
        key = {kFunction, 59 + (letter - 'A')};  // F1..F5
        return true;
    }
    int number = 0;
    bool inModifier = false;
    while ((c >= '0' && c <= '9') || c == ';') {
        if (c == ';') {
            inModifier = true;
        } else if (!inModifier && number < 100) {  // no key has a longer number
            number = number * 10 + (c - '0');
        }
        c = next();
    }
    if (c == '~') return TildeKey(number, key);
    return LetterKey(c, key);
}

}  // namespace win::detail
