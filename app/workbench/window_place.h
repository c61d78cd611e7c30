// Where the workbench opens: where the user left it, or centred at its
// preferred size, and in either case wholly on the screen's available area,
// so that a window left on a larger screen, or sized at another scale, does
// not open with its title bar or its corner out of reach.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <optional>

namespace rx57::app {

struct WindowPlace {
    QPoint frameTopLeft;  // as QWidget::move() takes it
    QSize size;           // inside the frame, as QWidget::resize() takes it
};

// `stored` is the frame's top-left and the inner size the user left; `frame`
// what the window manager adds around the inner size. The size is kept
// between `minimum` and what the available area leaves; only a minimum
// larger than the screen overrides the screen.
WindowPlace PlaceWindow(const std::optional<QRect>& stored, QSize preferred, QSize minimum, QMargins frame,
                        const QRect& available);

}  // namespace rx57::app
