#pragma once

#include "toolkit/design.h"

namespace orvandel {

// Forestry machines: adding and removing carpenter recipes (a nine-box grid
// between a fluid and a product) and centrifuge recipes.
WindowDesign forestryPage();

} // namespace orvandel
