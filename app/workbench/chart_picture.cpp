#include "chart_picture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

#include "curves_cut_at_frame.h"
#include "settings/whole_file.h"

namespace rx57::app {

std::optional<QString> SaveChartPicture(QWidget& chart, const QString& path, const QString& title)
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&bytes);
        svg.setSize(chart.size());
        svg.setViewBox(QRect(QPoint(0, 0), chart.size()));
        svg.setTitle(title);
        QPainter painter(&svg);
        RenderCurvesCutAtFrame(chart, painter);
    } else if (!chart.grab().save(&bytes, "PNG")) {
        return QCoreApplication::translate("ChartPicture", "Graf nelze převést na obrázek.");
    }
    return settings::WriteWholeFile(path, bytes.data());
}

}  // namespace rx57::app
