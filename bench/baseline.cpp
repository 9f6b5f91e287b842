// The baseline the benchmark compares Orvandel with: the smallest Qt 6
// Widgets program that shows a window with a label, built the same way.
//   orvandel-baseline --probe-startup   prints the monotonic time of its first paint
//   orvandel-baseline --probe-memory    prints resident memory after start and
//                                       after 12,000 openings and closings of a window
#include "probe.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool memory = argc > 1 && std::strcmp(argv[1], "--probe-memory") == 0;
    QLabel window(QStringLiteral("Orvandel"));
    window.resize(509, 298);
    if (!memory) {
        reportFirstPaint(&window);
        window.show();
        return app.exec();
    }
    window.show();
    settle();
    const long atStart = residentKiB();
    for (int i = 0; i < kMemoryCycles * kWindowsPerCycle; ++i) {
        auto* page = new QLabel(QStringLiteral("page"));
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->show();
        QCoreApplication::processEvents();
        page->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    settle();
    std::printf("%ld %ld\n", atStart, residentKiB());
    return 0;
}
