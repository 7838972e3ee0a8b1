// bench/parse_bench.cpp: TextToNum against std::from_chars (and strtod) on the texts users feed
// it: doubles of every magnitude from 1e-10 to 1e10, both signs, written with 7 to 17 significant
// digits (bench/number_data.hpp), alone and at the two ends of that range, where the digit loop
// is shortest and longest; and 64-bit integers of every length from 1 to 19 digits, both signs,
// read into a 64-bit integer.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "bench/number_data.hpp"
#include "runtime/numbers/parse.hpp"

namespace {

using corvalite::TextToNum;

uintptr_t Word(const void* at) {
    return reinterpret_cast<uintptr_t>(at);
}

void RegisterDoubles(const std::string& row, const std::vector<std::string>& texts) {
    bench::Ours(row, [texts](benchmark::State& state) {
        bench::TimeRounds(state, texts, [](const std::string& text) {
            double value = 0;
            benchmark::DoNotOptimize(
                TextToNum(Word(text.c_str()), Word(&value), corvalite::kNumDouble));
            benchmark::DoNotOptimize(value);
        });
    })->UseManualTime();
    bench::Peer(row, "std::from_chars(double)", [texts](benchmark::State& state) {
        bench::TimeRounds(state, texts, [](const std::string& text) {
            double value = 0;
            benchmark::DoNotOptimize(
                std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        });
    })->UseManualTime();
    bench::Peer(row, "strtod", [texts](benchmark::State& state) {
        bench::TimeRounds(state, texts, [](const std::string& text) {
            char* end;
            benchmark::DoNotOptimize(std::strtod(text.c_str(), &end));
            benchmark::DoNotOptimize(end);
        });
    })->UseManualTime();
}

void RegisterIntegers(const std::string& row, const std::vector<std::string>& texts) {
    bench::Ours(row, [texts](benchmark::State& state) {
        bench::TimeRounds(state, texts, [](const std::string& text) {
            int64_t value = 0;
            benchmark::DoNotOptimize(
                TextToNum(Word(text.c_str()), Word(&value), corvalite::kNumInt64));
            benchmark::DoNotOptimize(value);
        });
    })->UseManualTime();
    bench::Peer(row, "std::from_chars(int64)", [texts](benchmark::State& state) {
        bench::TimeRounds(state, texts, [](const std::string& text) {
            int64_t value = 0;
            benchmark::DoNotOptimize(
                std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        });
    })->UseManualTime();
    bench::Peer(row, "strtoll", [texts](benchmark::State& state) {
        bench::TimeRounds(state, texts, [](const std::string& text) {
            char* end;
            benchmark::DoNotOptimize(std::strtoll(text.c_str(), &end, 10));
            benchmark::DoNotOptimize(end);
        });
    })->UseManualTime();
}

const bool registered = [] {
    RegisterDoubles("TextToNum double, 7 to 17 digits", bench::MixedDoubleTexts());
    RegisterDoubles("TextToNum double, 7 digits", bench::MixedDoubleTexts(7, 7));
    RegisterDoubles("TextToNum double, 17 digits", bench::MixedDoubleTexts(17, 17));
    RegisterIntegers("TextToNum int64, 1 to 19 digits", bench::Int64Texts());
    return true;
}();

}  // namespace
