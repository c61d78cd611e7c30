#include "comparison_plot.h"

#include <QChart>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "calc/units.h"
#include "round_axis.h"
#include "s21_plot_frame.h"

namespace rx57::app {

ComparisonPlot::ComparisonPlot(QWidget* parent) : QChartView(parent)
{
    auto* chart = new QChart;
    chart->setTitle(tr("Přenos S21 (použité hodnoty)"));
    // The axes write "." as every other number of the workbench, whatever the locale.
    chart->setLocalizeNumbers(false);
    table_ = new QLineSeries;
    // Short, so that both entries read whole in the narrowest plot.
    table_->setName(tr("hlavní okno"));
    table_->setPen(QPen(QColor(120, 120, 120), 1.4, Qt::DashLine));
    synthesized_ = new QLineSeries;
    synthesized_->setName(tr("syntéza"));
    synthesized_->setPen(QPen(QColor(30, 90, 180), 2));
    chart->addSeries(table_);
    chart->addSeries(synthesized_);
    axisX_ = FrameS21Plot(chart, *this);
    // Below this the axis titles and labels are cut short.
    setMinimumSize(290, 270);
}

void ComparisonPlot::Show(const std::vector<response::CurvePoint>& synthesized,
                          const std::vector<response::CurvePoint>& table, double loOffsetHz, double hiOffsetHz)
{
    synthesized_->replace(S21Points(synthesized));
    table_->replace(S21Points(table));
    table_->setVisible(!table.empty());
    // The span is centred on the passband, not on fs, so its ends are odd numbers.
    SetRoundRange(*axisX_, KhzOfHz(loOffsetHz), KhzOfHz(hiOffsetHz));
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
