// Start-up to the first shown main window, timed over whole processes: the program's three
// windows against an empty main window with a menu bar. Both are started alternately in the
// same run folder; each reports the steady-clock moment its window is first painted, and the
// time from starting the process to that moment is taken. Prints the medians and their ratio.

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from starting `program` in `folder` to its report; negative on failure.
double TimeToFirstShown(const QString& program, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    const auto start = Clock::now();
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return -1;
    bool ok = false;
    const long long shown = process.readAllStandardOutput().trimmed().toLongLong(&ok);
    if (!ok) return -1;
    const auto since = std::chrono::nanoseconds(shown) - start.time_since_epoch();
    return std::chrono::duration<double, std::milli>(since).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    const QString here = QCoreApplication::applicationDirPath();
    const QString quorvane = here + QStringLiteral("/startup_quorvane");
    const QString empty = here + QStringLiteral("/startup_empty_window");
    QTemporaryDir folder;
    bench_support::WriteRunFolder(folder.path());

    constexpr int Runs = 31;
    std::vector<double> program, yardstick;
    TimeToFirstShown(quorvane, folder.path()); // warm the file cache for both
    TimeToFirstShown(empty, folder.path());
    for (int run = 0; run < Runs; ++run) {
        const double a = TimeToFirstShown(quorvane, folder.path());
        const double b = TimeToFirstShown(empty, folder.path());
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "a started program failed or reported nothing\n");
            return 1;
        }
        program.push_back(a);
        yardstick.push_back(b);
    }
    const double p = Median(program), e = Median(yardstick);
    std::printf("Start-up to the first shown main window, median of %d processes each:\n", Runs);
    std::printf("  Quorvane (three windows)      %8.1f ms\n", p);
    std::printf("  empty main window, menu bar   %8.1f ms\n", e);
    std::printf("  ratio                         %8.2f\n", p / e);
    return 0;
}
