// What a test reads of an S21 plot whose curve falls below the floor of its
// value axis: the curve must leave the plot there, its points keeping their
// true values, rather than run along the floor as if the stopband ended.
#pragma once

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace rx57::app::test {

struct OffThePlot {
    double axisMinimum = 0;
    int pointsBelow = 0;      // of every line, under the axis' minimum
    double lowest = 0;        // the lowest point of any line
    int flatBelowFloor = 0;   // neighbouring points at one level at or under the minimum
};

inline void ReadOffThePlot(const QLineSeries& line, double minimum, OffThePlot& read)
{
    const QList<QPointF> points = line.points();
    for (qsizetype i = 0; i < points.size(); ++i) {
        read.lowest = std::min(read.lowest, points[i].y());
        if (points[i].y() < minimum)
            ++read.pointsBelow;
        if (i > 0 && points[i].y() <= minimum && points[i].y() == points[i - 1].y())
            ++read.flatBelowFloor;
    }
}

// `areasAreCurves`: an area's edges are S21 too (the tolerance's band), not
// a span marked down to the floor ("Průběh"'s bandwidth).
inline OffThePlot ReadOffThePlot(const QChartView& view, bool areasAreCurves)
{
    OffThePlot read;
    for (const QAbstractAxis* axis : view.chart()->axes(Qt::Vertical))
        if (const auto* values = qobject_cast<const QValueAxis*>(axis))
            read.axisMinimum = values->min();
    for (const QAbstractSeries* series : view.chart()->series()) {
        if (const auto* line = qobject_cast<const QLineSeries*>(series))
            ReadOffThePlot(*line, read.axisMinimum, read);
        const auto* area = qobject_cast<const QAreaSeries*>(series);
        if (area && areasAreCurves) {
            ReadOffThePlot(*area->upperSeries(), read.axisMinimum, read);
            ReadOffThePlot(*area->lowerSeries(), read.axisMinimum, read);
        }
    }
    return read;
}

}  // namespace rx57::app::test
