// Terminal key sequences: "ESC [ n ~", "ESC [ letter", "ESC O letter", with an optional
// ";modifier" that is read and not told apart, and the Linux console's "ESC [ [ letter".
#include "platform/kernel/key_decoder.hpp"

namespace win::detail {

namespace {

constexpr int kExtended = 224;
constexpr int kFunction = 0;

struct Sequence {
    int last;  // '~' after a number, else the final letter
    int number;
    KeyCode key;
};

constexpr Sequence kSequences[] = {
    {'A', 0, {kExtended, 72}},    // up
    {'B', 0, {kExtended, 80}},    // down
    {'C', 0, {kExtended, 77}},    // right
    {'D', 0, {kExtended, 75}},    // left
    {'H', 0, {kExtended, 71}},    // home
    {'F', 0, {kExtended, 79}},    // end
    {'P', 0, {kFunction, 59}},    // F1
    {'Q', 0, {kFunction, 60}},    // F2
    {'R', 0, {kFunction, 61}},    // F3
    {'S', 0, {kFunction, 62}},    // F4
    {'~', 1, {kExtended, 71}},    // home
    {'~', 7, {kExtended, 71}},    // home
    {'~', 2, {kExtended, 82}},    // insert
    {'~', 3, {kExtended, 83}},    // delete
    {'~', 4, {kExtended, 79}},    // end
    {'~', 8, {kExtended, 79}},    // end
    {'~', 5, {kExtended, 73}},    // page up
    {'~', 6, {kExtended, 81}},    // page down
    {'~', 11, {kFunction, 59}},   // F1
    {'~', 12, {kFunction, 60}},   // F2
    {'~', 13, {kFunction, 61}},   // F3
    {'~', 14, {kFunction, 62}},   // F4
    {'~', 15, {kFunction, 63}},   // F5
    {'~', 17, {kFunction, 64}},   // F6
    {'~', 18, {kFunction, 65}},   // F7
    {'~', 19, {kFunction, 66}},   // F8
    {'~', 20, {kFunction, 67}},   // F9
    {'~', 21, {kFunction, 68}},   // F10
    {'~', 23, {kExtended, 133}},  // F11
    {'~', 24, {kExtended, 134}},  // F12
};

// A letter key ignores any number before it (a modifier such as "1;5").
bool Lookup(int last, int number, KeyCode& key) {
    for (const Sequence& sequence : kSequences) {
        if (sequence.last == last && (last != '~' || sequence.number == number)) {
            key = sequence.key;
            return true;
        }
    }
    return false;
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
    return Lookup(c, number, key);
}

}  // namespace win::detail
