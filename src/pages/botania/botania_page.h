#pragma once

#include "toolkit/design.h"

namespace orvandel {

// Botania: brewing, elven trade and mana pool infusion, each with an add row
// (left column) and a remove row (right column).
WindowDesign botaniaPage();

} // namespace orvandel
