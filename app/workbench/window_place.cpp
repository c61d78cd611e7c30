#include "window_place.h"

#include <algorithm>

namespace rx57::app {

namespace {

// The start of a span of `length` inside [lo, lo + room): as near to `wanted`
// as it can be, and at `lo` when it does not fit at all.
int Within(int wanted, int length, int lo, int room) { return std::max(lo, std::min(wanted, lo + room - length)); }

}  // namespace

WindowPlace PlaceWindow(const std::optional<QRect>& stored, QSize preferred, QSize minimum, QMargins frame,
                        const QRect& available)
{
    const QSize decoration(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize room = (available.size() - decoration).expandedTo(QSize(1, 1));
    const QSize size = (stored ? stored->size() : preferred).boundedTo(room).expandedTo(minimum);
    const QSize outer = size + decoration;
    const QPoint wanted = stored ? stored->topLeft()
                                 : available.topLeft() + QPoint((available.width() - outer.width()) / 2,
                                                                (available.height() - outer.height()) / 2);
    return {QPoint(Within(wanted.x(), outer.width(), available.left(), available.width()),
                   Within(wanted.y(), outer.height(), available.top(), available.height())),
            size};
}

}  // namespace rx57::app
