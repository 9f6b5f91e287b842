#pragma once

#include "toolkit/design.h"

namespace orvandel {

// BuildCraft's combustion engine: adding and removing liquid fuels, coolant
// liquids and solids that melt into coolant.
WindowDesign enginePage();

} // namespace orvandel
