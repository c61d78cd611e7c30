#include "s21_plot_frame.h"

#include <QAbstractSeries>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QValueAxis>
#include <algorithm>

#include "calc/units.h"

namespace rx57::app {

namespace {

// Far below any floor, so the curve leaves the frame steeply, yet finite,
// so that S21 of exactly nothing (-inf dB) keeps the chart's arithmetic sane.
constexpr double kS21NoLevelDb = -1000;

}  // namespace

QPointF S21Point(double offsetHz, double db) { return QPointF(KhzOfHz(offsetHz), std::max(db, kS21NoLevelDb)); }

QList<QPointF> S21Points(const std::vector<response::CurvePoint>& curve)
{
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve.size()));
    for (const response::CurvePoint& point : curve)
        points.append(S21Point(point.offsetHz, point.s21Db));
    return points;
}

void AdoptXyChart(QChart* chart, QValueAxis* axisX, QValueAxis* axisY, QChartView& view)
{
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    }
    // The view made a chart of its own, and setChart() hands it back to us.
    QChart* const placeholder = view.chart();
    view.setChart(chart);
    delete placeholder;
    view.setRenderHint(QPainter::Antialiasing);
}

QValueAxis* FrameS21Plot(QChart* chart, QChartView& view)
{
    auto* axisX = new QValueAxis;
    axisX->setTitleText(QCoreApplication::translate("S21PlotFrame", "Odchylka od fs [kHz]"));
    axisX->setLabelFormat(QStringLiteral("%.1f"));
    auto* axisY = new QValueAxis;
    axisY->setTitleText(QStringLiteral("S21 [dB]"));
    axisY->setRange(kS21FloorDb, 0);
    axisY->setTickCount(10);
    axisY->setLabelFormat(QStringLiteral("%d"));
    AdoptXyChart(chart, axisX, axisY, view);
    return axisX;
}

}  // namespace rx57::app
