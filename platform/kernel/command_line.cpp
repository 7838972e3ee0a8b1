// GetCommandLineA: the process's arguments as one line that splits back into the same words
// under the Windows rules (quotes group, backslashes escape only before a quote).
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/kernel/process.hpp"
#include "platform/kernel/seams.hpp"

namespace win {

namespace {

void AppendQuoted(std::string& line, const std::string& word) {
    bool plain = !word.empty() && word.find_first_of(" \t\n\v\"") == std::string::npos;
    if (plain) {
        line += word;
        return;
    }
    line += '"';
    size_t backslashes = 0;
    for (char c : word) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote itself escaped.
        line.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    line.append(backslashes * 2, '\\');  // so the closing quote stays a quote
    line += '"';
}

std::string BuildCommandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string line;
    size_t start = 0;
    while (start < all.size()) {
        size_t end = all.find('\0', start);
        if (end == std::string::npos) end = all.size();
        if (start > 0) line += ' ';
        AppendQuoted(line, all.substr(start, end - start));
        start = end + 1;
    }
    return line;
}

std::optional<std::string> lineOverride;

}  // namespace

const char* GetCommandLineA() {
    if (lineOverride) return lineOverride->c_str();
    static const std::string line = BuildCommandLine();
    return line.c_str();
}

namespace seam {

void SetCommandLine(std::optional<const char*> line) {
    lineOverride = line && *line != nullptr ? std::optional<std::string>(*line) : std::nullopt;
}

}  // namespace seam

}  // namespace win
