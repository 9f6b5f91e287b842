#pragma once

#include "toolkit/design.h"

namespace orvandel {

// The crucible page: adding a crucible recipe from a research key, a product,
// an item and an aspect list, and removing a crucible recipe.
WindowDesign cruciblePage();

} // namespace orvandel
