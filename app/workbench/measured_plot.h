// A built filter's measured transmission over its design's, against the
// offset from the design's centre, and what it will pass once a part found
// off is put right.
#pragma once

#include <QChartView>
#include <QCoreApplication>
#include <vector>

#include "calc/response/filter_response.h"

class QLineSeries;
class QValueAxis;

namespace rx57::app {

class MeasuredPlot : public QChartView {
    Q_DECLARE_TR_FUNCTIONS(MeasuredPlot)

public:
    explicit MeasuredPlot(QWidget* parent = nullptr);

    void Show(const std::vector<response::CurvePoint>& designed, const std::vector<response::CurvePoint>& measured,
              double loOffsetHz, double hiOffsetHz);
    // Empty: nothing is to be put right, and the curve goes.
    void ShowAfterRemedy(const std::vector<response::CurvePoint>& predicted);
    void Clear();

    // Points as plotted, for tests.
    qsizetype MeasuredPoints() const;
    qsizetype AfterRemedyPoints() const;

private:
    void ShowAxes(bool shown);

    QLineSeries* designed_;
    QLineSeries* measured_;
    QLineSeries* afterRemedy_;
    QValueAxis* axisX_;
};

}  // namespace rx57::app
