// Saves a picture of every window of Orvandel, as it looks when it opens:
//   orvandel-window-shots <folder>
// Run it on a real display (scripts/screenshots runs it under Xvfb).
#include "app/page_menu.h"
#include "app/splash_window.h"
#include "app/start_up.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QPixmap>

#include <cstdio>

using namespace orvandel;

namespace {

struct Shot {
    QString file;
    PageFactory page; // null: the main window
};

// Each menu page's file, by its menu path; a page missing here is an error.
const QHash<QString, QString> kPageFiles{
    {"切换/植物魔法", "botania"},
    {"切换/神秘时代4/奥术工作台合成部分", "arcane-workbench"},
    {"切换/神秘时代4/要素部分", "elements"},
    {"切换/神秘时代4/注魔部分", "infusion"},
    {"切换/神秘时代4/坩埚部分", "crucible"},
    {"切换/神秘时代4/藏宝袋部分", "loot-bags"},
    {"切换/BC管道/镭射器部分", "laser"},
    {"切换/BC管道/引擎部分", "engine"},
    {"切换/林业", "forestry"},
    {"切换/热力膨胀", "thermal-expansion"},
    {"切换/应用能源2", "applied-energistics"},
    {"关于/作者", "author"},
};

std::vector<Shot> shots()
{
    std::vector<Shot> list{{"splash", splashWindow}, {"main-window", nullptr}};
    for (const MenuEntry& entry : pageMenu())
        list.push_back({kPageFiles.value(entry.path.join('/')), entry.page});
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
        if (shot.file.isEmpty()) {
            std::fprintf(stderr, "orvandel-window-shots: a menu page has no file name\n");
            ++failures;
            continue;
        }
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
