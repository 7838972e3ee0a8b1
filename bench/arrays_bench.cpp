// bench/arrays_bench.cpp: Recall, Store, SortArray and the filtered FileSearch against their
// standard peers on the same data.
//
// The data is what users of text files meet: lines of running mixed-case prose in which every
// letter occurs, of mixed lengths (a tenth empty, most under a hundred bytes, one in two hundred
// a few kilobytes long), ending in CR LF; the sort's words are names of mixed case that share
// prefixes, so that comparisons must look past the first bytes. Large files are written once per
// run into a temporary folder that is removed at exit.
#include <fcntl.h>
#include <spawn.h>
#include <strings.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/harness.hpp"
#include "runtime/arrays/array_table.hpp"
#include "runtime/arrays/file_search.hpp"
#include "runtime/arrays/sort.hpp"
#include "runtime/arrays/text_files.hpp"
#include "runtime/core/heap.hpp"

// The process environment, handed to posix_spawnp so that grep runs with this process's variables.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// 112 MiB for the Recall file, 32 MiB for the Store source, and 300 search files of 32 KiB each.
constexpr size_t kRecallBytes = 112u << 20;
constexpr size_t kStoreBytes = 32u << 20;
constexpr int kSortWords = 1000000;
constexpr int kSearchFiles = 300;
constexpr size_t kSearchFileBytes = 32u << 10;

// Line capitalises the lowercase words that start a sentence; words already capitalised, such as
// the place names, stay as they are.
const char* const kWords[] = {
    "the",      "of",      "and",     "to",     "in",     "is",    "was",    "that",   "for",
    "it",       "with",    "as",      "his",    "on",     "be",    "at",     "by",     "had",
    "are",      "but",     "from",    "or",     "have",   "an",    "they",   "which",  "one",
    "you",      "were",    "her",     "all",    "she",    "there", "would",  "their",  "we",
    "him",      "been",    "has",     "when",   "who",    "will",  "more",   "no",     "if",
    "out",      "so",      "said",    "what",   "up",     "its",   "about",  "into",   "than",
    "them",     "can",     "only",    "other",  "new",    "some",  "could",  "time",   "these",
    "jumped",   "quick",   "brown",   "lazy",   "dog",    "fox",   "zephyr", "vexing", "jigsaw",
    "quixotic", "Kingdom", "Wyoming", "Xavier", "Oxford", "June",  "Quebec", "Valley", "York",
    "Zurich",
};

// One temporary folder for each process, named by its pid so that concurrent runs never collide.
// It is made on the first call, and the atexit handler registered at that point removes it, with
// everything written into it, when the program exits.
fs::path& Folder() {
    static fs::path folder = [] {
        fs::path dir = fs::temp_directory_path() / ("arrays_bench_" + std::to_string(getpid()));
        fs::create_directories(dir);
        std::atexit([] { fs::remove_all(Folder()); });
        return dir;
    }();
    return folder;
}

// One line of prose: sentences of mixed case, or empty, or now and then a long one.
std::string Line(std::mt19937& random) {
    // kind runs from 0 to 199; the 20 values below 20, a tenth of the range, give an empty line.
    const unsigned kind = random() % 200;
    if (kind < 20) return "";
    const size_t words = kind == 0 ? 600 + random() % 400 : 1 + random() % 16;
    std::string line;
    bool capital = true;
    for (size_t w = 0; w < words; ++w) {
        std::string word = kWords[random() % std::size(kWords)];
        // Subtracting 32 turns an ASCII lowercase first letter into its capital; a word that
        // already begins with a capital is below 'a' and passes unchanged.
        if (capital && word[0] >= 'a') word[0] = static_cast<char>(word[0] - 32);
        line += word;
        // About one word in nine ends a sentence with ". " and capitalises the next word; of the
        // other words, about one in seven is followed by ", ".
        capital = random() % 9 == 0;
        line += capital ? ". " : random() % 7 == 0 ? ", " : " ";
    }
    // Drops the trailing space of the last separator, so that a line ends in a word, a comma or a
    // period.
    line.pop_back();
    return line;
}

// A fixed seed gives the same text on every run. Lines are appended until the size reaches bytes,
// so the result can overshoot by one line; the 8 KiB of slack in the reserve covers that last
// line.
std::string Prose(size_t bytes, unsigned seed) {
    std::mt19937 random(seed);
    std::string text;
    text.reserve(bytes + 8192);
    while (text.size() < bytes) text += Line(random) + "\r\n";
    return text;
}

// Binary mode writes the CR LF endings byte for byte; the full path is returned for the rows to
// open.
std::string WriteFile(const std::string& name, const std::string& contents) {
    const fs::path path = Folder() / name;
    std::ofstream(path, std::ios::binary).write(contents.data(), std::streamsize(contents.size()));
    return path.string();
}

const std::string& RecallFile() {
    // The file is written once, on first use, before any timed region starts.
    static const std::string path = WriteFile("recall.txt", Prose(kRecallBytes, 1));
    return path;
}

uintptr_t Addr(const std::string& text) {
    return reinterpret_cast<uintptr_t>(text.c_str());
}

// Aborts the whole run, so that a wrong result never reports a time.
void Check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "benchmark result wrong: %s\n", what);
        std::abort();
    }
}

// Times body by this thread's CPU time, system time included (the machine is shared: waiting
// for a core counts for no one); setup runs untimed before each iteration. Register with
// UseManualTime.
template <class Setup, class Body>
void OnCpu(benchmark::State& state, Setup setup, Body body) {
    // setup runs before the start time is read, so only body is counted.
    for (auto _ : state) {
        setup();
        const double start = bench::ThreadCpuSeconds();
        body();
        state.SetIterationTime(bench::ThreadCpuSeconds() - start);
    }
}

// The CPU time, user and system, of the children that have ended and been waited for.
double ChildCpuSeconds() {
    rusage usage;
    // RUSAGE_CHILDREN totals only the children already waited for, and the sum grows over the run,
    // so callers subtract a reading taken before from one taken after.
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

constexpr auto kNothing = [] {};

double ResidentBytes() {
    long pages = 0, resident = 0;
    // The second field of statm is the resident page count, which is multiplied by the page size
    // to give bytes; when statm cannot be opened, the result is 0.
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        Check(std::fscanf(statm, "%ld %ld", &pages, &resident) == 2, "statm");
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE));
}

// The peer that reads the file with one call into fresh memory and splits it with memchr into
// views, reserved to the line count that a first memchr pass finds.
std::vector<std::string_view> ReadAndSplit(const std::string& path, char*& text) {
    const int fd = open(path.c_str(), O_RDONLY);
    struct stat info;
    fstat(fd, &info);
    const auto size = static_cast<size_t>(info.st_size);
    // The caller owns text and must free it with delete[].
    text = new char[size];
    Check(read(fd, text, size) == ssize_t(size), "read");
    close(fd);
    const char* const end = text + size;
    const auto next = [end](const char* p) {
        return static_cast<const char*>(std::memchr(p, '\n', size_t(end - p)));
    };
    // count starts at 1 and gains one for each newline, an upper bound on the lines: "a\r\nb"
    // counts 2 and yields "a" and "b", while "a\r\n" counts 2 but yields only "a".
    size_t count = 1;
    for (const char* p = text; (p = next(p)) != nullptr; ++p) ++count;
    std::vector<std::string_view> lines;
    lines.reserve(count);
    const char* start = text;
    for (const char* p = text; (p = next(p)) != nullptr; start = ++p) {
        // The length loses one byte when a CR comes before the newline, so no view holds either
        // ending byte.
        lines.emplace_back(start, size_t(p - start) - (p > start && p[-1] == '\r'));
    }
    // Keeps a last line that has no newline after it.
    if (start != end) lines.emplace_back(start, size_t(end - start));
    return lines;
}

void RegisterRecallRows() {
    const std::string row = "Recall 112 MiB";
    bench::Ours(
        row,
        [](benchmark::State& state) {
            const std::string& path = RecallFile();
            OnCpu(
                state, [] { corvalite::EraseArray(1); },
                [&] { benchmark::DoNotOptimize(corvalite::Recall(Addr(path), 1, nullptr, 0)); });
            // Counting the file's size per iteration lets the report show throughput.
            state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kRecallBytes));
            // Resident memory a recalled file keeps, against its size plus 16 bytes a line.
            corvalite::EraseArray(1);
            const double before = ResidentBytes();
            const corvalite::RecallResult result = corvalite::Recall(Addr(path), 1, nullptr, 0);
            state.counters["resident/(S+16/line)"] =
                (ResidentBytes() - before) / (double(result.size) + 16.0 * result.lines);
        })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    bench::Peer(row, "getline into vector<string>",
                [](benchmark::State& state) {
                    const std::string& path = RecallFile();
                    std::vector<std::string> lines;
                    OnCpu(
                        state, [&] { lines = {}; },
                        [&] {
                            std::ifstream in(path, std::ios::binary);
                            for (std::string line; std::getline(in, line);) {
                                // Drops the CR of each CR LF, so these lines match what the other
                                // rows keep.
                                if (!line.empty() && line.back() == '\r') line.pop_back();
                                lines.push_back(std::move(line));
                            }
                        });
                })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    bench::Peer(row, "read + memchr split",
                [](benchmark::State& state) {
                    const std::string& path = RecallFile();
                    char* text = nullptr;
                    std::vector<std::string_view> lines;
                    OnCpu(
                        state,
                        [&] {
                            lines = {};
                            // Frees the previous round's buffer; on the first round text is null,
                            // which delete[] accepts.
                            delete[] text;
                        },
                        [&] { lines = ReadAndSplit(path, text); });
                    // Frees the buffer left by the last round.
                    delete[] text;
                })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

// The lines of the Store rows, as Recall leaves them in array 2 and as std::strings.
const std::vector<std::string>& StoreLines() {
    static const std::vector<std::string> lines = [] {
        const std::string path = WriteFile("store-source.txt", Prose(kStoreBytes, 2));
        // Recall fills array 2 once; the Store row writes straight from it, and the peers write
        // from the copies made below.
        corvalite::Recall(Addr(path), 2, nullptr, 0);
        std::vector<std::string> all;
        const auto* header = reinterpret_cast<corvalite::ArrayHeader*>(corvalite::ArrayTable[2]);
        for (int32_t i = 0; i < header->count; ++i) {
            const corvalite::StrDesc& e =
                corvalite::Elements(const_cast<corvalite::ArrayHeader*>(header))[i];
            // Element lengths are signed (the sort rows store negative ones), so the byte count is
            // taken through Magnitude.
            all.emplace_back(e.text, corvalite::Magnitude(e.length));
        }
        return all;
    }();
    return lines;
}

void RegisterStoreRows() {
    const std::string row = "Store 32 MiB";
    // A single output path shared by the three Store rows and overwritten on every iteration.
    static const std::string out = (Folder() / "store-out.txt").string();
    bench::Ours(row,
                [](benchmark::State& state) {
                    // Called only so that array 2 is filled before the timing starts, since Store
                    // writes from it.
                    StoreLines();
                    OnCpu(state, kNothing, [] { corvalite::Store(Addr(out), 2, -1); });
                    // The source held at least kStoreBytes bytes of CR LF lines, so a complete
                    // write cannot be smaller.
                    Check(fs::file_size(out) >= kStoreBytes, "Store size");
                })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    bench::Peer(row, "ofstream loop",
                [](benchmark::State& state) {
                    const auto& lines = StoreLines();
                    OnCpu(state, kNothing, [&] {
                        std::ofstream file(out, std::ios::binary | std::ios::trunc);
                        for (const auto& line : lines) file << line << "\r\n";
                    });
                })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    bench::Peer(row, "one buffer + one write",
                [](benchmark::State& state) {
                    const auto& lines = StoreLines();
                    OnCpu(state, kNothing, [&] {
                        std::string buffer;
                        size_t total = 0;
                        // The exact total lets one reserve make the single allocation before the
                        // one write.
                        for (const auto& line : lines) total += line.size() + 2;
                        buffer.reserve(total);
                        for (const auto& line : lines) buffer.append(line).append("\r\n");
                        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                        Check(write(fd, buffer.data(), buffer.size()) == ssize_t(buffer.size()),
                              "write");
                        close(fd);
                    });
                })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

// Names of mixed case that share prefixes: a family name, a given name, a number.
const std::vector<std::string>& SortWords() {
    // Names such as "MacDonald, fox 12" beside "macdonald quick 4077", drawn from a fixed seed;
    // family names that differ only in case or share a prefix force comparisons past the first
    // bytes.
    static const std::vector<std::string> words = [] {
        const char* const families[] = {"Anderson",   "anders",    "ANDERSEN",  "Mac",
                                        "McAllister", "macdonald", "MacDonald", "van der Berg",
                                        "Vanderbilt", "O'Neil",    "oneill",    "Smith",
                                        "smithers",   "SMYTHE"};
        std::mt19937 random(3);
        std::vector<std::string> all;
        all.reserve(kSortWords);
        for (int i = 0; i < kSortWords; ++i) {
            std::string word = families[random() % std::size(families)];
            word += random() % 2 ? ", " : " ";
            word += kWords[random() % std::size(kWords)];
            word += ' ';
            word += std::to_string(random() % 5000);
            all.push_back(std::move(word));
        }
        return all;
    }();
    return words;
}

// A peer's sort of the words' pointers, each round from the original order.
template <class Sort>
void SortPointers(benchmark::State& state, Sort sort) {
    std::vector<const char*> original;
    // The words' own texts in their generated order, copied back into texts in each untimed setup.
    for (const auto& w : SortWords()) original.push_back(w.c_str());
    std::vector<const char*> texts;
    OnCpu(
        state, [&] { texts = original; }, [&] { sort(texts); });
}

void RegisterSortRows() {
    const std::string row = "SortArray 1M names";
    bench::Ours(
        row,
        [](benchmark::State& state) {
            const auto& words = SortWords();
            // The copy below fills kSortWords elements, from index 0 to kSortWords - 1.
            corvalite::ArrayHeader* array = corvalite::CreateArray(3, kSortWords - 1, nullptr);
            corvalite::StrDesc* elements = corvalite::Elements(array);
            std::vector<corvalite::StrDesc> original;
            for (const auto& w : words)
                original.push_back({const_cast<char*>(w.c_str()), -int32_t(w.size())});
            OnCpu(
                state, [&] { std::copy(original.begin(), original.end(), elements); },
                [] { corvalite::SortArray(3, 0); });
            // After the last round the elements must be in nondecreasing order under strcasecmp,
            // the comparison the peers use.
            for (int i = 1; i < kSortWords; ++i) {
                Check(strcasecmp(elements[i - 1].text, elements[i].text) <= 0, "SortArray order");
            }
        })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    bench::Peer(row, "qsort + strcasecmp",
                [](benchmark::State& state) {
                    SortPointers(state, [](std::vector<const char*>& texts) {
                        // A lambda with no captures converts to the plain function pointer that
                        // qsort takes.
                        std::qsort(texts.data(), texts.size(), sizeof(const char*),
                                   [](const void* a, const void* b) {
                                       return strcasecmp(*static_cast<const char* const*>(a),
                                                         *static_cast<const char* const*>(b));
                                   });
                    });
                })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    bench::Peer(row, "std::sort + strcasecmp",
                [](benchmark::State& state) {
                    SortPointers(state, [](std::vector<const char*>& texts) {
                        std::sort(texts.begin(), texts.end(), [](const char* a, const char* b) {
                            return strcasecmp(a, b) < 0;
                        });
                    });
                })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

// A folder of prose files; the search text stands in a few lines of one file in three, so that
// every file is read whole and the list stays far below its cap.
const std::string& SearchFolder() {
    static const std::string dir = [] {
        const fs::path sub = Folder() / "search";
        fs::create_directories(sub);
        for (int i = 0; i < kSearchFiles; ++i) {
            // Each file has its own seed, starting at 100, so no two files hold the same text.
            std::string text = Prose(kSearchFileBytes, 100 + unsigned(i));
            // Files 0, 3, ..., 297, 100 of the 300, have 13 bytes in the middle replaced by the
            // 13-byte needle, so their size does not change.
            if (i % 3 == 0) text.replace(text.size() / 2, 13, "Needle Quartz");
            std::ofstream(sub / ("note" + std::to_string(i) + ".txt"), std::ios::binary) << text;
        }
        return sub.string();
    }();
    return dir;
}

void RegisterFileSearchRows() {
    const std::string row = "FileSearch filtered 300 files";
    bench::Ours(row,
                [](benchmark::State& state) {
                    const std::string mask = SearchFolder() + "/*.txt";
                    int32_t found = 0;
                    OnCpu(state, kNothing, [&] {
                        found = corvalite::FileSearch(mask.c_str(), "Needle Quartz",
                                                      corvalite::kToLineEnd, 0);
                    });
                    // 2 * ((300 + 2) / 3) = 2 * 100 = 200: two entries for each of the 100 files
                    // that hold the needle.
                    Check(found == 2 * ((kSearchFiles + 2) / 3), "FileSearch entries");
                })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
    bench::Peer(
        row, "grep -F",
        [](benchmark::State& state) {
            // "--" ends grep's options, so the pattern is never read as one.
            std::vector<std::string> args = {"grep", "-F", "--", "Needle Quartz"};
            for (const auto& entry : fs::directory_iterator(SearchFolder()))
                args.push_back(entry.path());
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            // grep's standard output goes to /dev/null, so printing the matches costs no terminal
            // time.
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            // grep's own CPU time, as a child's, beside the time this thread takes to start it.
            for (auto _ : state) {
                const double start = bench::ThreadCpuSeconds() + ChildCpuSeconds();
                pid_t child;
                Check(posix_spawnp(&child, "grep", &actions, nullptr, argv.data(), environ) == 0,
                      "spawn");
                int status = 0;
                waitpid(child, &status, 0);
                // grep exits with 0 only when some line matched, so this also confirms the needle
                // was found.
                Check(WIFEXITED(status) && WEXITSTATUS(status) == 0, "grep found it");
                state.SetIterationTime(bench::ThreadCpuSeconds() + ChildCpuSeconds() - start);
            }
            posix_spawn_file_actions_destroy(&actions);
        })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
}

// Runs during static initialisation, before main, so every row is registered before the benchmarks
// start.
const bool registered = [] {
    RegisterRecallRows();
    RegisterStoreRows();
    RegisterSortRows();
    RegisterFileSearchRows();
    return true;
}();

}  // namespace
