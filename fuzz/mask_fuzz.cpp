// Wildcard masks against names: any bytes, no crash, and the rules that must hold for any input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/kernel/case_map.hpp"
#include "platform/kernel/find.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input is "name\0mask"; without a zero byte the whole input is both.
    std::string input(reinterpret_cast<const char*>(data), size);
    size_t split = input.find('\0');
    std::string name = input.substr(0, split);
    std::string mask = split == std::string::npos ? name : input.substr(split + 1);
    mask = mask.substr(0, mask.find('\0'));

    bool matches = win::MatchesMask(name.c_str(), mask.c_str());

    bool plainName = name.find_first_of("*?") == std::string::npos;
    // A name is its own mask, in any case, unless it holds wildcard characters.
    if (plainName && !win::MatchesMask(name.c_str(), name.c_str())) std::abort();
    std::string upper = name;
    win::CharUpperBuffA(upper.data(), static_cast<win::DWORD>(upper.size()));
    if (plainName && !win::MatchesMask(name.c_str(), upper.c_str())) std::abort();
    // "*" and "*.*" match every name.
    if (!win::MatchesMask(name.c_str(), "*") || !win::MatchesMask(name.c_str(), "*.*")) {
        std::abort();
    }
    // A run of stars is one star, and a mask that ends in dots means the same with one more.
    std::string doubled;
    for (char c : mask) doubled += c == '*' ? std::string("**") : std::string(1, c);
    if (win::MatchesMask(name.c_str(), doubled.c_str()) != matches) std::abort();
    bool endsInDot = !mask.empty() && mask.back() == '.' &&
                     mask.find_first_not_of('.') != std::string::npos;
    if (endsInDot && win::MatchesMask(name.c_str(), (mask + ".").c_str()) != matches) std::abort();
    return 0;
}
