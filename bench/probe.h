#pragma once

// What the benchmark's child processes share: a monotonic clock that parent
// and child read alike, resident memory, and a first-paint reporter.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

inline constexpr int kMemoryCycles = 1000;
inline constexpr int kWindowsPerCycle = 12;

inline long long monotonicMicroseconds()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

inline long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

// Lets deferred deletions and pending events run, so memory is measured at rest.
inline void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Prints the monotonic time of the first paint of any widget and ends the
// process at once: the figure is start-up, nothing after it.
class FirstPaintReporter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            std::printf("%lld\n", monotonicMicroseconds());
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

inline void reportFirstPaint(QObject* /*window*/)
{
    qApp->installEventFilter(new FirstPaintReporter(qApp));
}
