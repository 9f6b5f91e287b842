#pragma once

#include "toolkit/design.h"

namespace orvandel {

// Adding an item to, or removing it from, the common, uncommon or rare loot bag.
WindowDesign lootBagPage();

} // namespace orvandel
