// bench/harness.hpp: registers our routine and its peers under one row name, so that bench/run
// can print each peer's time against ours from the same run.
#pragma once
#include <benchmark/benchmark.h>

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

}  // namespace bench
