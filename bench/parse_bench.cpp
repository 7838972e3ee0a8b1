// bench/parse_bench.cpp: TextToNum into a double against strtod, strtold and std::from_chars on
// the same texts: short numbers, long ones and ones with an exponent, alone and mixed.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "runtime/numbers/parse.hpp"

namespace {

// Texts every peer reads whole, so each one does the same work.
const std::vector<std::string> kShort = {"12.5", "42", "-17", "0.1", "3.25", "-0.75", "100", "9.5"};
const std::vector<std::string> kLong = {"3.14159265358979323846",  "123456.789012345",
                                        "-2718.28182845904523536", "0.000123456789012",
                                        "98765432109876543210",    "1.41421356237309504880"};
const std::vector<std::string> kExponent = {"6.02214076e23", "1.5e-7",          "-2.5e-1",
                                            "9.81e2",        "1.602176634e-19", "6.674e-11"};

std::vector<std::string> Mix() {
    std::vector<std::string> all = kShort;
    all.insert(all.end(), kLong.begin(), kLong.end());
    all.insert(all.end(), kExponent.begin(), kExponent.end());
    return all;
}

void RegisterRow(const std::string& row, const std::vector<std::string>& texts) {
    bench::Ours(row, [texts](benchmark::State& state) {
        bench::TimeRounds(state, texts, [](const std::string& text) {
            double value;
            benchmark::DoNotOptimize(corvalite::TextToNum(reinterpret_cast<uintptr_t>(text.c_str()),
                                                          reinterpret_cast<uintptr_t>(&value),
                                                          corvalite::kNumDouble));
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
    bench::Peer(row, "strtold", [texts](benchmark::State& state) {
        bench::TimeRounds(state, texts, [](const std::string& text) {
            char* end;
            benchmark::DoNotOptimize(std::strtold(text.c_str(), &end));
            benchmark::DoNotOptimize(end);
        });
    })->UseManualTime();
    bench::Peer(row, "std::from_chars", [texts](benchmark::State& state) {
        bench::TimeRounds(state, texts, [](const std::string& text) {
            double value;
            benchmark::DoNotOptimize(
                std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        });
    })->UseManualTime();
}

const bool registered = [] {
    RegisterRow("TextToNum to double, mixed", Mix());
    RegisterRow("TextToNum to double, short", kShort);
    RegisterRow("TextToNum to double, long", kLong);
    RegisterRow("TextToNum to double, exponent", kExponent);
    return true;
}();

}  // namespace
