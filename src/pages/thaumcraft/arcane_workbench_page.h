#pragma once

#include "toolkit/design.h"

namespace orvandel {

// The arcane workbench page: adding a shaped or shapeless arcane recipe from
// a research key, a product, an aspect list and a nine-slot grid, and
// removing an arcane recipe.
WindowDesign arcaneWorkbenchPage();

} // namespace orvandel
