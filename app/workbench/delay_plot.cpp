#include "delay_plot.h"

#include <QChart>
#include <QFormLayout>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "czech_text.h"
#include "sheet_figures.h"

namespace rx57::app {

namespace {

// Low enough that the workbench still fits a small screen at scale 2.
constexpr int kMinimumHeight = 112;


}  // namespace

DelayPlot::DelayPlot()
{
    auto* chart = new QChart;
    // No title: the axis names the curve, and a title's height is the
    // plot's on a small screen.
    chart->setLocalizeNumbers(false);
    chart->legend()->hide();
    delay_ = new QLineSeries;
    delay_->setPen(QPen(QColor(30, 90, 180), 2));
    chart->addSeries(delay_);
    // The same axis as the plot above, named there.
    axisX_ = new QValueAxis;
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    axisY_ = new QValueAxis;
    axisY_->setTitleText(QStringLiteral("zpoždění [ms]"));
    axisY_->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    delay_->attachAxis(axisX_);
    delay_->attachAxis(axisY_);
    // A chart view starts with a chart of its own, which it lets go of,
    // not deletes, when given another.
    QChart* empty = this->chart();
    setChart(chart);
    delete empty;
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(kMinimumHeight);
}

void DelayPlot::Show(const circuit::Circuit& circuit, double fsHz, const std::vector<response::CurvePoint>& curve,
                     double loKhz, double hiKhz)
{
    delayMs_.clear();
    QList<QPointF> points;
    double highest = 0;
    for (const response::CurvePoint& point : curve) {
        const double ms = circuit::PortResponseAt(circuit, fsHz, point.offsetHz).groupDelayS * 1000;
        delayMs_.push_back(ms);
        points.append(QPointF(point.offsetHz / 1000, ms));
        if (std::isfinite(ms))
            highest = std::max(highest, ms);
    }
    delay_->replace(points);
    axisX_->setRange(loKhz, hiKhz);
    axisY_->setRange(0, highest > 0 ? highest * 1.1 : 1);
}

void DelayPlot::Clear()
{
    delayMs_.clear();
    delay_->clear();
}

PassbandRows::PassbandRows(QFormLayout& form)
{
    for (const auto& [caption, none] : PassbandFigureRows(std::nullopt)) {
        auto* value = new QLabel(none);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form.addRow(caption + QLatin1Char(':'), value);
        values_.push_back(value);
    }
}

void PassbandRows::Show(const std::optional<circuit::PassbandFigures>& figures)
{
    const FigureRows rows = PassbandFigureRows(figures);
    for (std::size_t i = 0; i < values_.size(); ++i)
        values_[i]->setText(rows[i].second);
}

std::vector<std::pair<QString, QString>> PassbandRows::Figures() const
{
    FigureRows figures = PassbandFigureRows(std::nullopt);
    for (std::size_t i = 0; i < values_.size(); ++i)
        figures[i].second = values_[i]->text();
    return figures;
}

QStringList PassbandRows::Texts() const
{
    QStringList texts;
    for (const QLabel* value : values_)
        texts.append(value->text());
    return texts;
}

}  // namespace rx57::app
