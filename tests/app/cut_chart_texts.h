// The texts of a chart that do not read whole where it is laid out.
#pragma once

#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QStringList>

namespace rx57::app::test {

// A text of the chart cut short: Qt writes "..." for what does not fit, and
// leaves a legend entry that has no room at all without its text.
inline QStringList CutTexts(const QChartView& view)
{
    QStringList shown;
    QStringList cut;
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible()) {
            shown.append(text->toPlainText());
            if (text->toPlainText().contains(QStringLiteral("...")))
                cut.append(text->toPlainText());
        }
    for (const QLegendMarker* marker : view.chart()->legend()->markers())
        if (marker->isVisible() && !shown.contains(marker->label()))
            cut.append(marker->label());
    return cut;
}

}  // namespace rx57::app::test
