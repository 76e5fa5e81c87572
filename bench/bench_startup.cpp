// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first shown main window, timed over whole processes: the program's three
// windows against an empty main window with a menu bar. Both are started alternately in the
// same run folder, on one and the same processor, and both see the same fonts: the tests'
// minimal font set (Liberation Sans and Mono and the script families of the program's
// languages, through FONTCONFIG_FILE), whatever fonts the machine has. A machine's many fonts
// would otherwise slow the empty window, which reads them all, and flatter the program, which
// narrows its font set to its own families. Each program reports the steady-clock moment its
// window is first painted; the time from starting the process to that moment is taken, with
// the process's peak resident memory and processor time up to then. Prints the medians, the
// ratios and the memory difference.

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench_folder.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;

struct Start {
    double Milliseconds = -1; // negative on failure
    double PeakMiB = 0;
    double ProcessorMilliseconds = 0;
};

// Milliseconds from starting `program` in `folder` with `environment` to its report, its peak
// memory and its processor time.
Start TimeToFirstShown(const QString& program, const QString& folder,
                       const QProcessEnvironment& environment) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    const auto start = Clock::now();
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    const QList<QByteArray> report = process.readAllStandardOutput().simplified().split(' ');
    bool ok = report.size() == 3;
    const long long shown = ok ? report[0].toLongLong(&ok) : 0;
    if (!ok) return {};
    const long long peakKiB = report[1].toLongLong();
    const long long processorMicroseconds = report[2].toLongLong();
    const auto since = std::chrono::nanoseconds(shown) - start.time_since_epoch();
    return {std::chrono::duration<double, std::milli>(since).count(), peakKiB / 1024.0,
            processorMicroseconds / 1000.0};
}

// Keeps this process and the programs it starts on the last processor it may use, and returns
// that processor's number (-1 where the system does not let it choose). Processes that land on
// different processors start at different speeds (on a virtual machine one processor may also
// serve the interrupts), and the medians of the two programs would jump between those speeds.
int UseOneProcessor() {
#ifdef __linux__
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
    int last = -1;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
        if (CPU_ISSET(cpu, &allowed)) last = cpu;
    if (last < 0) return -1;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(last, &one);
    return sched_setaffinity(0, sizeof one, &one) == 0 ? last : -1;
#else
    return -1;
#endif
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication application(argc, argv);
    // Both programs see the same fonts, whatever the environment names.
    const QString fonts = QStringLiteral(QUORVANE_BENCH_FONT_SET);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), fonts);
    if (!QFileInfo::exists(fonts)) {
        std::fprintf(stderr, "no font set %s: the build's window tests make it\n",
                     qPrintable(fonts));
        return 1;
    }
    const QString here = QCoreApplication::applicationDirPath();
    const QString quorvane = here + QStringLiteral("/startup_quorvane");
    const QString empty = here + QStringLiteral("/startup_empty_window");
    QTemporaryDir folder;
    bench_support::WriteRunFolder(folder.path());
    const int processor = UseOneProcessor();

    constexpr int Runs = 31;
    std::vector<double> program, yardstick, programMiB, yardstickMiB, programCpu, yardstickCpu;
    TimeToFirstShown(quorvane, folder.path(), environment); // warm the file cache for both
    TimeToFirstShown(empty, folder.path(), environment);
    for (int run = 0; run < Runs; ++run) {
        const Start a = TimeToFirstShown(quorvane, folder.path(), environment);
        const Start b = TimeToFirstShown(empty, folder.path(), environment);
        if (a.Milliseconds < 0 || b.Milliseconds < 0) {
            std::fprintf(stderr, "a started program failed or reported nothing\n");
            return 1;
        }
        program.push_back(a.Milliseconds);
        yardstick.push_back(b.Milliseconds);
        programMiB.push_back(a.PeakMiB);
        yardstickMiB.push_back(b.PeakMiB);
        programCpu.push_back(a.ProcessorMilliseconds);
        yardstickCpu.push_back(b.ProcessorMilliseconds);
    }
    const double p = Median(program), e = Median(yardstick);
    const double pm = Median(programMiB), em = Median(yardstickMiB);
    const double pc = Median(programCpu), ec = Median(yardstickCpu);
    std::printf("Start-up to the first shown main window, median of %d processes each", Runs);
    if (processor >= 0) std::printf(", all on processor %d", processor);
    std::printf(",\nboth with the fonts of %s:\n", qPrintable(fonts));
    std::printf("                                 wall time   processor time   peak memory\n");
    std::printf("  Quorvane (three windows)      %8.1f ms  %8.1f ms      %8.1f MiB\n", p, pc, pm);
    std::printf("  empty main window, menu bar   %8.1f ms  %8.1f ms      %8.1f MiB\n", e, ec, em);
    std::printf("  ratio, difference             %8.2f     %8.2f         %+8.1f MiB\n", p / e,
                ec > 0 ? pc / ec : 0.0, pm - em);
    return 0;
}
