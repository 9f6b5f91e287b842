#pragma once

#include "toolkit/design.h"

namespace orvandel {

// Add and remove statements for the Applied Energistics 2 inscriber.
WindowDesign appliedEnergisticsPage();

} // namespace orvandel
