// Recall of any file bytes: the lines match the byte-by-byte rules, and Store writes the same
// bytes back, with a CR LF added when the file did not end with one.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/text_files.hpp"
#include "runtime/arrays/text_lines.hpp"

using namespace corvalite;

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

// The process id keeps the files of fuzzers running side by side apart.
std::string Path(const char* role) {
    return "/tmp/recall_fuzz_" + std::to_string(getpid()) + "_" + role;
}

// ReadBack returns an empty string when the file cannot be opened.
std::string ReadBack(const std::string& path) {
    std::string bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof(buffer), file)) > 0;)
            bytes.append(buffer, n);
        std::fclose(file);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in = Path("in");
    const std::string out = Path("out");
    if (FILE* file = std::fopen(in.c_str(), "wb")) {
        if (size != 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Recall reads the file into array 1. Its byte count and line count must agree with the input
    // and the scalar counter.
    const RecallResult result = Recall(reinterpret_cast<uintptr_t>(in.c_str()), 1, nullptr, 0);
    Require(result.size == size);
    Require(static_cast<uint64_t>(result.lines) == CountLinesScalar(bytes.data(), size));

    std::string joined;
    auto* header = reinterpret_cast<ArrayHeader*>(ArrayTable[1]);
    for (int32_t i = 0; i < header->count; ++i) {
        const StrDesc& line = Elements(header)[i];
        // Each line's length is stored as zero or negative, and the text has a zero just past its
        // bytes.
        Require(line.length <= 0 && line.text[Magnitude(line.length)] == '\0');
        // Joining the lines with CR LF must rebuild the input, with one CR LF added when it did
        // not end in one.
        joined.append(line.text, Magnitude(line.length)).append("\r\n");
    }
    const bool endsWithPair = size >= 2 && bytes[size - 2] == '\r' && bytes[size - 1] == '\n';
    Require(joined == (endsWithPair ? bytes : bytes + "\r\n"));

    // Storing array 1 must write exactly the joined lines.
    Store(reinterpret_cast<uintptr_t>(out.c_str()), 1, -1);
    Require(ReadBack(out) == joined);
    // The array and both files go, so the next input starts fresh.
    EraseArray(1);
    std::remove(in.c_str());
    std::remove(out.c_str());
    return 0;
}
