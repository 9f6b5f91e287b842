#pragma once

#include <memory>

namespace orvandel {

class Window;

// The main window: the crafting-table page with the page menu.
std::unique_ptr<Window> buildMainWindow();

// Hides the main window, runs the splash until it closes, then shows the
// main window.
void runSplashThenShow(Window& mainWindow);

} // namespace orvandel
