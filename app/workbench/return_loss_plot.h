// The return loss the stage before a built filter sees, measured beside the
// design's, against the same offsets as the transmission beside it: a part
// off shows here as a lobe of the passband's reflection gone shallow.
#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>

class QLineSeries;
class QValueAxis;

namespace rx57::app {

class ReturnLossPlot : public QChartView {
public:
    explicit ReturnLossPlot(QWidget* parent = nullptr);

    // Points of offset in Hz and return loss in dB; the axis spans
    // loOffsetHz..hiOffsetHz, where the reflection has lobes to see.
    void Show(const QList<QPointF>& designed, const QList<QPointF>& measured, double loOffsetHz, double hiOffsetHz);
    void Clear();

    qsizetype MeasuredPoints() const;

private:
    void ShowAxes(bool shown);

    QLineSeries* designed_;
    QLineSeries* measured_;
    QValueAxis* axisX_;
};

}  // namespace rx57::app
