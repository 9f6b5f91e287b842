#pragma once

#include "toolkit/design.h"

namespace orvandel {

// Add and remove statements for four Thermal Expansion machines: the
// Crucible, Furnace, Pulverizer and Smelter.
WindowDesign thermalExpansionPage();

} // namespace orvandel
