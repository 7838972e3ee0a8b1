// bench/core_bench.cpp: text lengths against strlen, the heap-string registry against a plain
// linear registry, and the existence test against stat.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "bench/placed_texts.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/length.hpp"

namespace {

using corvalite::StringSlots;

// StrLen against strlen on prose cut into texts of exactly the row's length (bench/corpus.hpp),
// each its own zero-terminated text at its own offset in a 64-byte block: up to 4 KiB as many as
// fill 256 KiB, measured one after another as the names, entries and lines of a list are (so every
// alignment comes up and no one buffer stays hot); at 64 KiB and 1 MiB a few whole texts, as a
// file read into a string. Each pass checks the sum of the lengths.
void RegisterLengthRows() {
    for (size_t length :
         {size_t{16}, size_t{64}, size_t{256}, size_t{4096}, size_t{65536}, size_t{1} << 20}) {
        const std::string row = "StrLen " + std::to_string(length);
        const auto* placed =
            new bench::PlacedTexts(bench::Place(bench::ProseOfLength(length, 7), 17, 3));
        const auto measure = [placed, length, row](benchmark::State& state, auto lengthOf) {
            const std::vector<const char*>& texts = placed->texts;
            for (auto _ : state) {
                const double start = bench::ThreadCpuSeconds();
                uint64_t sum = 0;
                for (const char* text : texts) {
                    benchmark::DoNotOptimize(text);
                    sum += lengthOf(text);
                }
                state.SetIterationTime(bench::ThreadCpuSeconds() - start);
                if (sum != texts.size() * length) {
                    std::fprintf(stderr, "%s: wrong lengths\n", row.c_str());
                    std::abort();
                }
            }
            state.SetBytesProcessed(
                static_cast<int64_t>(state.iterations() * texts.size() * length));
        };
        bench::Ours(row, [=](benchmark::State& state) {
            measure(state, [](const char* text) { return corvalite::StrLen(text); });
        })->UseManualTime();
        bench::Peer(row, "strlen", [=](benchmark::State& state) {
            measure(state, [](const char* text) { return std::strlen(text); });
        })->UseManualTime();
    }
}

// The registry the runtime's replaces: the same 100 slots, searched one at a time.
struct LinearRegistry {
    char* slots[100] = {};
    char* Register(char* block) {
        for (char*& slot : slots) {
            if (slot == nullptr) return slot = block;
        }
        std::abort();
    }
    void Free(char* block) {
        for (char*& slot : slots) {
            if (slot == block) {
                slot = nullptr;
                corvalite::FreeBlock(block);
                return;
            }
        }
    }
};

constexpr int kTaken = 60;  // slots held by long-lived strings ahead of the churning one

void RegisterRegistryRows() {
    // Only the search: the slot found is cleared again by hand.
    bench::Ours("RegisterString, 60 slots taken", [](benchmark::State& state) {
        static char dummy[kTaken + 1];
        for (int i = 0; i < kTaken; ++i) StringSlots[i] = dummy + i;
        for (auto _ : state) {
            benchmark::DoNotOptimize(corvalite::RegisterString(dummy + kTaken));
            StringSlots[kTaken] = nullptr;
        }
        std::memset(StringSlots, 0, sizeof StringSlots);
    });
    bench::Peer("RegisterString, 60 slots taken", "linear scan", [](benchmark::State& state) {
        static char dummy[kTaken + 1];
        static LinearRegistry registry;
        for (int i = 0; i < kTaken; ++i) registry.slots[i] = dummy + i;
        for (auto _ : state) {
            benchmark::DoNotOptimize(registry.Register(dummy + kTaken));
            benchmark::ClobberMemory();
            registry.slots[kTaken] = nullptr;
        }
    });
    // A string variable's life: allocate, register, free by pointer.
    bench::Ours("RegisterString/FreeString, 60 slots taken", [](benchmark::State& state) {
        for (int i = 0; i < kTaken; ++i) corvalite::AllocString(16, 0);
        for (auto _ : state) {
            char* block = corvalite::AllocString(16, 0);
            corvalite::FreeString(reinterpret_cast<intptr_t>(block));
        }
        corvalite::FreeString(-1);
    });
    bench::Peer(
        "RegisterString/FreeString, 60 slots taken", "linear scan", [](benchmark::State& state) {
            LinearRegistry registry;
            for (int i = 0; i < kTaken; ++i)
                registry.Register(static_cast<char*>(corvalite::AllocBlock(16, 0)));
            for (auto _ : state) {
                char* block = registry.Register(static_cast<char*>(corvalite::AllocBlock(16, 0)));
                benchmark::ClobberMemory();
                registry.Free(block);
            }
            for (char* slot : registry.slots) corvalite::FreeBlock(slot);
        });
}

// One file in a directory of 200 entries, found by its exact name.
std::string ExistingFile() {
    static const std::string name = [] {
        const auto dir =
            std::filesystem::temp_directory_path() / ("core_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        for (int i = 0; i < 200; ++i)
            std::ofstream(dir / ("entry" + std::to_string(i) + ".txt")) << i;
        std::atexit([] {
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                        ("core_bench_" + std::to_string(getpid())));
        });
        return (dir / "entry150.txt").string();
    }();
    return name;
}

void RegisterExistenceRows() {
    bench::Ours("FileExists", [](benchmark::State& state) {
        const std::string name = ExistingFile();
        for (auto _ : state) benchmark::DoNotOptimize(corvalite::FileExists(name.c_str(), 1));
    });
    bench::Peer("FileExists", "stat", [](benchmark::State& state) {
        const std::string name = ExistingFile();
        struct stat info;
        for (auto _ : state) benchmark::DoNotOptimize(stat(name.c_str(), &info) == 0);
    });
}

const bool registered = [] {
    RegisterLengthRows();
    RegisterRegistryRows();
    RegisterExistenceRows();
    return true;
}();

}  // namespace
