// What every S21 plot of the workbench shares: the axes (offset from fs in
// kHz, S21 in dB down to a floor) and a stopband that falls below the floor
// leaving the plot, cut at its frame, rather than running along the axis as
// if it stopped there.
#pragma once

#include <QList>
#include <QPointF>
#include <vector>

#include "calc/response/filter_response.h"

class QChart;
class QChartView;
class QValueAxis;

namespace rx57::app {

inline constexpr double kS21FloorDb = -90;

// An offset in Hz and S21 in dB as a point of the plot, its true value
// however far below the floor: the chart clips the curve at its frame.
QPointF S21Point(double offsetHz, double db);

// A whole curve so.
QList<QPointF> S21Points(const std::vector<response::CurvePoint>& curve);

// Adds the axes to `chart` at the bottom and the left, attaches every series
// it holds to both and hands the chart to `view`, antialiased.
void AdoptXyChart(QChart* chart, QValueAxis* axisX, QValueAxis* axisY, QChartView& view);

// Adds both axes to `chart`, attaches every series it holds to them, hands
// the chart to `view` and returns the offset axis, whose range follows the curves.
QValueAxis* FrameS21Plot(QChart* chart, QChartView& view);

}  // namespace rx57::app
