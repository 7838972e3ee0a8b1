// runtime/files/command_words.hpp: one word of the process's command line as a temporary.
#pragma once
#include <cstdint>

namespace corvalite {

// Word n of the command line, counted from 0 (a negative n gives word 0), as the current
// temporary; returns its text, or null when the word is missing, the temporary then being "?".
//
// Blanks (codes 1 to 32) separate words, and a word ends at the last blank before it (a space
// when none was skipped). A word that starts with one of ! " # $ % & ' ends at the next such
// character instead, and neither is part of it. A word that reaches the end of the line counts
// only where a space would have ended it: an open quote, or a word after a TAB that finds no
// further TAB, is missing. So is a word longer than the scratch holds at its free position.
char* CmdArgStr(int32_t n);

}  // namespace corvalite
