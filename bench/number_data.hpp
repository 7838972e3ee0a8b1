// bench/number_data.hpp: the numbers that the parsing and formatting benchmarks share, as users
// meet them: measurements and amounts of every magnitude, and integers of every length.
#pragma once
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace bench {

constexpr size_t kNumberCount = 1024;

// Doubles from 1e-10 to 1e10, both signs, the decimal exponent uniform over that range and the
// significand uniform in [1, 10): no magnitude, and so no notation, is favoured.
inline std::vector<double> MixedDoubles() {
    std::mt19937_64 random(20261213);
    std::uniform_real_distribution<double> exponent(-10.0, 10.0);
    std::vector<double> values;
    for (size_t i = 0; i < kNumberCount; ++i) {
        const double v = std::pow(10.0, exponent(random));
        values.push_back(random() & 1 ? -v : v);
    }
    return values;
}

// The same doubles as texts of 7 to 17 significant digits ("%.*g", so the smallest and largest
// come with an exponent), every count equally often: from a hand-typed amount to a double
// written out in full.
inline std::vector<std::string> MixedDoubleTexts(int minDigits = 7, int maxDigits = 17) {
    std::vector<std::string> texts;
    const std::vector<double> values = MixedDoubles();
    for (size_t i = 0; i < values.size(); ++i) {
        const int digits = minDigits + static_cast<int>(i % (maxDigits - minDigits + 1));
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", digits, values[i]);
        texts.emplace_back(text);
    }
    return texts;
}

// 64-bit integers of every length from 1 to 19 digits, each length equally often, both signs:
// counts, sizes and identifiers are short, file offsets and time stamps long.
inline std::vector<int64_t> Int64sOfEveryLength() {
    std::mt19937_64 random(1219);
    std::vector<int64_t> values;
    for (size_t i = 0; i < kNumberCount; ++i) {
        const int length = 1 + static_cast<int>(i % 19);
        int64_t low = 1;
        for (int k = 1; k < length; ++k) low *= 10;
        const int64_t high = length == 19 ? INT64_MAX : low * 10 - 1;
        const int64_t v =
            std::uniform_int_distribution<int64_t>(length == 1 ? 0 : low, high)(random);
        values.push_back(random() & 1 ? -v : v);
    }
    return values;
}

inline std::vector<std::string> Int64Texts() {
    std::vector<std::string> texts;
    for (int64_t v : Int64sOfEveryLength()) {
        char text[24];
        texts.emplace_back(text, std::to_chars(text, text + sizeof text, v).ptr);
    }
    return texts;
}

}  // namespace bench
