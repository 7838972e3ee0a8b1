// bench/format_bench.cpp: NumToTextStr against snprintf and std::to_chars on the same numbers:
// seven digits (the default), nineteen digits, integers, and a number inside a format text.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "runtime/numbers/format.hpp"

namespace {

using namespace corvalite;

// Doubles of every magnitude the seven-digit form shows in all three notations.
std::vector<double> Values() {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::vector<double> values;
    for (int i = 0; i < 256; ++i) {
        const int exponent = static_cast<int>(random() % 40) - 20;
        double v = mantissa(random);
        for (int k = 0; k < exponent; ++k) v *= 10;
        for (int k = 0; k > exponent; --k) v /= 10;
        values.push_back(i % 3 == 0 ? -v : v);
    }
    return values;
}

const std::vector<double> kValues = Values();

void RegisterDigits(const std::string& row, intptr_t format, int digits) {
    bench::Ours(row, [format](benchmark::State& state) {
        bench::TimeRounds(state, kValues, [format](const double& v) {
            benchmark::DoNotOptimize(
                NumToTextStr(format, OperandField(1, kDoubleAt), AddressWord(&v)));
        });
    })->UseManualTime();
    const std::string lg = "snprintf(\"%." + std::to_string(digits) + "Lg\")";
    bench::Peer(row, lg, [digits](benchmark::State& state) {
        char out[64];
        bench::TimeRounds(state, kValues, [&](const double& v) {
            benchmark::DoNotOptimize(
                std::snprintf(out, sizeof out, "%.*Lg", digits, static_cast<long double>(v)));
        });
    })->UseManualTime();
    bench::Peer(row, "snprintf(\"%." + std::to_string(digits) + "g\")",
                [digits](benchmark::State& state) {
                    char out[64];
                    bench::TimeRounds(state, kValues, [&](const double& v) {
                        benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%.*g", digits, v));
                    });
                })
        ->UseManualTime();
    bench::Peer(row, "std::to_chars(double, general, " + std::to_string(digits) + ")",
                [digits](benchmark::State& state) {
                    char out[64];
                    bench::TimeRounds(state, kValues, [&](const double& v) {
                        benchmark::DoNotOptimize(std::to_chars(out, out + sizeof out, v,
                                                               std::chars_format::general, digits));
                    });
                })
        ->UseManualTime();
}

const int kRegistered = [] {
    RegisterDigits("NumToText$ 7 digits", kRealForm, 7);
    static const char kNineteen[] = "%J";
    RegisterDigits("NumToText$ 19 digits", FormatWord(kNineteen), 19);

    bench::Ours("NumToText$ integer", [](benchmark::State& state) {
        bench::TimeRounds(state, kValues, [](const double& v) {
            benchmark::DoNotOptimize(
                NumToTextStr(kSignedForm, OperandField(1, kDoubleAt), AddressWord(&v)));
        });
    })->UseManualTime();
    bench::Peer("NumToText$ integer", "snprintf(\"%lld\")", [](benchmark::State& state) {
        char out[64];
        bench::TimeRounds(state, kValues, [&](const double& v) {
            benchmark::DoNotOptimize(
                std::snprintf(out, sizeof out, "%lld", static_cast<long long>(v)));
        });
    })->UseManualTime();
    bench::Peer("NumToText$ integer", "std::to_chars(int64)", [](benchmark::State& state) {
        char out[64];
        bench::TimeRounds(state, kValues, [&](const double& v) {
            benchmark::DoNotOptimize(
                std::to_chars(out, out + sizeof out, static_cast<long long>(v)));
        });
    })->UseManualTime();

    static const char kText[] = "Total: %3f units\\n";
    bench::Ours("NumToText$ format text", [](benchmark::State& state) {
        bench::TimeRounds(state, kValues, [](const double& v) {
            benchmark::DoNotOptimize(
                NumToTextStr(FormatWord(kText), OperandField(1, kDoubleAt), AddressWord(&v)));
        });
    })->UseManualTime();
    bench::Peer("NumToText$ format text", "snprintf(\"Total: %.3g units\\r\\n\")",
                [](benchmark::State& state) {
                    char out[64];
                    bench::TimeRounds(state, kValues, [&](const double& v) {
                        benchmark::DoNotOptimize(
                            std::snprintf(out, sizeof out, "Total: %.3g units\r\n", v));
                    });
                })
        ->UseManualTime();
    return 0;
}();

}  // namespace
