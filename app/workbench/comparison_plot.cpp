#include "comparison_plot.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "round_axis.h"

namespace rx57::app {

namespace {

constexpr double kFloorDb = -90;

QList<QPointF> InKilohertz(const std::vector<response::CurvePoint>& curve)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    // Clipped a little below the floor, so the deep stopband reads as a line
    // along the axis rather than leaving the plot.
    for (const response::CurvePoint& point : curve)
        points.append(QPointF(point.offsetHz / 1000, std::max(point.s21Db, kFloorDb - 10)));
    return points;
}

}  // namespace

ComparisonPlot::ComparisonPlot(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Přenos S21 (použité hodnoty)"));
    // The axes write "." as every other number of the workbench, whatever the locale.
    chart->setLocalizeNumbers(false);
    table_ = new QLineSeries;
    // Short, so that both entries read whole in the narrowest plot.
    table_->setName(QStringLiteral("hlavní okno"));
    table_->setPen(QPen(QColor(120, 120, 120), 1.4, Qt::DashLine));
    synthesized_ = new QLineSeries;
    synthesized_->setName(QStringLiteral("syntéza"));
    synthesized_->setPen(QPen(QColor(30, 90, 180), 2));
    chart->addSeries(table_);
    chart->addSeries(synthesized_);
    axisX_ = new QValueAxis;
    axisX_->setTitleText(QStringLiteral("Odchylka od fs [kHz]"));
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    auto* axisY = new QValueAxis;
    axisY->setTitleText(QStringLiteral("S21 [dB]"));
    axisY->setRange(kFloorDb, 0);
    axisY->setTickCount(10);
    axisY->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY);
    }
    // The view made a chart of its own, and setChart() hands it back to us.
    QChart* const placeholder = this->chart();
    setChart(chart);
    delete placeholder;
    setRenderHint(QPainter::Antialiasing);
    // Below this the axis titles and labels are cut short.
    setMinimumSize(290, 270);
}

void ComparisonPlot::Show(const std::vector<response::CurvePoint>& synthesized,
                          const std::vector<response::CurvePoint>& table, double loOffsetHz, double hiOffsetHz)
{
    synthesized_->replace(InKilohertz(synthesized));
    table_->replace(InKilohertz(table));
    table_->setVisible(!table.empty());
    // The span is centred on the passband, not on fs, so its ends are odd numbers.
    SetRoundRange(*axisX_, loOffsetHz / 1000, hiOffsetHz / 1000);
    ShowFrame(true);
}

void ComparisonPlot::SetNames(const QString& main, const QString& other)
{
    synthesized_->setName(main);
    table_->setName(other);
}

void ComparisonPlot::Clear()
{
    synthesized_->clear();
    table_->clear();
    ShowFrame(false);
}

// Axes without a curve would show a range that belongs to nothing.
void ComparisonPlot::ShowFrame(bool shown)
{
    for (QAbstractAxis* axis : chart()->axes())
        axis->setVisible(shown);
    chart()->legend()->setVisible(shown);
}

}  // namespace rx57::app
