#include "return_loss_plot.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "calc/units.h"
#include "measured_curves.h"
#include "round_axis.h"

namespace rx57::app {

namespace {

// Deeper than this a reflection is a match the analyser's own calibration
// cannot tell from a perfect one; the lobes' peaks would squash the rest.
constexpr double kDeepestReturnLossDb = 40;

QList<QPointF> ReturnLossInKilohertz(const QList<QPointF>& points)
{
    QList<QPointF> shown;
    shown.reserve(points.size());
    for (const QPointF& point : points)
        shown.append(QPointF(KhzOfHz(point.x()), std::min(point.y(), kDeepestReturnLossDb)));
    return shown;
}

}  // namespace

ReturnLossPlot::ReturnLossPlot(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Útlum odrazu na vstupu"));
    chart->setLocalizeNumbers(false);
    designed_ = NewDesignedCurve();
    measured_ = NewMeasuredCurve();
    chart->addSeries(designed_);
    chart->addSeries(measured_);
    axisX_ = new QValueAxis;
    axisX_->setTitleText(QStringLiteral("Odchylka od středu návrhu [kHz]"));
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    auto* axisY = new QValueAxis;
    axisY->setTitleText(QStringLiteral("Útlum odrazu [dB]"));
    axisY->setRange(0, kDeepestReturnLossDb);
    axisY->setTickCount(5);
    axisY->setLabelFormat(QStringLiteral("%d"));
    // Deeper down the plot, as S21 falls beside it.
    axisY->setReverse(true);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY);
    }
    QChart* const placeholder = this->chart();
    setChart(chart);
    delete placeholder;
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(290, 270);
    Clear();
}

void ReturnLossPlot::Show(const QList<QPointF>& designed, const QList<QPointF>& measured, double loOffsetHz,
                          double hiOffsetHz)
{
    designed_->replace(ReturnLossInKilohertz(designed));
    measured_->replace(ReturnLossInKilohertz(measured));
    SetRoundRange(*axisX_, KhzOfHz(loOffsetHz), KhzOfHz(hiOffsetHz), 4);
    ShowAxes(true);
}

void ReturnLossPlot::Clear()
{
    designed_->clear();
    measured_->clear();
    ShowAxes(false);
}

qsizetype ReturnLossPlot::MeasuredPoints() const { return measured_->count(); }

void ReturnLossPlot::ShowAxes(bool shown)
{
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(shown);
    chart()->legend()->setVisible(shown);
}

}  // namespace rx57::app
