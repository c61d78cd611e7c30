#include "measured_plot.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include "calc/units.h"
#include "measured_curves.h"
#include "round_axis.h"
#include "s21_plot_frame.h"

namespace rx57::app {

MeasuredPlot::MeasuredPlot(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(tr("Přenos S21: měření a návrh"));
    chart->setLocalizeNumbers(false);
    designed_ = NewDesignedCurve();
    measured_ = NewMeasuredCurve();
    afterRemedy_ = new QLineSeries;
    afterRemedy_->setName(tr("po úpravě"));
    afterRemedy_->setPen(QPen(QColor(20, 150, 60), 1.6));
    chart->addSeries(designed_);
    chart->addSeries(measured_);
    chart->addSeries(afterRemedy_);
    axisX_ = FrameS21Plot(chart, *this);
    // Measured and designed alike are read from the design's passband, not from a crystal's fs.
    axisX_->setTitleText(tr("Od středu návrhu [kHz]"));
    setMinimumSize(290, 270);
    Clear();
}

void MeasuredPlot::Show(const std::vector<response::CurvePoint>& designed,
                        const std::vector<response::CurvePoint>& measured, double loOffsetHz, double hiOffsetHz)
{
    designed_->replace(S21Points(designed));
    measured_->replace(S21Points(measured));
    ShowAfterRemedy({});
    SetRoundRange(*axisX_, KhzOfHz(loOffsetHz), KhzOfHz(hiOffsetHz));
    LabelToItsStep(*axisX_);
    ShowAxes(true);
}

void MeasuredPlot::ShowAfterRemedy(const std::vector<response::CurvePoint>& predicted)
{
    afterRemedy_->replace(S21Points(predicted));
    afterRemedy_->setVisible(!predicted.empty());
}

void MeasuredPlot::Clear()
{
    designed_->clear();
    measured_->clear();
    ShowAfterRemedy({});
    ShowAxes(false);
}

qsizetype MeasuredPlot::MeasuredPoints() const { return measured_->count(); }

qsizetype MeasuredPlot::AfterRemedyPoints() const { return afterRemedy_->isVisible() ? afterRemedy_->count() : 0; }

// Axes without a curve would show a range that belongs to nothing.
void MeasuredPlot::ShowAxes(bool shown)
{
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(shown);
    chart()->legend()->setVisible(shown);
}

}  // namespace rx57::app
