// The two curves every plot of a built filter draws, styled alike in each:
// the design dashed in grey, the measurement solid in blue.
#pragma once

#include <QCoreApplication>
#include <QLineSeries>
#include <QPen>

namespace rx57::app {

inline QLineSeries* NewDesignedCurve()
{
    auto* series = new QLineSeries;
    series->setName(QCoreApplication::translate("MeasuredCurves", "návrh"));
    series->setPen(QPen(QColor(120, 120, 120), 1.4, Qt::DashLine));
    return series;
}

inline QLineSeries* NewMeasuredCurve()
{
    auto* series = new QLineSeries;
    series->setName(QCoreApplication::translate("MeasuredCurves", "měření"));
    series->setPen(QPen(QColor(30, 90, 180), 2));
    return series;
}

}  // namespace rx57::app
