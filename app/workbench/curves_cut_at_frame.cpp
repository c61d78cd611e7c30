#include "curves_cut_at_frame.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace rx57::app {

namespace {

using Stretch = QList<QPointF>;

// The parts of the line from q to p with lo ≤ y ≤ hi, as the share of the
// way along it where they begin and end; begin > end when there is none.
std::pair<double, double> ShareWithinRange(const QPointF& q, const QPointF& p, double lo, double hi)
{
    const double dy = p.y() - q.y();
    if (dy == 0)
        return q.y() >= lo && q.y() <= hi ? std::pair(0.0, 1.0) : std::pair(1.0, 0.0);
    const double atLo = (lo - q.y()) / dy, atHi = (hi - q.y()) / dy;
    return {std::max(0.0, std::min(atLo, atHi)), std::min(1.0, std::max(atLo, atHi))};
}

std::vector<Stretch> StretchesWithin(const QList<QPointF>& points, double lo, double hi)
{
    std::vector<Stretch> stretches;
    Stretch current;
    const auto close = [&] {
        if (!current.isEmpty())
            stretches.push_back(std::exchange(current, {}));
    };
    for (qsizetype i = 0; i < points.size(); ++i) {
        const QPointF& p = points[i];
        if (!std::isfinite(p.y())) {
            close();
            continue;
        }
        if (i == 0 || !std::isfinite(points[i - 1].y())) {
            if (p.y() >= lo && p.y() <= hi)
                current.append(p);
            continue;
        }
        const QPointF& q = points[i - 1];
        const auto [begin, end] = ShareWithinRange(q, p, lo, hi);
        if (begin > end) {
            close();
            continue;
        }
        if (current.isEmpty())
            current.append(q + (p - q) * begin);
        current.append(q + (p - q) * end);
        if (end < 1)
            close();
    }
    close();
    return stretches;
}

const QValueAxis* CutLineValueAxis(QLineSeries& line)
{
    for (const QAbstractAxis* axis : line.attachedAxes())
        if (axis->orientation() == Qt::Vertical)
            return qobject_cast<const QValueAxis*>(axis);
    return nullptr;
}

// A line the chart leaves out, its stretches drawn in its place. Made
// transparent, not hidden: a hidden series takes its legend's entry along.
struct CutLine {
    QChartView* view;
    QLineSeries* line;
    qreal opacity;
    std::vector<Stretch> stretches;
};

std::vector<CutLine> LinesToCut(QWidget& widget)
{
    QList<QChartView*> views = widget.findChildren<QChartView*>();
    if (auto* self = qobject_cast<QChartView*>(&widget))
        views.prepend(self);
    std::vector<CutLine> cut;
    for (QChartView* view : views) {
        for (QAbstractSeries* series : view->chart()->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            const QValueAxis* axis = line && line->isVisible() ? CutLineValueAxis(*line) : nullptr;
            if (!axis)
                continue;
            const QList<QPointF> points = line->points();
            const bool leaves = std::ranges::any_of(
                points, [&](const QPointF& p) { return p.y() < axis->min() || p.y() > axis->max(); });
            if (!leaves)
                continue;
            cut.push_back({view, line, line->opacity(), StretchesWithin(points, axis->min(), axis->max())});
            line->setOpacity(0);
        }
    }
    return cut;
}

}  // namespace

void RenderCurvesCutAtFrame(QWidget& widget, QPainter& painter)
{
    std::vector<CutLine> cut = LinesToCut(widget);
    widget.render(&painter);
    for (CutLine& c : cut) {
        QChart* chart = c.view->chart();
        const QPointF origin = QPointF(c.view->mapTo(&widget, QPoint(0, 0)) + c.view->viewport()->pos());
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(c.line->pen());
        for (const Stretch& stretch : c.stretches) {
            QPolygonF drawn;
            for (const QPointF& value : stretch)
                drawn.append(origin + c.view->viewportTransform().map(chart->mapToScene(chart->mapToPosition(value, c.line))));
            painter.drawPolyline(drawn);
        }
        painter.restore();
        c.line->setOpacity(c.opacity);
    }
}

}  // namespace rx57::app
