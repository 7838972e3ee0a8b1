// bench/format_bench.cpp: NumToTextStr against std::to_chars (and snprintf) on the numbers users
// print (bench/number_data.hpp): doubles of every magnitude from 1e-10 to 1e10, both signs, at
// seven significant digits (the default) and at nineteen (the most the form shows), so that all
// three notations occur; the integer part of the same doubles; 64-bit integers of every length
// from 1 to 19 digits, both signs; and the doubles inside a format text, where the words around
// the number cost as much as the number.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/harness.hpp"
#include "bench/number_data.hpp"
#include "runtime/numbers/format.hpp"

namespace {

using namespace corvalite;

// Built once at static initialisation from MixedDoubles, 1,024 values, before kRegistered below,
// which lies later in the same file; the double rows and the integer-part row read the same
// numbers, so their times compare.
const std::vector<double> kDoubles = bench::MixedDoubles();
// 1,024 values whose digit counts cycle 1 to 19, so every length is timed equally often.
const std::vector<int64_t> kInt64s = bench::Int64sOfEveryLength();

// Registers ours and two peers under one row. Only the peers see digits, so the caller must pair
// format with the matching count, as kRealForm with 7 and "%J" with 19. UseManualTime is required
// because TimeRounds reports thread CPU time.
void RegisterDigits(const std::string& row, intptr_t format, int digits) {
    bench::Ours(row, [format](benchmark::State& state) {
        bench::TimeRounds(state, kDoubles, [format](const double& v) {
            benchmark::DoNotOptimize(
                NumToTextStr(format, OperandField(1, kDoubleAt), AddressWord(&v)));
        });
    })->UseManualTime();
    bench::Peer(row, "std::to_chars(double, general, " + std::to_string(digits) + ")",
                [digits](benchmark::State& state) {
                    // 64 bytes is ample: at nineteen digits the longest output, such as
                    // "-1.234567890123456789e-10", is 25 characters.
                    char out[64];
                    bench::TimeRounds(state, kDoubles, [&](const double& v) {
                        benchmark::DoNotOptimize(std::to_chars(out, out + sizeof out, v,
                                                               std::chars_format::general, digits));
                    });
                })
        ->UseManualTime();
    bench::Peer(row, "snprintf(\"%." + std::to_string(digits) + "g\")",
                [digits](benchmark::State& state) {
                    char out[64];
                    bench::TimeRounds(state, kDoubles, [&](const double& v) {
                        // "%.*g" takes the precision from the digits argument, so one lambda
                        // serves both rows.
                        benchmark::DoNotOptimize(std::snprintf(out, sizeof out, "%.*g", digits, v));
                    });
                })
        ->UseManualTime();
}

// Runs during static initialisation, so every row is registered before the benchmark main parses
// its filters.
const int kRegistered = [] {
    RegisterDigits("NumToText$ double, 7 digits", kRealForm, 7);
    // Static storage keeps the pointer that FormatWord takes valid for as long as the captured
    // format is used.
    static const char kNineteen[] = "%J";
    RegisterDigits("NumToText$ double, 19 digits", FormatWord(kNineteen), 19);

    bench::Ours("NumToText$ int64", [](benchmark::State& state) {
        bench::TimeRounds(state, kInt64s, [](const int64_t& v) {
            benchmark::DoNotOptimize(
                NumToTextStr(kSignedForm, OperandField(1, kInt64At), AddressWord(&v)));
        });
    })->UseManualTime();
    bench::Peer("NumToText$ int64", "std::to_chars(int64)", [](benchmark::State& state) {
        char out[64];
        bench::TimeRounds(state, kInt64s, [&](const int64_t& v) {
            benchmark::DoNotOptimize(std::to_chars(out, out + sizeof out, v));
        });
    })->UseManualTime();
    bench::Peer("NumToText$ int64", "snprintf(\"%lld\")", [](benchmark::State& state) {
        char out[64];
        bench::TimeRounds(state, kInt64s, [&](const int64_t& v) {
            benchmark::DoNotOptimize(
                std::snprintf(out, sizeof out, "%lld", static_cast<long long>(v)));
        });
    })->UseManualTime();

    // Same form as the int64 row, but the operand is read as a double.
    bench::Ours("NumToText$ integer part of a double", [](benchmark::State& state) {
        bench::TimeRounds(state, kDoubles, [](const double& v) {
            benchmark::DoNotOptimize(
                NumToTextStr(kSignedForm, OperandField(1, kDoubleAt), AddressWord(&v)));
        });
    })->UseManualTime();
    // The cast truncates toward zero, so -2.9 becomes -2 and any magnitude below 1 gives 0.
    // Magnitudes reach only 1e10, so the value always fits in long long.
    bench::Peer("NumToText$ integer part of a double", "std::to_chars(int64)",
                [](benchmark::State& state) {
                    char out[64];
                    bench::TimeRounds(state, kDoubles, [&](const double& v) {
                        benchmark::DoNotOptimize(
                            std::to_chars(out, out + sizeof out, static_cast<long long>(v)));
                    });
                })
        ->UseManualTime();

    // Static for the same reason as kNineteen. The text holds a backslash followed by n, two
    // characters rather than a newline.
    static const char kText[] = "Total: %3f units\\n";
    bench::Ours("NumToText$ format text", [](benchmark::State& state) {
        bench::TimeRounds(state, kDoubles, [](const double& v) {
            benchmark::DoNotOptimize(
                NumToTextStr(FormatWord(kText), OperandField(1, kDoubleAt), AddressWord(&v)));
        });
    })->UseManualTime();
    bench::Peer("NumToText$ format text", "snprintf(\"Total: %.3g units\\r\\n\")",
                [](benchmark::State& state) {
                    // Room for "Total: " (7), a %.3g number of at most about 10 such as
                    // "-1.23e-10", and " units\r\n" (8).
                    char out[64];
                    bench::TimeRounds(state, kDoubles, [&](const double& v) {
                        benchmark::DoNotOptimize(
                            std::snprintf(out, sizeof out, "Total: %.3g units\r\n", v));
                    });
                })
        ->UseManualTime();
    return 0;
}();

}  // namespace
