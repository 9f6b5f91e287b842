#pragma once

// AT-SPI signals that Qt 6.4's bridge (Linux) never sends, sent over the
// bridge's own accessibility-bus connection so that they come from this
// application as its other signals do. Elsewhere, and where no screen reader
// has connected, these do nothing.

class QAccessibleInterface;

namespace orvandel {

// object:state-changed:focused with the flag cleared, for an object that the
// bridge just reported as focused. (The bridge reports focus gained, never
// a focus lost on its own.)
void sendFocusLost(QAccessibleInterface* object);

} // namespace orvandel
