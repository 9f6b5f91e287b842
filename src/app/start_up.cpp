/*
 * Starts the program's windows. It warns when no interface font family is found, runs the splash
 * as a modal window and builds the main window from the crafting-table page plus the page menu.
 * The main window is built on the splash's first paint, through a reference to a local, so that
 * startUp can show it after the splash returns.
 */
#include "app/start_up.h"

#include "app/page_menu.h"
#include "app/splash_window.h"
#include "pages/crafting_table/crafting_table_page.h"
#include "toolkit/operations.h"
#include "toolkit/window.h"

#include <cstdio>

namespace orvandel {

bool tellIfNoChineseFont(const QString& family)
{
    if (!family.isEmpty())
        return false;
    // Chinese text shows as boxes without a Chinese font, so the English
    // half is the one the user can read.
    const QString notice = QStringLiteral(
        "没有找到中文字体，界面上的中文会显示为方框。请安装 fonts-wqy-microhei 软件包"
        "（sudo apt install fonts-wqy-microhei），然后重新启动 Orvandel。\n\n"
        "No Chinese font is installed, so the interface's Chinese text shows as boxes. "
        "Install the fonts-wqy-microhei package (sudo apt install fonts-wqy-microhei), "
        "then start Orvandel again.");
    // section(…, 1) takes the text after the first blank line, which is the English half.
    std::fprintf(stderr, "orvandel: %s\n", qPrintable(notice.section(QStringLiteral("\n\n"), 1)));
    showMessage(notice, kNotice, QStringLiteral("Orvandel"));
    return true;
}

WindowDesign mainWindowDesign()
{
    WindowDesign design = craftingTablePage();
    design.menu = pageMenu();
    return design;
}

std::unique_ptr<Window> buildMainWindow()
{
    return buildWindow(mainWindowDesign());
}

std::unique_ptr<Window> startUp()
{
    tellIfNoChineseFont(interfaceFontFamily());
    std::unique_ptr<Window> main;
    WindowDesign splash = splashWindow();
    // The splash's own onCreated, the countdown start, is kept in the capture and still runs
    // first. main outlives the lambda's use because openPageModal returns only once the splash has
    // closed.
    splash.onCreated = [countdown = splash.onCreated, &main](Window& window) {
        countdown(window);
        whenFirstPainted(&window, [&main] {
            main = buildMainWindow();
            // Hidden, so only the splash shows until showCentred.
            setVisible(*main, false);
        });
    };
    openPageModal(splash);
    if (!main) // the splash closed before it could paint
        main = buildMainWindow();
    showCentred(main.get());
    return main;
}

} // namespace orvandel
