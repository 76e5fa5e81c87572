#pragma once
// For the two programs that bench_startup starts: the moment a window is first on screen,
// written to standard output as nanoseconds of the steady clock, which the starting process
// shares.

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdio>

namespace bench_support {

// Waits until `window` is exposed and its first paint is done, then reports the time.
inline void ReportFirstShown(QWidget& window) {
    if (!QTest::qWaitForWindowExposed(&window)) return;
    QApplication::processEvents();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%lld\n", static_cast<long long>(
                              std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stdout);
}

} // namespace bench_support
