#pragma once

// What the benchmark's child processes share: a monotonic clock that parent
// and child read alike, resident memory, and a first-paint reporter.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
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

// Resident memory at rest, after the C library has handed freed heap pages
// back: what is left is what the program holds, not what it once held.
inline long residentKiBAtRest()
{
    settle();
    malloc_trim(0);
    return residentKiB();
}

// Resident memory after start, after the first round of openings (which
// loads fonts, glyphs and style caches once) and after all the rounds.
struct MemoryReadings {
    long atStart = 0;
    long afterFirstRound = 0;
    long afterAllRounds = 0;
};

inline void printReadings(const MemoryReadings& m)
{
    std::printf("%ld %ld %ld\n", m.atStart, m.afterFirstRound, m.afterAllRounds);
}

// Prints the monotonic time once the first paint of any widget has been
// drawn, text included (loading the fonts is part of showing the first
// frame), and ends the process at once: the figure is start-up, nothing
// after it.
class FirstPaintReporter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !painted_) {
            painted_ = true;
            // Queued: runs once the paint handler has drawn the frame.
            QTimer::singleShot(0, [] {
                std::printf("%lld\n", monotonicMicroseconds());
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

private:
    bool painted_ = false;
};

inline void reportFirstPaint(QObject* /*window*/)
{
    qApp->installEventFilter(new FirstPaintReporter(qApp));
}
