#include "overlay_plot.h"

#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/units.h"
#include "measured_curves.h"
#include "round_axis.h"
#include "s21_plot_frame.h"

namespace rx57::app {

namespace {

QList<QPointF> OverlayInKilohertz(const QList<QPointF>& points, const std::optional<std::pair<double, double>>& range)
{
    QList<QPointF> shown;
    shown.reserve(points.size());
    for (const QPointF& point : points) {
        if (!std::isfinite(point.y()))
            continue;
        const double y = range ? std::clamp(point.y(), range->first, range->second) : point.y();
        shown.append(QPointF(KhzOfHz(point.x()), y));
    }
    return shown;
}

// The value span of the points inside the x span shown, as a plot that
// scales to its curves must not be squashed by what lies off it.
std::pair<double, double> SpanOfShown(const QList<QPointF>& points, double loKhz, double hiKhz)
{
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const QPointF& point : points)
        if (point.x() >= loKhz && point.x() <= hiKhz) {
            lo = std::min(lo, point.y());
            hi = std::max(hi, point.y());
        }
    return {lo, hi};
}

}  // namespace

OverlayPlot::OverlayPlot(const OverlayLook& look, QWidget* parent) : QChartView(parent), look_(look)
{
    auto* chart = new QChart;
    chart->setTitle(look.title);
    chart->setLocalizeNumbers(false);
    if (!look.singleCurve) {
        designed_ = NewDesignedCurve();
        chart->addSeries(designed_);
    }
    measured_ = NewMeasuredCurve();
    if (look.singleCurve)
        measured_->setName(*look.singleCurve);
    chart->addSeries(measured_);
    axisX_ = new QValueAxis;
    axisX_->setTitleText(QCoreApplication::translate("OverlayPlot", "Od středu návrhu [kHz]"));
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    axisY_ = new QValueAxis;
    axisY_->setTitleText(look.axisTitle);
    if (look.fixedRange) {
        axisY_->setRange(look.fixedRange->first, look.fixedRange->second);
        axisY_->setTickCount(5);
        axisY_->setLabelFormat(QStringLiteral("%d"));
    }
    axisY_->setReverse(look.reversed);
    AdoptXyChart(chart, axisX_, axisY_, *this);
    setMinimumSize(290, 270);
    Clear();
}

void OverlayPlot::Show(const QList<QPointF>& designed, const QList<QPointF>& measured, double loOffsetHz,
                       double hiOffsetHz)
{
    const QList<QPointF> designedShown = OverlayInKilohertz(designed, look_.fixedRange);
    const QList<QPointF> measuredShown = OverlayInKilohertz(measured, look_.fixedRange);
    if (designed_)
        designed_->replace(designedShown);
    measured_->replace(measuredShown);
    const double loKhz = KhzOfHz(loOffsetHz), hiKhz = KhzOfHz(hiOffsetHz);
    SetRoundRange(*axisX_, loKhz, hiKhz, 4);
    LabelToItsStep(*axisX_);
    if (!look_.fixedRange) {
        auto [lo, hi] = SpanOfShown(measuredShown, loKhz, hiKhz);
        if (designed_) {
            const auto [designedLo, designedHi] = SpanOfShown(designedShown, loKhz, hiKhz);
            lo = std::min(lo, designedLo);
            hi = std::max(hi, designedHi);
        }
        if (std::isfinite(lo) && std::isfinite(hi))
        {
            SetRoundRange(*axisY_, lo, hi == lo ? lo + 1 : hi, 5);
            LabelToItsStep(*axisY_);
        }
    }
    ShowAxes(true);
}

void OverlayPlot::Clear()
{
    if (designed_)
        designed_->clear();
    measured_->clear();
    ShowAxes(false);
}

qsizetype OverlayPlot::MeasuredPoints() const { return measured_->count(); }

QList<QPointF> OverlayPlot::MeasuredShown() const { return measured_->points(); }

QList<QPointF> OverlayPlot::DesignedShown() const { return designed_ ? designed_->points() : QList<QPointF>(); }

// Axes without a curve would show a range that belongs to nothing.
void OverlayPlot::ShowAxes(bool shown)
{
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(shown);
    chart()->legend()->setVisible(shown);
}

}  // namespace rx57::app
