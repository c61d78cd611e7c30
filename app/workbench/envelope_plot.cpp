#include "envelope_plot.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "calc/units.h"
#include "round_axis.h"
#include "s21_plot_frame.h"

namespace rx57::app {

EnvelopePlot::EnvelopePlot(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(QCoreApplication::translate("EnvelopePlot", "Přenos S21 sestavených filtrů"));
    // The axes write "." as every other number of the workbench, whatever the locale.
    chart->setLocalizeNumbers(false);
    // An area series does not own its edge series: they are its children.
    band = new QAreaSeries;
    band->setUpperSeries(new QLineSeries(band));
    band->setLowerSeries(new QLineSeries(band));
    band->setName(QCoreApplication::translate("EnvelopePlot", "5–95 % sestavení"));
    band->setColor(QColor(90, 150, 225, 150));
    band->setBorderColor(QColor(120, 170, 230, 160));
    median = new QLineSeries;
    median->setName(QCoreApplication::translate("EnvelopePlot", "medián"));
    median->setPen(QPen(QColor(30, 90, 180), 1.5));
    nominal = new QLineSeries;
    nominal->setName(QCoreApplication::translate("EnvelopePlot", "návrh"));
    nominal->setPen(QPen(QColor(40, 40, 40), 1, Qt::DashLine));
    chart->addSeries(band);
    chart->addSeries(median);
    chart->addSeries(nominal);
    axisX_ = FrameS21Plot(chart, *this);
    // Below this the axis titles and the legend are cut short.
    setMinimumSize(290, 240);
}

void EnvelopePlot::Show(const std::vector<tolerance::EnvelopePoint>& envelope,
                        const std::vector<response::CurvePoint>& nominalCurve, const tolerance::Sweep& sweep)
{
    QList<QPointF> low, middle, high, designed;
    for (const tolerance::EnvelopePoint& point : envelope) {
        low.append(S21Point(point.offsetHz, point.p5Db));
        middle.append(S21Point(point.offsetHz, point.p50Db));
        high.append(S21Point(point.offsetHz, point.p95Db));
    }
    for (const response::CurvePoint& point : nominalCurve)
        designed.append(S21Point(point.offsetHz, point.s21Db));
    band->upperSeries()->replace(high);
    band->lowerSeries()->replace(low);
    median->replace(middle);
    nominal->replace(designed);
    SetRoundRange(*axisX_, KhzOfHz(sweep.loOffsetHz), KhzOfHz(sweep.hiOffsetHz));
    chart()->legend()->setVisible(true);
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(true);
}

// Axes without a curve would show a range that belongs to nothing.
void EnvelopePlot::Clear()
{
    band->upperSeries()->clear();
    band->lowerSeries()->clear();
    median->clear();
    nominal->clear();
    chart()->legend()->setVisible(false);
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(false);
}

}  // namespace rx57::app
