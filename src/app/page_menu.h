#pragma once

#include "toolkit/design.h"

#include <vector>

namespace orvandel {

// The main window's menu: one entry per recipe page, and the author page.
std::vector<MenuEntry> pageMenu();

} // namespace orvandel
