#pragma once

#include "toolkit/design.h"

namespace orvandel {

// BuildCraft's laser assembly table: adding a recipe, and removing one.
WindowDesign laserPage();

} // namespace orvandel
