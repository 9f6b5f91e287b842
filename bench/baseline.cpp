// The baseline the benchmark compares Orvandel with: the smallest Qt 6
// Widgets program that shows a window with a label, built the same way.
//   orvandel-baseline --probe-startup   prints the monotonic time of its first paint
//   orvandel-baseline --probe-memory    prints resident memory after start, after
//                                       the first 12 openings and closings of a
//                                       window, and after 1,000 more rounds of 12
#include "probe.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QTimer>

#include <cstring>

int main(int argc, char* argv[])
{
    // As Orvandel does: no autolaunched session bus, so both start alike.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    const bool memory = argc > 1 && std::strcmp(argv[1], "--probe-memory") == 0;
    if (!memory) {
        // The same look as Orvandel's: its style and a Chinese font at 12 px,
        // so that both first frames load the same kind of fonts.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPixelSize(12);
        QApplication::setFont(font);
    }
    QLabel window(memory ? QStringLiteral("Orvandel") : QStringLiteral("Orvandel 启动"));
    window.resize(509, 298);
    if (!memory) {
        reportFirstPaint(&window);
        window.show();
        return app.exec();
    }
    window.show();
    MemoryReadings readings;
    readings.atStart = residentKiBAtRest();
    const auto openAndClose = [] {
        for (int i = 0; i < kWindowsPerCycle; ++i) {
            auto* page = new QLabel(QStringLiteral("page"));
            page->setAttribute(Qt::WA_DeleteOnClose);
            page->show();
            QCoreApplication::processEvents();
            page->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    openAndClose();
    readings.afterFirstRound = residentKiBAtRest();
    for (int cycle = 0; cycle < kMemoryCycles; ++cycle)
        openAndClose();
    readings.afterAllRounds = residentKiBAtRest();
    printReadings(readings);
    return 0;
}
