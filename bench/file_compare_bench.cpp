// bench/file_compare_bench.cpp: FileCompare against cmp and against a read + memcmp loop, on two
// 128 MiB text files that are equal, and on two that differ 100 bytes before the end (so every
// tool reads nearly everything and must also place the difference). The files are text as users
// compare it: lines of mixed length (empty ones, a few long ones) of mixed-case words, and they
// are read warm from the page cache, so the disk does not hide the routines' own cost. Times
// are CPU time (user and system, the kernel's copying included): cmp's from its own process,
// ours and memcmp's from this thread, since the machine is shared.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "runtime/files/file_compare.hpp"

extern char** environ;

namespace {

constexpr size_t kSize = size_t{128} << 20;
constexpr size_t kDifferenceFromEnd = 100;

void Expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "wrong result: %s\n", what);
        std::abort();
    }
}

std::string MakeText(size_t size) {
    static const char* const words[] = {"file",  "Folder", "report", "Nettle", "pane",  "list",
                                        "Entry", "the",    "of",     "a",      "DATA",  "zebra",
                                        "quick", "Jumps",  "x",      "wax",    "Queue", "vivid"};
    std::mt19937 random(2026);
    std::string text;
    text.reserve(size + 4096);
    while (text.size() < size) {
        const uint32_t kind = random() % 20;
        // Mostly short lines, some empty, one in twenty long.
        const uint32_t count = kind == 0 ? 0 : kind == 1 ? 200 + random() % 300 : random() % 14;
        for (uint32_t w = 0; w < count; ++w) {
            if (w != 0) text += ' ';
            text += words[random() % (sizeof words / sizeof *words)];
        }
        text += "\r\n";
    }
    text.resize(size);
    return text;
}

struct Files {
    std::string dir;
    std::string a, b, differing;
    ~Files() { std::filesystem::remove_all(dir); }
};

void WriteFile(const std::string& path, const std::string& text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    Expect(f != nullptr && std::fwrite(text.data(), 1, text.size(), f) == text.size(), "write");
    std::fclose(f);
}

const Files& TheFiles() {
    static const Files files = [] {
        char pattern[] = "/tmp/file_compare_bench.XXXXXX";
        Expect(mkdtemp(pattern) != nullptr, "mkdtemp");
        Files f;
        f.dir = pattern;
        f.a = f.dir + "/a.txt";
        f.b = f.dir + "/b.txt";
        f.differing = f.dir + "/c.txt";
        std::string text = MakeText(kSize);
        WriteFile(f.a, text);
        WriteFile(f.b, text);
        text[kSize - kDifferenceFromEnd] ^= 1;
        WriteFile(f.differing, text);
        return f;
    }();
    return files;
}

// cmp's status: 0 equal, 1 different. Its CPU time comes back through wait4.
int RunCmp(const std::string& a, const std::string& b, double* seconds) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"cmp", a.c_str(), b.c_str(), nullptr};
    pid_t pid = 0;
    Expect(posix_spawnp(&pid, "cmp", &actions, nullptr, const_cast<char**>(argv), environ) == 0,
           "spawn cmp");
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage = {};
    Expect(wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status), "cmp ended");
    *seconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return WEXITSTATUS(status);
}

// The position (from 1) of the first difference, or the shorter size: reads of a block each,
// memcmp, and a byte loop only inside the block that differs.
uint64_t ReadAndMemcmp(const std::string& a, const std::string& b, size_t block) {
    static std::vector<char> x, y;
    x.resize(block);
    y.resize(block);
    const int fa = ::open(a.c_str(), O_RDONLY);
    const int fb = ::open(b.c_str(), O_RDONLY);
    uint64_t offset = 0;
    for (;;) {
        const ssize_t na = ::read(fa, x.data(), block);
        const ssize_t nb = ::read(fb, y.data(), block);
        const size_t common = size_t(std::min(na, nb) < 0 ? 0 : std::min(na, nb));
        if (std::memcmp(x.data(), y.data(), common) != 0) {
            size_t k = 0;
            while (x[k] == y[k]) ++k;
            offset += k + 1;
            break;
        }
        offset += common;
        if (common < block) break;
    }
    ::close(fa);
    ::close(fb);
    return offset;
}

struct Case {
    const char* row;
    bool differ;
    int32_t mode;
};

// One comparison an iteration; measure does it, checks it and returns the CPU seconds it took.
template <class Measure>
void Timed(benchmark::State& state, Measure measure) {
    for (auto _ : state) state.SetIterationTime(measure());
    state.SetBytesProcessed(int64_t(state.iterations() * 2 * kSize));
}

void ByHand(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

void Register(const Case c) {
    const int32_t want = c.differ ? int32_t(kSize - kDifferenceFromEnd + 1) : int32_t(kSize);
    auto second = [differ = c.differ] { return differ ? TheFiles().differing : TheFiles().b; };
    ByHand(bench::Ours(c.row, [=](benchmark::State& state) {
        const std::string a = TheFiles().a, b = second();
        Timed(state, [&] {
            const double start = bench::ThreadCpuSeconds();
            const auto result = corvalite::FileCompare(a.c_str(), b.c_str(), c.mode);
            const double seconds = bench::ThreadCpuSeconds() - start;
            Expect(result.position == want && (result.difference != 0) == c.differ, "FileCompare");
            return seconds;
        });
    }));
    ByHand(bench::Peer(c.row, "cmp", [=](benchmark::State& state) {
        const std::string a = TheFiles().a, b = second();
        Timed(state, [&] {
            double seconds = 0;
            Expect(RunCmp(a, b, &seconds) == (c.differ ? 1 : 0), "cmp");
            return seconds;
        });
    }));
    for (size_t block : {size_t{64} << 10, size_t{256} << 10}) {
        const std::string peer = "read " + std::to_string(block >> 10) + " KiB + memcmp";
        ByHand(bench::Peer(c.row, peer, [=](benchmark::State& state) {
            const std::string a = TheFiles().a, b = second();
            Timed(state, [&] {
                const double start = bench::ThreadCpuSeconds();
                const uint64_t position = ReadAndMemcmp(a, b, block);
                const double seconds = bench::ThreadCpuSeconds() - start;
                Expect(position == uint64_t(want), "read + memcmp");
                return seconds;
            });
        }));
    }
}

const int registered =
    (Register({"FileCompare 128 MiB equal", false, corvalite::kCompareExact}),
     Register({"FileCompare 128 MiB differing 100 bytes before the end", true,
               corvalite::kCompareExact}),
     Register({"FileCompare folded 128 MiB equal", false, corvalite::kCompareFolded}), 0);

}  // namespace
