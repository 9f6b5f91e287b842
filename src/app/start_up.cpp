#include "app/start_up.h"

#include "app/page_menu.h"
#include "app/splash_window.h"
#include "pages/crafting_table/crafting_table_page.h"
#include "toolkit/operations.h"
#include "toolkit/window.h"

namespace orvandel {

std::unique_ptr<Window> buildMainWindow()
{
    WindowDesign design = craftingTablePage();
    design.menu = pageMenu();
    return buildWindow(design);
}

void runSplashThenShow(Window& mainWindow)
{
    setVisible(mainWindow, false);
    openPageModal(splashWindow());
    showCentred(&mainWindow);
}

} // namespace orvandel
