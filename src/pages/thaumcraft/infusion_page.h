#pragma once

#include "toolkit/design.h"

namespace orvandel {

// Thaumcraft 4 infusion: adding and removing infusion recipes, and removing
// and adding infusion enchantments.
WindowDesign infusionPage();

} // namespace orvandel
