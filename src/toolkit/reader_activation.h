#pragma once

// What screen readers are told of a window's controls (each one's row and
// role) is of use only while assistive technology listens, and setting it up
// costs time at every opening. So it is set up as a window is built when
// assistive technology is active, and otherwise as soon as some starts, for
// every window open then: a screen reader started after Orvandel is told the
// same as one started before it.

#include <QObject>

#include <functional>

namespace orvandel {

// Runs `setUp` now when assistive technology listens; else once it starts
// listening, if `owner` still exists then. What `setUp` tells assistive
// technology then is not announced as a change: to a screen reader that has
// just started, it was always so.
void whenReadersListen(QObject* owner, std::function<void()> setUp);

} // namespace orvandel
