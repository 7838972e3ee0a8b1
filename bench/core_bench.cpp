// bench/core_bench.cpp: text lengths against strlen, the heap-string registry against a plain
// linear registry, and the existence test against stat.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "runtime/core/heap.hpp"
#include "runtime/files/file_slots.hpp"
#include "runtime/strings/length.hpp"

namespace {

using corvalite::StringSlots;

// A text of length bytes starting 3 bytes past a 16-byte boundary, as scratch texts may.
std::vector<char> TextOf(size_t length) {
    std::vector<char> buffer(length + 64, 'a');
    return buffer;
}

const char* Unaligned(std::vector<char>& buffer, size_t length) {
    char* start = buffer.data() + (16 - reinterpret_cast<uintptr_t>(buffer.data()) % 16) % 16 + 3;
    start[length] = '\0';
    return start;
}

void RegisterLengthRows() {
    for (size_t length : {size_t{16}, size_t{256}, size_t{65536}}) {
        const std::string row = "StrLen " + std::to_string(length);
        bench::Ours(row, [length](benchmark::State& state) {
            std::vector<char> buffer = TextOf(length);
            const char* text = Unaligned(buffer, length);
            for (auto _ : state) {
                benchmark::DoNotOptimize(text);
                benchmark::DoNotOptimize(corvalite::StrLen(text));
            }
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
        });
        bench::Peer(row, "strlen", [length](benchmark::State& state) {
            std::vector<char> buffer = TextOf(length);
            const char* text = Unaligned(buffer, length);
            for (auto _ : state) {
                benchmark::DoNotOptimize(text);
                benchmark::DoNotOptimize(std::strlen(text));
            }
            state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * length));
        });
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
