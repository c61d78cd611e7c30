// How one figure spreads over the builds: a small step plot of the count
// of builds in each bin, with the target's limits where it has them.
#pragma once

#include <QChartView>
#include <vector>

#include "calc/tolerance/tolerance.h"

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace rx57::app {

class HistogramPlot : public QChartView {
public:
    // `axisTitle` with its unit: "Šířka pásma -6 dB [kHz]".
    HistogramPlot(const QString& title, const QString& axisTitle, QWidget* parent = nullptr);

    // The histogram's values divided by `unit` (1000 to show hertz in
    // kilohertz); `limits` in the shown unit.
    void Show(const tolerance::Histogram& histogram, double unit, const std::vector<double>& limits);
    void Clear();

    QAreaSeries* bars;
    // The lower and the upper limit; empty where the target has none near the builds.
    QLineSeries* limits[2];

private:
    QValueAxis* axisX_;
    QValueAxis* axisY_;
};

}  // namespace rx57::app
