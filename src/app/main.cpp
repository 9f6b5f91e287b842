#include "app/command_line.h"
#include "app/start_up.h"
#include "platform/platform.h"
#include "toolkit/window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    orvandel::platform::prepareProcess();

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
