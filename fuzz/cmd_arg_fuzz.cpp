// Command-line words on any line: no crash, no write past the scratch's limit, and the rules that
// hold for every line. The first byte picks the word; when the second is 0xFF the rest is
// repeated past the most the scratch can hold at a free position, which a libFuzzer input of
// ordinary size cannot reach.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/kernel/seams.hpp"
#include "runtime/files/command_words.hpp"
#include "runtime/strings/temporaries.hpp"

namespace {

using namespace corvalite;

void Check(bool ok) {
    if (!ok) std::abort();
}

// The free position just below the wrap offset, where the scratch holds the least.
void FreeNearWrap() {
    char* at = ScratchNext();
    const size_t offset = static_cast<size_t>(at - Scratch);
    if (offset + 8 >= kScratchWrap) return;
    char* end = Scratch + kScratchWrap - 8;
    *end = '\0';
    TempCommit(end, 1);
}

std::string Current() {
    const StrDesc& entry = TempRing[TempIndex];
    return std::string(entry.text, static_cast<size_t>(entry.length));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int32_t wanted = static_cast<int8_t>(data[0]) % 6;
    std::string line(reinterpret_cast<const char*>(data + 2), size - 2);
    line = line.substr(0, line.find('\0'));
    if (data[1] == 0xFF && !line.empty()) {
        const std::string unit = line;
        while (line.size() < 170000) line += unit;
    }
    win::seam::SetCommandLine(line.c_str());

    bool missingBefore = false;
    std::string first;
    for (int32_t n = wanted < 0 ? wanted : 0; n <= (wanted < 0 ? 0 : wanted); ++n) {
        FreeNearWrap();
        const char* word = CmdArgStr(n);
        const std::string text = Current();
        if (word == nullptr) {
            Check(text == "?");
            missingBefore = true;
            continue;
        }
        // Once a word is missing, every later one is.
        Check(!missingBefore || n <= 0);
        Check(word == TempRing[TempIndex].text);
        Check(std::memcmp(word + text.size(), "\0\0\0\0", 4) == 0);
        Check(text.find('\0') == std::string::npos);
        Check(line.find(text) != std::string::npos);
        // Every n of 0 or below names word 0.
        if (n <= 0 && first.empty()) first = text;
        if (n <= 0) Check(text == first);
    }
    win::seam::SetCommandLine(std::nullopt);
    return 0;
}
