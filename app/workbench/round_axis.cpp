#include "round_axis.h"

#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace rx57::app {

void SetRoundRange(QValueAxis& axis, double lo, double hi, int steps)
{
    const double rough = (hi - lo) / steps;
    const double decade = std::pow(10.0, std::floor(std::log10(rough)));
    double step = 10 * decade;
    for (const double factor : {1.0, 2.0, 5.0})
        if (rough <= factor * decade) {
            step = factor * decade;
            break;
        }
    const double first = std::floor(lo / step) * step;
    const double last = std::ceil(hi / step) * step;
    axis.setRange(first, last);
    axis.setTickCount(static_cast<int>(std::lround((last - first) / step)) + 1);
}

void LabelToItsStep(QValueAxis& axis)
{
    const int ticks = std::max(axis.tickCount(), 2);
    const double step = (axis.max() - axis.min()) / (ticks - 1);
    const int decimals = step > 0 ? std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 6) : 1;
    axis.setLabelFormat(QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f"));
}

}  // namespace rx57::app
