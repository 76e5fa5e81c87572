// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// For the two programs that bench_startup starts: the moment a window is first on screen,
// written to standard output as nanoseconds of the steady clock, which the starting process
// shares, followed by the process's peak resident memory so far in KiB and the processor time
// it has used so far (user and system) in microseconds (both 0 where the system does not tell
// them).

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/resource.h>
#endif

namespace bench_support {

// The peak resident set of this process in KiB, from /proc on Linux; 0 elsewhere.
inline long long PeakMemoryKiB() {
    long long kib = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atoll(line + 6);
        std::fclose(status);
    }
    return kib;
}

// The processor time this process has used so far, user and system, in microseconds; 0 where
// the system does not tell it. Other processes on a loaded machine lengthen the wall time of a
// start, hardly its processor time.
inline long long ProcessorMicroseconds() {
#ifdef __linux__
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    const auto micro = [](const timeval& t) { return t.tv_sec * 1000000LL + t.tv_usec; };
    return micro(usage.ru_utime) + micro(usage.ru_stime);
#else
    return 0;
#endif
}

// Waits until `window` is exposed and its first paint is done, then reports the time.
inline void ReportFirstShown(QWidget& window) {
    if (!QTest::qWaitForWindowExposed(&window)) return;
    QApplication::processEvents();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf(
        "%lld %lld %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
        PeakMemoryKiB(), ProcessorMicroseconds());
    std::fflush(stdout);
}

} // namespace bench_support
