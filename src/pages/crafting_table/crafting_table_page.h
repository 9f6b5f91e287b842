#pragma once

#include "toolkit/design.h"

namespace orvandel {

// The main window's page: removing an item's crafting recipes, and adding a
// shaped or shapeless recipe on a three-by-three grid.
WindowDesign craftingTablePage();

} // namespace orvandel
