// A built filter's measured curve over its design's against the offset from
// the design's centre, for what the transmission plot does not show well:
// the input's return loss (a part off shows as a lobe gone shallow), the
// group delay (a mesh off tilts it or moves a peak) and the measured S21
// less the designed (where, and by how much, the two part).
#pragma once

#include <QChartView>
#include <QList>
#include <QPointF>
#include <optional>

class QLineSeries;
class QValueAxis;

namespace rx57::app {

struct OverlayLook {
    QString title;
    QString axisTitle;
    // A fixed span of the value axis; without one it spans the curves.
    std::optional<std::pair<double, double>> fixedRange;
    // Larger values lower down, as the return loss deepens where S21 rises.
    bool reversed = false;
    // One curve only, named so, in the measured curve's style.
    std::optional<QString> singleCurve;
};

class OverlayPlot : public QChartView {
public:
    explicit OverlayPlot(const OverlayLook& look, QWidget* parent = nullptr);

    // Points of offset in Hz and a value in the axis' unit, clamped into a
    // fixed range; the x axis spans loOffsetHz..hiOffsetHz. `designed` is
    // ignored for a plot of one curve.
    void Show(const QList<QPointF>& designed, const QList<QPointF>& measured, double loOffsetHz, double hiOffsetHz);
    void Clear();

    qsizetype MeasuredPoints() const;
    // As drawn, in kHz and the axis' unit, for tests.
    QList<QPointF> MeasuredShown() const;
    QList<QPointF> DesignedShown() const;

private:
    void ShowAxes(bool shown);

    OverlayLook look_;
    QLineSeries* designed_ = nullptr;
    QLineSeries* measured_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
};

}  // namespace rx57::app
