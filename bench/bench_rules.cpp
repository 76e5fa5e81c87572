// SPDX-License-Identifier: GPL-3.0-or-later
// The move rules: the target list of every piece of a position, and one judgement.

#include <benchmark/benchmark.h>

#include "chess/rules/judge_move.h"
#include "chess/rules/piece_moves.h"
#include "rules/rules_fixture.h"

namespace {

using namespace chess;

struct Position {
    TBoard Board;
    CheckTables Tables;
};

// Position 0 is the start position, 1..6 the sample positions.
Position MakePosition(int number) {
    if (number == 0) return {rules_test::StartBoard(), CheckTables{}};
    const rules_test::SamplePosition sample(number);
    return {sample.Board, sample.Tables};
}

// PieceMoves for every piece of one position; the counter gives the time of one call.
void BM_PieceMoves(benchmark::State& state) {
    const Position p = MakePosition(static_cast<int>(state.range(0)));
    const CheckTables& t = p.Tables;
    std::int64_t calls = 0;
    for (auto _ : state) {
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r) {
                if (!p.Board(c, r).Piece) continue;
                const TMoves moves = PieceMoves(p.Board, c, r, t);
                benchmark::DoNotOptimize(moves.data());
                ++calls;
            }
    }
    state.counters["per_call"] = benchmark::Counter(
        static_cast<double>(calls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PieceMoves)->DenseRange(0, 6);

// One judgement with the check test: e2-e4 in the start position (0), the listed checkmate
// c2-a2 of Endgame II (4).
void BM_JudgeMove(benchmark::State& state) {
    const int number = static_cast<int>(state.range(0));
    const Position p = MakePosition(number);
    const CheckTables& t = p.Tables;
    const Square from{number == 0 ? 5 : 3, 2};
    const Square to{number == 0 ? 5 : 1, number == 0 ? 4 : 2};
    for (auto _ : state) {
        const Judgement judgement = JudgeMove(p.Board, from, to, t);
        benchmark::DoNotOptimize(judgement.Notices.data());
    }
}
BENCHMARK(BM_JudgeMove)->Arg(0)->Arg(4);

} // namespace

BENCHMARK_MAIN();
