// The five mode commands of the main window, each from its menu item to the repainted window
// (offscreen). The game-position command selects Opening I without showing the chooser.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench_folder.h"
#include "chess/window/qt/tf_chess.h"
#include "help/tf_help.h"
#include "position/tf_position.h"

namespace {

void BM_ModeCommand(benchmark::State& state, const char* item) {
    chess::TfChess window;
    position::TfPosition chooser(&window);
    window.SetPositionChooser(&chooser);
    window.SetPositionChooserDisplay([](position::TfPosition& shown) { shown.btSelectClick(); });
    window.show();
    QApplication::processEvents();
    QAction* action = window.findChild<QAction*>(QLatin1String(item));
    for (auto _ : state) {
        action->trigger();
        QApplication::processEvents();
    }
    if (window.State().Mode.empty()) state.SkipWithError("the window did not start");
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
