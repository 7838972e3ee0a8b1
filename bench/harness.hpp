// bench/harness.hpp: registers our routine and its peers under one row name, so that bench/run
// can print each peer's time against ours from the same run.
#pragma once
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <string>
#include <utility>

namespace bench {

// Benchmark names are "<row>|<implementation>"; "~ours" marks our routine.
template <class Fn>
benchmark::internal::Benchmark* Ours(const std::string& row, Fn&& fn) {
    return benchmark::RegisterBenchmark((row + "|~ours").c_str(), std::forward<Fn>(fn));
}

template <class Fn>
benchmark::internal::Benchmark* Peer(const std::string& row, const std::string& peer, Fn&& fn) {
    return benchmark::RegisterBenchmark((row + "|" + peer).c_str(), std::forward<Fn>(fn));
}

// This thread's CPU time in seconds.
inline double ThreadCpuSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// The machine is shared: an iteration's time is this thread's CPU time, so that waiting for a
// core counts for no one (register the benchmark with UseManualTime). An iteration runs fn over
// the items sixteen times, which keeps the clock's own cost small beside it.
template <class Items, class Fn>
void TimeRounds(benchmark::State& state, const Items& items, Fn&& fn) {
    constexpr int kRounds = 16;
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        for (int round = 0; round < kRounds; ++round) {
            for (const auto& item : items) fn(item);
        }
        state.SetIterationTime(ThreadCpuSeconds() - start);
    }
    state.SetItemsProcessed(state.iterations() * kRounds * static_cast<int64_t>(items.size()));
}

}  // namespace bench
