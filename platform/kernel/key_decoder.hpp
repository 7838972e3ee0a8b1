// platform/kernel/key_decoder.hpp: the escape sequences a terminal sends for cursor and
// function keys, as the two-code keys of the console key wait (inside the layer only).
#pragma once
#include <functional>

namespace win::detail {

struct KeyCode {
    int prefix;  // 224 for cursor keys, F11 and F12; 0 for F1..F10
    int code;
};

// Decodes what follows an ESC byte. next() gives the following byte, or -1 when none comes in
// the time a terminal takes to send a whole sequence. false: a lone Escape, or a sequence no key
// here sends (its bytes are consumed so that they do not arrive as keys).
bool DecodeEscapeSequence(const std::function<int()>& next, KeyCode& key);

}  // namespace win::detail
