#include "app/start_up.h"

#include "app/page_menu.h"
#include "app/splash_window.h"
#include "pages/crafting_table/crafting_table_page.h"
#include "toolkit/operations.h"
#include "toolkit/window.h"

namespace orvandel {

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
    std::unique_ptr<Window> main;
    WindowDesign splash = splashWindow();
    splash.onCreated = [countdown = splash.onCreated, &main](Window& window) {
        countdown(window);
        whenFirstPainted(&window, [&main] {
            main = buildMainWindow();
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
