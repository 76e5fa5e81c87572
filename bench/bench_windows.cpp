// SPDX-License-Identifier: GPL-3.0-or-later
// The five mode commands of the main window, each from its menu item to the repainted window
// (offscreen; the game-position command selects Opening I without showing the chooser), and
// one judged click on a field picture.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "chess/window/qt/program_windows.h"

namespace {

void BM_ModeCommand(benchmark::State& state, const char* item) {
    chess::ProgramWindows windows;
    chess::TfChess& window = windows.fChess;
    window.SetPositionChooserDisplay([](position::TfPosition& shown) { shown.btSelectClick(); });
    window.show();
    QApplication::processEvents();
    QAction* action = window.findChild<QAction*>(QLatin1String(item));
    for (auto _ : state) {
        action->trigger();
        QApplication::processEvents();
    }
    const auto* title = window.findChild<QLabel*>(QStringLiteral("stTitle"));
    if (title == nullptr || title->text().isEmpty())
        state.SkipWithError("the window did not start");
}

// Milliseconds, nine repetitions, reported as mean, median and spread.
void Measured(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
}

BENCHMARK_CAPTURE(BM_ModeCommand, Setup, "mChessSetup")->Apply(Measured);
BENCHMARK_CAPTURE(BM_ModeCommand, Pieces, "mChessPieces")->Apply(Measured);
BENCHMARK_CAPTURE(BM_ModeCommand, Castling, "mChessCastling")->Apply(Measured);
BENCHMARK_CAPTURE(BM_ModeCommand, Begin, "mChessBegin")->Apply(Measured);
BENCHMARK_CAPTURE(BM_ModeCommand, Game, "mChessGame")->Apply(Measured);

// One judged click: in the opening, with the pawn on e2 selected, a click on e4 through the
// field picture (green frame, no message box).
void BM_JudgedClick(benchmark::State& state) {
    chess::TfChess window;
    window.show();
    window.findChild<QAction*>(QLatin1String("mChessBegin"))->trigger();
    QWidget* e2 = window.findChild<QWidget*>(QLatin1String("imField13"));
    QWidget* e4 = window.findChild<QWidget*>(QLatin1String("imField29"));
    QTest::mouseClick(e2, Qt::LeftButton);
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::mouseClick(e4, Qt::LeftButton);
        QApplication::processEvents();
    }
    if (window.State().SelField != chess::Square{5, 2}) state.SkipWithError("e2 is not selected");
}

BENCHMARK(BM_JudgedClick)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    bench_support::WriteRunFolder(folder.path());
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
