#include "screen_fit.h"

#include <algorithm>

namespace rx57::app {

QRect FitWithin(const QRect& wanted, const QRect& available)
{
    const QSize size = wanted.size().boundedTo(available.size());
    const int x = std::clamp(wanted.x(), available.left(), available.left() + available.width() - size.width());
    const int y = std::clamp(wanted.y(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(x, y), size};
}

}  // namespace rx57::app
