/*
 * Draws a histogram as one filled step outline, with up to two dashed vertical lines for limits.
 * The constructor creates the series and axes once; Show replaces their points and fits the axes,
 * and Clear empties the series and hides the axes until the next Show. Show divides the
 * histogram's own values by `unit`, while the limits must already be in the shown unit.
 */
#include "histogram_plot.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "round_axis.h"
#include "s21_plot_frame.h"

namespace rx57::app {

HistogramPlot::HistogramPlot(const QString& title, const QString& axisTitle, QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setLocalizeNumbers(false);
    chart->legend()->hide();
    bars = new QAreaSeries;
    // An area series does not own its edge series, so both are made its children and are deleted
    // with it.
    bars->setUpperSeries(new QLineSeries(bars));
    bars->setLowerSeries(new QLineSeries(bars));
    bars->setColor(QColor(120, 170, 230, 160));
    bars->setBorderColor(QColor(30, 90, 180));
    chart->addSeries(bars);
    for (QLineSeries*& limit : limits) {
        limit = new QLineSeries;
        limit->setPen(QPen(QColor(200, 30, 30), 1.5, Qt::DashLine));
        chart->addSeries(limit);
    }
    axisX_ = new QValueAxis;
    axisX_->setTitleText(axisTitle);
    axisX_->setLabelFormat(QStringLiteral("%.4g"));
    axisY_ = new QValueAxis;
    axisY_->setTitleText(QCoreApplication::translate("HistogramPlot", "počet"));
    axisY_->setLabelFormat(QStringLiteral("%d"));
    AdoptXyChart(chart, axisX_, axisY_, *this);
    setMinimumSize(220, 190);
}

void HistogramPlot::Show(const tolerance::Histogram& histogram, double unit, const std::vector<double>& limitValues)
{
    const double low = histogram.low / unit;
    // Every build alike: one bar of a width that still shows, about the value.
    const double width = histogram.binWidth > 0 ? histogram.binWidth / unit : std::max(std::abs(low) * 0.01, 0.01);
    // Centres the single bar on the value: 2400 with a unit of 1000 gives low 2.4 and width 0.024,
    // so the bar starts at 2.388 and ends at 2.412.
    const double start = histogram.binWidth > 0 ? low : low - width / 2;
    QList<QPointF> outline{QPointF(start, 0)};
    // Starts at 1 so that a histogram without counts still gives the vertical axis a range above
    // zero.
    int most = 1;
    for (std::size_t bin = 0; bin < histogram.counts.size(); ++bin) {
        const double left = start + double(bin) * width;
        // Two points per bin; the next bin starts at the same x, which draws the upright step.
        // From 2 with width 0.5, counts 3 and 5 give (2,0) (2,3) (2.5,3) (2.5,5) (3,5) (3,0).
        outline.append({QPointF(left, histogram.counts[bin]), QPointF(left + width, histogram.counts[bin])});
        most = std::max(most, histogram.counts[bin]);
    }
    const double end = start + double(histogram.counts.size()) * width;
    outline.append(QPointF(end, 0));
    bars->upperSeries()->replace(outline);
    bars->lowerSeries()->replace({QPointF(start, 0), QPointF(end, 0)});

    // A limit far off the builds would squeeze them into a corner: only
    // those within a few of the histogram's widths are drawn.
    double lo = start, hi = end;
    // For bars from 2 to 3 the reach is 3, so limits from -1 to 6 are drawn.
    const double reach = 3 * (end - start);
    for (std::size_t i = 0; i < std::size(limits); ++i) {
        // Cleared before either test, so a limit skipped this time leaves no line from an earlier
        // Show.
        limits[i]->clear();
        if (i >= limitValues.size())
            continue;
        const double limit = limitValues[i];
        if (limit < start - reach || limit > end + reach)
            continue;
        // Widens the axis range to take in the limit as well as the bars.
        lo = std::min(lo, limit);
        hi = std::max(hi, limit);
        limits[i]->replace({QPointF(limit, 0), QPointF(limit, most * 1.1)});
    }
    // A small plot: three or four labels read whole where six would not.
    SetRoundRange(*axisX_, lo, hi, 3);
    SetRoundRange(*axisY_, 0, most, 3);
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(true);
}

void HistogramPlot::Clear()
{
    bars->upperSeries()->clear();
    bars->lowerSeries()->clear();
    for (QLineSeries* limit : limits)
        limit->clear();
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(false);
}

}  // namespace rx57::app
