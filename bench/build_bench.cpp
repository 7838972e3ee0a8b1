// bench/build_bench.cpp: the string engine's joins, whole-file reads and replacements against the
// standard library doing the same work on the same data.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench/corpus.hpp"
#include "bench/harness.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/core/str_desc.hpp"
#include "runtime/strings/build.hpp"
#include "runtime/strings/deferred.hpp"

namespace {

using corvalite::StrBuild;

uintptr_t Addr(const void* p) {
    return reinterpret_cast<uintptr_t>(p);
}

// Seeded English-like text: common words, spaces, now and then a comma or a line end.
std::string EnglishLike(size_t size) {
    static const char* const kWords[] = {
        "the",   "of",    "and",   "to",     "in",     "a",      "is",    "that",  "for",
        "it",    "as",    "was",   "with",   "be",     "by",     "on",    "not",   "he",
        "this",  "are",   "or",    "his",    "from",   "at",     "which", "but",   "have",
        "an",    "had",   "they",  "you",    "were",   "their",  "one",   "all",   "we",
        "can",   "her",   "has",   "there",  "been",   "if",     "more",  "when",  "will",
        "would", "who",   "so",    "no",     "window", "string", "file",  "array", "number",
        "other", "about", "these", "people", "through"};
    std::mt19937 random(20261213);
    std::uniform_int_distribution<size_t> pick(0, std::size(kWords) - 1);
    std::string text;
    text.reserve(size + 16);
    while (text.size() < size) {
        text += kWords[pick(random)];
        const auto r = random() % 16;
        text += r == 0 ? ", " : r == 1 ? ".\r\n" : " ";
    }
    text.resize(size);
    return text;
}

// Joins as statements make them: each triple is three zero-terminated texts, each in a block of
// its own, joined into one string variable whose previous value is released. Every row is timed
// by the thread's CPU time over 1024 triples.
struct Triple {
    const char* a;
    const char* b;
    const char* c;
};
constexpr size_t kTriples = 1024;

// A text's own block, kept for the whole run.
const char* Kept(const std::string& text) {
    return strdup(text.c_str());
}

// Three operands of the lengths a statement typically joins: a name, a separator, a line. The
// same three on every call, so every branch on a length is learnt and the row shows what a join
// costs beside its bytes: allocating and registering the result, releasing the old value,
// measuring and copying. The rows on paths and lines below show it on varied texts.
const std::vector<Triple>& Fixed() {
    static const std::vector<Triple> fixed(
        kTriples, Triple{Kept("C:\\Data\\report"), Kept(".txt -> "), Kept(EnglishLike(100))});
    return fixed;
}

// Paths: a folder of 8 to 64 bytes, a file name of 3 to 40 and its extension, as a file browser
// puts together before it opens a file. Lengths vary from triple to triple as names do, so no
// branch on a length is learnt.
const std::vector<Triple>& Paths() {
    static const std::vector<Triple> paths = [] {
        const auto folders = bench::corpus::Pieces(kTriples, 5, 61, 7);
        const auto names = bench::corpus::Pieces(kTriples, 3, 40, 8);
        static const char* const kExtensions[] = {".asm", ".txt", ".log", ".ini", ".c"};
        std::vector<Triple> triples;
        for (size_t i = 0; i < kTriples; ++i) {
            std::string folder = "C:\\" + folders[i] + "\\";
            for (char& c : folder) c = c == ' ' || c == '\n' ? '\\' : c;
            triples.push_back(
                {Kept(folder), Kept(names[i]), Kept(kExtensions[i % std::size(kExtensions)])});
        }
        return triples;
    }();
    return paths;
}

// Lines: a file name of 3 to 40 bytes, ": " and a line of 16 to 300 bytes of English prose, as a
// search lists the lines it found.
const std::vector<Triple>& Lines() {
    static const std::vector<Triple> lines = [] {
        const auto names = bench::corpus::Pieces(kTriples, 3, 40, 9);
        const auto texts = bench::corpus::Pieces(kTriples, 16, 300, 10);
        std::vector<Triple> triples;
        for (size_t i = 0; i < kTriples; ++i) {
            triples.push_back({Kept(names[i]), Kept(": "), Kept(texts[i])});
        }
        return triples;
    }();
    return lines;
}

void JoinTriples(benchmark::State& state, const std::vector<Triple>& triples) {
    corvalite::NewStr(1);  // the runtime has started, as after a program's first temporary
    uintptr_t value = Addr(corvalite::EmptyString());
    bench::TimeRounds(state, triples, [&value](const Triple& t) {
        value = StrBuild(0xC0000003, {Addr(t.a), Addr(t.b), Addr(t.c), value});
        benchmark::DoNotOptimize(value);
    });
    corvalite::FreeString(static_cast<intptr_t>(value));
}

// The same with the peer's own idea of a variable: a new string is built and moved in, which
// frees the old one.
void JoinTriplesStdString(benchmark::State& state, const std::vector<Triple>& triples) {
    std::string value;
    bench::TimeRounds(state, triples, [&value](const Triple& t) {
        const size_t la = std::strlen(t.a), lb = std::strlen(t.b), lc = std::strlen(t.c);
        std::string joined;
        joined.reserve(la + lb + lc);
        joined.append(t.a, la).append(t.b, lb).append(t.c, lc);
        value = std::move(joined);
        benchmark::DoNotOptimize(value.data());
    });
}

constexpr size_t kFileSize = 1 << 20;

const std::string& FileName() {
    static const std::string name = [] {
        std::string path = "/tmp/build_bench_XXXXXX";
        const int fd = mkstemp(path.data());
        const std::string text = EnglishLike(kFileSize);
        if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            std::perror("build_bench");
        }
        close(fd);
        return path;
    }();
    static const bool removed = [] {
        std::atexit([] { unlink(name.c_str()); });
        return true;
    }();
    (void)removed;
    return name;
}

void WholeFile(benchmark::State& state) {
    const char* name = FileName().c_str();
    uintptr_t value = Addr(corvalite::EmptyString());
    for (auto _ : state) {
        corvalite::FileReadStr(name);
        value = StrBuild(0xC0000001, {corvalite::kTempOperand, value});
        benchmark::DoNotOptimize(value);
    }
    corvalite::FreeString(static_cast<intptr_t>(value));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void WholeFileIfstream(benchmark::State& state) {
    const std::string& name = FileName();
    for (auto _ : state) {
        std::ifstream in(name, std::ios::binary | std::ios::ate);
        std::string text(static_cast<size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

void WholeFileRead(benchmark::State& state) {
    const char* name = FileName().c_str();
    for (auto _ : state) {
        const int fd = open(name, O_RDONLY);
        struct stat info;
        fstat(fd, &info);
        std::string text(static_cast<size_t>(info.st_size), '\0');
        benchmark::DoNotOptimize(read(fd, text.data(), text.size()));
        close(fd);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kFileSize));
}

// Half a mebibyte keeps the list of occurrences well inside the scratch.
const std::string kReplaceText = EnglishLike(1 << 19);
const char kPattern[] = "the";
const char kReplacement[] = "THE ONE";

void ReplaceAll(benchmark::State& state) {
    uintptr_t value = Addr(corvalite::EmptyString());
    for (auto _ : state) {
        corvalite::ReplaceStr(kReplaceText.c_str(), kPattern, kReplacement, 0);
        value = StrBuild(0xC0000001, {corvalite::kTempOperand, value});
        benchmark::DoNotOptimize(value);
    }
    corvalite::FreeString(static_cast<intptr_t>(value));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReplaceText.size()));
}

void ReplaceAllStdString(benchmark::State& state) {
    const std::string_view pattern = kPattern;
    const std::string_view replacement = kReplacement;
    for (auto _ : state) {
        std::string out;
        out.reserve(kReplaceText.size() + kReplaceText.size() / 4);
        size_t from = 0;
        for (size_t at; (at = kReplaceText.find(pattern, from)) != std::string::npos;
             from = at + pattern.size()) {
            out.append(kReplaceText, from, at - from).append(replacement);
        }
        out.append(kReplaceText, from);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kReplaceText.size()));
}

const bool kRegistered = [] {
    for (const auto& [row, triples] : {std::pair{"StrBuild join 3", &Fixed},
                                       std::pair{"StrBuild join 3, paths", &Paths},
                                       std::pair{"StrBuild join 3, lines", &Lines}}) {
        bench::Ours(row, [triples](benchmark::State& state) { JoinTriples(state, triples()); })
            ->UseManualTime();
        bench::Peer(row, "std::string reserve+append", [triples](benchmark::State& state) {
            JoinTriplesStdString(state, triples());
        })->UseManualTime();
    }
    bench::Ours("FileRead$ 1 MiB", WholeFile);
    bench::Peer("FileRead$ 1 MiB", "std::ifstream", WholeFileIfstream);
    bench::Peer("FileRead$ 1 MiB", "open+fstat+read", WholeFileRead);
    bench::Ours("Replace$ 512 KiB", ReplaceAll);
    bench::Peer("Replace$ 512 KiB", "std::string find+append", ReplaceAllStdString);
    return true;
}();

}  // namespace
