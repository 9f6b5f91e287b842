#include "app/command_line.h"
#include "app/start_up.h"
#include "toolkit/window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Without a desktop session bus, D-Bus would autolaunch a bus daemon that
    // outlives the program and writes under HOME; do without one instead.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // `--check` and `--help` answer on the terminal, before any window exists.
    if (const std::optional<int> status = orvandel::runCommandLineTool(argc, argv))
        return *status;
    QApplication app(argc, argv);
    // Lets the desktop match the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.orvandel.Orvandel"));
    orvandel::applyDefaultAppearance();
    // The splash closes while the main window is still hidden: that must
    // not end the program.
    QApplication::setQuitOnLastWindowClosed(false);
    const std::unique_ptr<orvandel::Window> mainWindow = orvandel::startUp();
    QApplication::setQuitOnLastWindowClosed(true);
    return app.exec();
}
