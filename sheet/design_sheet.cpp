#include "design_sheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "settings/whole_file.h"

namespace rx57::sheet {

namespace {

constexpr int kPdfResolution = 600;
constexpr double kMarginMm = 15;
constexpr long kCrystalsPerRow = 7;
constexpr double kLargestRowMm = 40;

// The page in millimetres, whatever the device's resolution.
class Page {
public:
    explicit Page(QPagedPaintDevice& device) : dotsPerMm_(device.logicalDpiX() / 25.4) {}

    double Dots(double mm) const { return mm * dotsPerMm_; }
    double Millimetres(double dots) const { return dots / dotsPerMm_; }
    QRectF Rect(double x, double y, double w, double h) const { return {Dots(x), Dots(y), Dots(w), Dots(h)}; }
    QFont Font(double points, bool bold = false) const
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        return font;
    }

private:
    double dotsPerMm_;
};

// Text in the device's own points; returns the height used, in mm.
double Line(QPainter& painter, const Page& page, double x, double y, double width, const QString& text,
            double points, bool bold = false, Qt::Alignment align = Qt::AlignLeft)
{
    painter.setFont(page.Font(points, bold));
    const QRectF box = page.Rect(x, y, width, points * 0.5);
    painter.drawText(box, align | Qt::AlignTop | Qt::TextSingleLine, text);
    return points * 0.45;
}

// Label and value pairs in columns of equal width, row by row; the label
// takes `labelShare` of a column, or more where the longest label needs it
// ("Zvlnění v propustném pásmu" ran into its value).
double Pairs(QPainter& painter, const Page& page, double x, double y, double width, int columns,
             const std::vector<std::pair<QString, QString>>& pairs, double points, double labelShare = 0.45)
{
    const double columnWidth = width / columns;
    painter.setFont(page.Font(points));
    double widestMm = 0;
    for (const auto& pair : pairs)
        widestMm = std::max(widestMm, page.Millimetres(painter.fontMetrics().horizontalAdvance(pair.first)));
    labelShare = std::clamp((widestMm + 2) / columnWidth, labelShare, 0.7);
    const double rowHeight = points * 0.48;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const double cx = x + columnWidth * static_cast<double>(i % static_cast<std::size_t>(columns));
        const double cy = y + rowHeight * static_cast<double>(i / static_cast<std::size_t>(columns));
        Line(painter, page, cx, cy, columnWidth * labelShare, pairs[i].first, points);
        Line(painter, page, cx + columnWidth * labelShare, cy, columnWidth * (1 - labelShare), pairs[i].second, points,
             true);
    }
    const std::size_t rows = (pairs.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns);
    return rowHeight * static_cast<double>(rows);
}

// Round steps of 1, 2 or 5 times a power of ten, about `count` of them.
double NiceStep(double span, int count)
{
    const double raw = span / count;
    const double power = std::pow(10, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0})
        if (raw <= factor * power)
            return factor * power;
    return 10 * power;
}

QString Number(double value, double step)
{
    const int decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 6);
    return QString::number(value, 'f', decimals);
}

// A curve in its frame with a grid and numbered axes; the curve is clipped
// to the frame, as on the screen.
void Plot(QPainter& painter, const Page& page, QRectF mm, const SheetCurve& curve, double yLo, double yHi)
{
    const double xLo = curve.points.front().first;
    const double xHi = curve.points.back().first;
    const QRectF frame = page.Rect(mm.x() + 14, mm.y() + 6, mm.width() - 16, mm.height() - 14);
    const auto at = [&](double x, double y) {
        return QPointF(frame.left() + (x - xLo) / (xHi - xLo) * frame.width(),
                       frame.bottom() - (y - yLo) / (yHi - yLo) * frame.height());
    };
    Line(painter, page, mm.x(), mm.y(), mm.width(), curve.title, 9, true);
    painter.setFont(page.Font(7));
    const QPen grid(QColor(200, 200, 200), page.Dots(0.15));
    const double xStep = NiceStep(xHi - xLo, 8);
    for (double x = std::ceil(xLo / xStep) * xStep; x <= xHi + 1e-9 * xStep; x += xStep) {
        painter.setPen(grid);
        painter.drawLine(at(x, yLo), at(x, yHi));
        painter.setPen(Qt::black);
        const QPointF foot = at(x, yLo);
        painter.drawText(QRectF(foot.x() - page.Dots(8), foot.y() + page.Dots(1), page.Dots(16), page.Dots(4)),
                         Qt::AlignHCenter | Qt::AlignTop, Number(x, xStep));
    }
    const double yStep = NiceStep(yHi - yLo, 6);
    for (double y = std::ceil(yLo / yStep) * yStep; y <= yHi + 1e-9 * yStep; y += yStep) {
        painter.setPen(grid);
        painter.drawLine(at(xLo, y), at(xHi, y));
        painter.setPen(Qt::black);
        const QPointF end = at(xLo, y);
        painter.drawText(QRectF(end.x() - page.Dots(13), end.y() - page.Dots(2), page.Dots(12), page.Dots(4)),
                         Qt::AlignRight | Qt::AlignVCenter, Number(y, yStep));
    }
    Line(painter, page, mm.x() + 14, mm.bottom() - 4, mm.width() - 16, QStringLiteral("Odchylka od fs [kHz]"), 7,
         false, Qt::AlignHCenter);
    painter.setPen(QPen(Qt::black, page.Dots(0.25)));
    painter.drawRect(frame);
    QPainterPath path;
    path.moveTo(at(curve.points.front().first, curve.points.front().second));
    for (const auto& [x, y] : curve.points)
        path.lineTo(at(x, y));
    painter.save();
    painter.setClipRect(frame);
    painter.setPen(QPen(QColor(0, 70, 170), page.Dots(0.3)));
    painter.drawPath(path);
    painter.restore();
}

// Rows of at most kCrystalsPerRow crystals, as even as they come; a row
// ends after the capacitor to ground that follows its last crystal, where
// the next row's mesh begins.
std::vector<std::vector<pictures::LabelledElement>> SchematicRows(const std::vector<pictures::LabelledElement>& all)
{
    const auto crystals = std::ranges::count_if(all, [](const pictures::LabelledElement& e) {
        return e.kind == circuit::ElementKind::Crystal;
    });
    const long rowCount = std::max<long>(1, (crystals + kCrystalsPerRow - 1) / kCrystalsPerRow);
    const long perRow = (crystals + rowCount - 1) / rowCount;
    std::vector<std::vector<pictures::LabelledElement>> rows(1);
    long inRow = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        rows.back().push_back(all[i]);
        if (all[i].kind == circuit::ElementKind::Crystal)
            ++inRow;
        const bool rowFull = inRow == perRow && all[i].kind == circuit::ElementKind::ShuntC;
        if (rowFull && i + 2 < all.size()) {
            rows.emplace_back();
            inRow = 0;
        }
    }
    return rows;
}

std::pair<double, double> Range(const SheetCurve& curve, double floor)
{
    double lo = INFINITY, hi = -INFINITY;
    for (const auto& point : curve.points) {
        lo = std::min(lo, point.second);
        hi = std::max(hi, point.second);
    }
    lo = std::max(lo, floor);
    if (!(hi > lo))
        hi = lo + 1;
    const double step = NiceStep(hi - lo, 6);
    return {std::floor(lo / step) * step, std::ceil(hi / step) * step};
}

}  // namespace

void PaintDesignSheet(QPagedPaintDevice& device, const DesignSheet& sheet)
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const Page page(device);
    const double width = 210 - 2 * kMarginMm;
    double y = kMarginMm;

    Line(painter, page, kMarginMm, y, width, sheet.title, 16, true);
    Line(painter, page, kMarginMm, y, width, sheet.date.toString(QStringLiteral("d. M. yyyy")), 10, false,
         Qt::AlignRight);
    y += 8;
    y += Line(painter, page, kMarginMm, y, width, sheet.subtitle, 11) + 3;

    y += Line(painter, page, kMarginMm, y, width, QStringLiteral("Krystal"), 11, true) + 1;
    y += Pairs(painter, page, kMarginMm, y, width, 3, sheet.crystal, 9) + 3;

    // The schematic in rows of a few crystals each, all at one scale, so
    // that the values on the parts stay legible on paper for the longest
    // ladder as for a short one.
    y += Line(painter, page, kMarginMm, y, width, QStringLiteral("Zapojení"), 11, true) + 1;
    const pictures::LadderStyle style;
    const std::vector<std::vector<pictures::LabelledElement>> rows = SchematicRows(sheet.schematic);
    double widest = 0;
    for (const auto& row : rows)
        widest = std::max(widest, pictures::LadderWidth(row, style));
    const double rowHeight = pictures::LadderAbove(style) + pictures::LadderBelow(style);
    const double scale = std::min(page.Dots(width) / widest, page.Dots(kLargestRowMm) / rowHeight);
    for (const auto& row : rows) {
        painter.save();
        painter.translate(page.Dots(kMarginMm), page.Dots(y));
        painter.scale(scale, scale);
        pictures::DrawLadder(painter, row, 0, pictures::LadderWidth(row, style), pictures::LadderAbove(style), style);
        painter.restore();
        y += rowHeight * scale / page.Dots(1) + 1;
    }
    y += 3;

    y += Line(painter, page, kMarginMm, y, width, QStringLiteral("Kondenzátory (vypočteno → použito)"), 11, true) + 1;
    std::vector<std::pair<QString, QString>> capacitors;
    for (const circuit::ChosenCapacitor& c : sheet.capacitors)
        capacitors.emplace_back(QString::fromStdString(c.name),
                                QString::number(c.calculatedPf, 'f', 2) + QStringLiteral(" pF → ") +
                                    QString::fromStdString(c.usedText));
    const int columns = capacitors.size() > 24 ? 3 : 2;
    y += Pairs(painter, page, kMarginMm, y, width, columns, capacitors, columns == 3 ? 7 : 8, 0.15) + 3;

    y += Line(painter, page, kMarginMm, y, width, QStringLiteral("Zakončení, přizpůsobení a simulace"), 11, true) + 1;
    y += Pairs(painter, page, kMarginMm, y, width, 2, sheet.figures, 9) + 3;

    // The two curves share the rest of the page, one above the other.
    const double left = 297 - kMarginMm - y;
    const double plotHeight = std::max(40.0, left / 2);
    if (!sheet.s21.points.empty()) {
        const auto [lo, hi] = Range(sheet.s21, -100);
        Plot(painter, page, QRectF(kMarginMm, y, width, plotHeight), sheet.s21, lo, hi);
    }
    if (!sheet.delay.points.empty()) {
        const auto [lo, hi] = Range(sheet.delay, 0);
        Plot(painter, page, QRectF(kMarginMm, y + plotHeight, width, plotHeight), sheet.delay, std::min(lo, 0.0), hi);
    }
}

std::optional<QString> SaveDesignSheetPdf(const QString& path, const DesignSheet& sheet)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(kPdfResolution);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setTitle(sheet.title);
        pdf.setCreator(QStringLiteral("RX57"));
        PaintDesignSheet(pdf, sheet);
    }
    return settings::WriteWholeFile(path, bytes);
}

}  // namespace rx57::sheet
