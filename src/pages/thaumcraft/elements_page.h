#pragma once

#include "toolkit/design.h"

namespace orvandel {

// Adding, setting and removing the aspects of an item or of an entity.
WindowDesign elementsPage();

} // namespace orvandel
