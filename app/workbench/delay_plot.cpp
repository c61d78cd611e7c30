#include "delay_plot.h"

#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "czech_text.h"
#include "calc/study/figure_rows.h"
#include "calc/units.h"

namespace rx57::app {

namespace {

// Low enough that the workbench still fits a small screen at scale 2.
constexpr int kMinimumHeight = 116;
// A matched section is exact at one frequency, where |S11| falls without
// limit; the floor keeps the rest of the curve readable (and a saved SVG
// inside its frame).
constexpr double kS11FloorDb = -60;
const QColor kDelayColour(30, 90, 180);
const QColor kS11Colour(200, 90, 0);


}  // namespace

DelayPlot::DelayPlot()
{
    auto* chart = new QChart;
    // No title and no legend: each axis names its curve in the curve's
    // colour, and a title's or a legend's height is the plot's on a small screen.
    chart->setLocalizeNumbers(false);
    chart->legend()->hide();
    // As short as the plot gets on a small screen, its axes' titles and
    // labels need every pixel of it: no margin inside the view.
    chart->setMargins(QMargins(0, 0, 0, 0));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setBackgroundRoundness(0);
    delay_ = new QLineSeries;
    delay_->setName(tr("zpoždění"));
    delay_->setPen(QPen(kDelayColour, 2));
    chart->addSeries(delay_);
    s11_ = new QLineSeries;
    s11_->setName(QStringLiteral("S11"));
    s11_->setPen(QPen(kS11Colour, 1.5));
    chart->addSeries(s11_);
    // The same axis as the plot above, named there.
    axisX_ = new QValueAxis;
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    axisY_ = new QValueAxis;
    axisY_->setTitleText(tr("zpoždění [ms]"));
    axisY_->setLabelFormat(QStringLiteral("%.1f"));
    axisY_->setTitleBrush(kDelayColour);
    // Three labels a side: five would be cut on the plot's least height.
    axisY_->setTickCount(3);
    // The titles in the labels' size, not the larger bold one: "zpoždění
    // [ms]" then reads whole up the plot's least height.
    QFont titleFont = axisY_->labelsFont();
    axisY_->setTitleFont(titleFont);
    axisS11_ = new QValueAxis;
    axisS11_->setTitleText(QStringLiteral("S11 [dB]"));
    axisS11_->setTitleBrush(kS11Colour);
    axisS11_->setLabelFormat(QStringLiteral("%d"));
    axisS11_->setRange(kS11FloorDb, 0);
    axisS11_->setTickCount(3);
    axisS11_->setTitleFont(titleFont);
    axisS11_->setGridLineVisible(false);
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    chart->addAxis(axisS11_, Qt::AlignRight);
    delay_->attachAxis(axisX_);
    delay_->attachAxis(axisY_);
    s11_->attachAxis(axisX_);
    s11_->attachAxis(axisS11_);
    // A chart view starts with a chart of its own, which it lets go of,
    // not deletes, when given another.
    QChart* empty = this->chart();
    setChart(chart);
    delete empty;
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(kMinimumHeight);
}

void DelayPlot::Show(const study::DesignStudy& study)
{
    delayMs_.clear();
    s11Db_.clear();
    QList<QPointF> points;
    QList<QPointF> s11Points;
    double highest = 0;
    for (const study::StudyPoint& point : study.sweep) {
        const double ms = point.groupDelayS * 1000;
        delayMs_.push_back(ms);
        points.append(QPointF(KhzOfHz(point.offsetHz), ms));
        if (std::isfinite(ms))
            highest = std::max(highest, ms);
        s11Db_.push_back(point.s11Db);
        s11Points.append(QPointF(KhzOfHz(point.offsetHz), std::clamp(point.s11Db, kS11FloorDb, 0.0)));
    }
    delay_->replace(points);
    s11_->replace(s11Points);
    axisX_->setRange(KhzOfHz(study.loOffsetHz), KhzOfHz(study.hiOffsetHz));
    axisY_->setRange(0, highest > 0 ? highest * 1.1 : 1);
}

void DelayPlot::Clear()
{
    delayMs_.clear();
    s11Db_.clear();
    delay_->clear();
    s11_->clear();
}

namespace {

QString PassbandCaptionText(const std::string& caption) { return FromUtf8(caption) + QLatin1Char(':'); }

}  // namespace

PassbandRows::PassbandRows(QFormLayout& form)
{
    for (const auto& [caption, none] : study::PassbandFigureRows(std::nullopt, std::nullopt)) {
        auto* label = new QLabel(PassbandCaptionText(caption));
        // The match's caption names its band and would widen the column.
        label->setWordWrap(true);
        auto* value = new QLabel(FromUtf8(none));
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form.addRow(label, value);
        captions_.push_back(label);
        values_.push_back(value);
    }
}

void PassbandRows::Show(const study::FigureRows& rows)
{
    const study::FigureRows none = study::PassbandFigureRows(std::nullopt, std::nullopt);
    const study::FigureRows& shown = rows.size() == values_.size() ? rows : none;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        captions_[i]->setText(PassbandCaptionText(shown[i].first));
        values_[i]->setText(FromUtf8(shown[i].second));
    }
}

QStringList PassbandRows::Captions() const
{
    QStringList captions;
    for (const QLabel* caption : captions_)
        captions.append(caption->text());
    return captions;
}

QStringList PassbandRows::Texts() const
{
    QStringList texts;
    for (const QLabel* value : values_)
        texts.append(value->text());
    return texts;
}

}  // namespace rx57::app
