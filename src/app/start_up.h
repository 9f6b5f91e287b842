#pragma once

#include "toolkit/design.h"

#include <QString>

#include <memory>

namespace orvandel {

class Window;

// The main window's design: the crafting-table page with the page menu.
WindowDesign mainWindowDesign();

// The main window, built from that design.
std::unique_ptr<Window> buildMainWindow();

// With no Chinese font installed (an empty family), tells the user once, in
// Chinese and English, which package to install; true when it did.
bool tellIfNoChineseFont(const QString& family);

// Runs the splash until it closes, then shows the main window and returns it.
// The main window is built, hidden, behind the splash once the splash has
// painted, so the splash appears as soon as the program starts.
std::unique_ptr<Window> startUp();

} // namespace orvandel
