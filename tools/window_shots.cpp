// Saves a picture of every window of Orvandel, as it looks when it opens:
//   orvandel-window-shots <folder>
// Run it on a real display (scripts/screenshots runs it under Xvfb).
#include "app/page_menu.h"
#include "app/splash_window.h"
#include "app/start_up.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <cstdio>

using namespace orvandel;

namespace {

// File names in the order the README shows the windows.
struct Shot {
    QString file;
    PageFactory page; // null: the main window
};

std::vector<Shot> shots()
{
    const QStringList files = {
        "botania", "arcane-workbench", "aspects", "infusion", "crucible", "loot-bags",
        "laser", "engine", "forestry", "thermal-expansion", "applied-energistics", "author",
    };
    std::vector<Shot> list{{"splash", splashWindow}, {"main-window", nullptr}};
    const std::vector<MenuEntry> menu = pageMenu();
    for (std::size_t i = 0; i < menu.size() && i < std::size_t(files.size()); ++i)
        list.push_back({files[int(i)], menu[i].page});
    return list;
}

bool save(QWidget& window, const QString& path)
{
    showCentred(&window);
    for (int i = 0; i < 10; ++i) // let the display map and paint it
        QApplication::processEvents();
    const bool saved = window.grab().save(path, "PNG");
    window.close();
    return saved;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyDefaultAppearance();
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvandel-window-shots <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "orvandel-window-shots: cannot make %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const Shot& shot : shots()) {
        const std::unique_ptr<Window> window = shot.page ? buildWindow(shot.page()) : buildMainWindow();
        const QString path = folder.filePath(shot.file + ".png");
        if (!save(*window, path)) {
            std::fprintf(stderr, "orvandel-window-shots: could not save %s\n", qPrintable(path));
            ++failures;
        } else {
            std::printf("%s\n", qPrintable(path));
        }
    }
    return failures == 0 ? 0 : 1;
}
