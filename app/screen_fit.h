// Where the main window opens when its design's place and size do not fit
// the screen: a small screen, or a large QT_SCALE_FACTOR.
#pragma once

#include <QRect>

namespace rx57::app {

// `wanted` moved, and shrunk only where moving is not enough, so that it lies
// within `available`; unchanged when it already does.
QRect FitWithin(const QRect& wanted, const QRect& available);

}  // namespace rx57::app
