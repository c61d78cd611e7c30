// The tolerance analysis in words and numbers as the workbench writes them
// ("." as the decimal separator, as every tab and the report do).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "calc/tolerance/tolerance.h"

namespace rx57::app {

QString YieldText(const tolerance::Yield& yield);          // "Výtěžnost 87.3 %"
QString YieldIntervalText(const tolerance::Yield& yield);  // its 95 % interval and the count of good builds

// A row of the percentile table: the figure, then the design's own value, p5, p50 and p95.
struct PercentileRow {
    QString figure;
    QStringList values;
};
std::vector<PercentileRow> PercentileRows(const tolerance::Analysis& analysis);

// "C2", "X3 (fs)": each crystal varies in three ways.
QString QuantityText(const tolerance::Sensitivity& sensitivity);
QString WhatVariesText(const tolerance::Sensitivity& sensitivity);  // "kapacita", "sériová rezonance fs"…
QString ShareText(double share);                                     // "41 %"
// "C2: 41 % rozptylu šířky pásma"
QString BandwidthShareLine(const tolerance::Sensitivity& sensitivity);

}  // namespace rx57::app
