// runtime/files/command_words.cpp: one word of the process's command line as a temporary.
#include "runtime/files/command_words.hpp"

#include <cstddef>
#include <cstring>

#include "platform/kernel/process.hpp"
#include "runtime/strings/temporaries.hpp"

namespace corvalite {

namespace {

constexpr unsigned char kLastBlank = 32;
constexpr unsigned char kFirstQuote = 33;  // ! " # $ % & '
constexpr unsigned char kLastQuote = 39;
constexpr size_t kZeros = 4;  // after a word, so that it reads as 8-bit or 16-bit text

struct Word {
    const char* text;
    size_t length;
    bool found;
};

Word FindWord(const char* line, int32_t n) {
    const auto* p = reinterpret_cast<const unsigned char*>(line);
    for (;;) {
        unsigned char end = ' ';
        while (*p != 0 && *p <= kLastBlank) end = *p++;
        if (*p == 0) return {nullptr, 0, false};
        if (*p >= kFirstQuote && *p <= kLastQuote) end = *p++;
        const unsigned char* text = p;
        while (*p != 0 && *p != end) ++p;
        const bool closed = *p == end;
        const Word word = {reinterpret_cast<const char*>(text), static_cast<size_t>(p - text),
                           closed || end == ' '};
        // Compared before counting down, so that no n, however small, has to go below it.
        if (n <= 0) return word;
        if (!closed) return {nullptr, 0, false};
        --n;
        ++p;
    }
}

}  // namespace

char* CmdArgStr(int32_t n) {
    const Word word = FindWord(win::GetCommandLineA(), n);
    char* out = ScratchNext();
    // A word may be as long as the whole line: it is taken only where it fits below the
    // scratch's limit for texts, zeros included.
    const size_t room = static_cast<size_t>(Scratch + kScratchSizedEnd - out);
    if (word.found && word.length + kZeros <= room) {
        if (word.length != 0) std::memcpy(out, word.text, word.length);
        std::memset(out + word.length, 0, kZeros);
        return TempCommit(out + word.length, 1).text;
    }
    out[0] = '?';
    out[1] = '\0';
    TempCommit(out + 1, 1);
    return nullptr;
}

}  // namespace corvalite
