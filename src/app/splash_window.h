#pragma once

#include "toolkit/design.h"

namespace orvandel {

// Counts "3", "2", "1", "0" a second apart, then closes itself.
WindowDesign splashWindow();

} // namespace orvandel
