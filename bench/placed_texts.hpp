// bench/placed_texts.hpp: many zero-terminated texts laid out one after another, each starting at
// its own offset within a 64-byte block, as texts in the heap and the scratch lie: a routine that
// measures or compares them in turn meets every alignment and has no one hot buffer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "bench/corpus.hpp"

namespace bench {

struct PlacedTexts {
    std::vector<char> arena;
    std::vector<const char*> texts;
};

// Copies of texts; text i starts (i * step + first) % 64 bytes past a 64-byte boundary.
inline PlacedTexts Place(const std::vector<std::string>& texts, size_t step, size_t first) {
    size_t bytes = 64;
    for (const std::string& text : texts) bytes += (text.size() + 1 + 127) / 64 * 64;
    PlacedTexts placed;
    placed.arena.assign(bytes, '\0');
    char* block = placed.arena.data();
    block += (64 - reinterpret_cast<uintptr_t>(block) % 64) % 64;
    for (size_t i = 0; i < texts.size(); ++i) {
        char* at = block + (i * step + first) % 64;
        texts[i].copy(at, texts[i].size());
        at[texts[i].size()] = '\0';
        placed.texts.push_back(at);
        block += (texts[i].size() + 1 + 127) / 64 * 64;
    }
    return placed;
}

// Pieces of prose of exactly length bytes, each starting with a word: as many as fill 256 KiB (a
// working set that stays in the second-level cache, as the entries of a list being sorted or
// searched do), at least two and at most 4,096.
inline std::vector<std::string> ProseOfLength(size_t length, uint32_t seed) {
    size_t count = (size_t{256} << 10) / length;
    count = count < 2 ? 2 : count > 4096 ? 4096 : count;
    // Room for the blanks skipped between pieces.
    const std::string prose = corpus::Prose(count * (length + 8) + length, seed);
    std::vector<std::string> pieces;
    size_t at = 0;
    while (pieces.size() < count) {
        while (prose[at] == ' ') ++at;
        pieces.push_back(prose.substr(at, length));
        at += length;
    }
    return pieces;
}

}  // namespace bench
