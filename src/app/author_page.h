#pragma once

#include "toolkit/design.h"

namespace orvandel {

// The authors' credits over a background picture; reacts only to closing.
WindowDesign authorPage();

} // namespace orvandel
