// Where the built filters' transmission lies: the median of the builds, the
// band that holds 90 % of them (5 % to 95 %) and the design's own curve,
// against the offset from the design's reference.
#pragma once

#include <QChartView>
#include <vector>

#include "calc/response/filter_response.h"
#include "calc/tolerance/tolerance.h"

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace rx57::app {

class EnvelopePlot : public QChartView {
public:
    explicit EnvelopePlot(QWidget* parent = nullptr);

    void Show(const std::vector<tolerance::EnvelopePoint>& envelope, const std::vector<response::CurvePoint>& nominal,
              const tolerance::Sweep& sweep);
    void Clear();

    QAreaSeries* band;
    QLineSeries* median;
    QLineSeries* nominal;

private:
    QValueAxis* axisX_;
};

}  // namespace rx57::app
