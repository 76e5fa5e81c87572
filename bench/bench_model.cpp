// SPDX-License-Identifier: GPL-3.0-or-later
// Loading each sample position.

#include <benchmark/benchmark.h>

#include "chess/model/load_position.h"
#include "position/sample_positions.h"

namespace {

void BM_LoadPosition(benchmark::State& state) {
    // Positions 1 to 6 come from DenseRange; the text is selected once, outside the loop, so only
    // LoadPosition is timed.
    const auto fields = position::SelectPosition(static_cast<int>(state.range(0)));
    chess::TPieces white, black;
    chess::CheckTables t;
    for (auto _ : state) {
        // LoadPosition rewrites every square and empties and refills the tables each round, so
        // nothing carries over between iterations.
        chess::LoadPosition(fields, white, black, t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_LoadPosition)->DenseRange(1, 6);

} // namespace

BENCHMARK_MAIN();
