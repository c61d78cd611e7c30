#include "design_sheet.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "calc/texts.h"
#include "settings/whole_file.h"

namespace rx57::sheet {

namespace design_sheet {
namespace {

constexpr int kPdfResolution = 600;
constexpr double kMarginMm = 15;
constexpr long kCrystalsPerRow = 7;
constexpr double kLargestRowMm = 40;

// The sheet's texts through the core's catalogue rather than Qt's
// translators: rx57-report paints it with no application to install them in.
QString SheetText(const std::string& text) { return QString::fromStdString(text); }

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
// ("Zvlnění v propustném pásmu" ran into its value). A label longer than
// 0.7 of a column (the return loss's, which names its band) takes a row of
// its own across the columns, its value right after it; so does a value too
// long for its column (the matching's form of sections), which would
// otherwise run off the page.
double Pairs(QPainter& painter, const Page& page, double x, double y, double width, int columns,
             const std::vector<std::pair<QString, QString>>& pairs, double points, double labelShare = 0.45)
{
    constexpr double kWidestShare = 0.7;
    const double columnWidth = width / columns;
    painter.setFont(page.Font(points));
    const auto labelMm = [&](const QString& label) {
        return page.Millimetres(painter.fontMetrics().horizontalAdvance(label)) + 2;
    };
    const QFontMetricsF valueMetrics(page.Font(points, true), painter.device());
    const auto valueMm = [&](const QString& value) { return page.Millimetres(valueMetrics.horizontalAdvance(value)); };
    double widestMm = 0;
    for (const auto& pair : pairs)
        if (labelMm(pair.first) <= columnWidth * kWidestShare)
            widestMm = std::max(widestMm, labelMm(pair.first));
    labelShare = std::clamp(widestMm / columnWidth, labelShare, kWidestShare);
    const double rowHeight = points * 0.48;
    std::size_t row = 0, column = 0;
    for (const auto& [label, value] : pairs) {
        const bool wideLabel = labelMm(label) > columnWidth * kWidestShare;
        const bool wide = wideLabel || valueMm(value) > columnWidth * (1 - labelShare);
        if (wide && column > 0) {
            ++row;
            column = 0;
        }
        const double cx = x + columnWidth * static_cast<double>(column);
        const double cy = y + rowHeight * static_cast<double>(row);
        const double labelWidth = wideLabel ? labelMm(label) : columnWidth * labelShare;
        const double pairWidth = wide ? width : columnWidth;
        Line(painter, page, cx, cy, labelWidth, label, points);
        Line(painter, page, cx + labelWidth, cy, pairWidth - labelWidth, value, points, true);
        column = wide ? static_cast<std::size_t>(columns) : column + 1;
        if (column >= static_cast<std::size_t>(columns)) {
            ++row;
            column = 0;
        }
    }
    return rowHeight * static_cast<double>(column > 0 ? row + 1 : row);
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

using Points = std::vector<std::pair<double, double>>;

// One curve of a plot; a name puts it in the plot's legend.
struct Trace {
    const Points& points;
    QPen pen;
    QString name;
};

// Curves in one frame with a grid and numbered axes; the curves are clipped
// to the frame, as on the screen.
void Plot(QPainter& painter, const Page& page, QRectF mm, const QString& title, const QString& xTitle,
          const std::vector<Trace>& traces, std::pair<double, double> xRange, std::pair<double, double> yRange)
{
    // Plain names, not a structured binding: the lambda below captures them.
    const double xLo = xRange.first, xHi = xRange.second;
    const double yLo = yRange.first, yHi = yRange.second;
    const QRectF frame = page.Rect(mm.x() + 14, mm.y() + 6, mm.width() - 16, mm.height() - 14);
    const auto at = [&](double x, double y) {
        return QPointF(frame.left() + (x - xLo) / (xHi - xLo) * frame.width(),
                       frame.bottom() - (y - yLo) / (yHi - yLo) * frame.height());
    };
    Line(painter, page, mm.x(), mm.y(), mm.width(), title, 9, true);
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
    Line(painter, page, mm.x() + 14, mm.bottom() - 4, mm.width() - 16, xTitle, 7, false, Qt::AlignHCenter);
    painter.setPen(QPen(Qt::black, page.Dots(0.25)));
    painter.drawRect(frame);
    painter.save();
    painter.setClipRect(frame);
    for (const Trace& trace : traces) {
        if (trace.points.empty())
            continue;
        QPainterPath path;
        path.moveTo(at(trace.points.front().first, trace.points.front().second));
        for (const auto& [x, y] : trace.points)
            path.lineTo(at(x, y));
        painter.setPen(trace.pen);
        painter.drawPath(path);
    }
    painter.restore();
    // The legend right-aligned on the title's line, a short stroke of each pen before its name.
    double right = mm.right();
    for (auto trace = traces.rbegin(); trace != traces.rend(); ++trace) {
        if (trace->name.isEmpty())
            continue;
        painter.setFont(page.Font(8));
        const double nameMm = page.Millimetres(painter.fontMetrics().horizontalAdvance(trace->name));
        Line(painter, page, right - nameMm, mm.y() + 0.5, nameMm, trace->name, 8);
        painter.setPen(trace->pen);
        const double strokeY = page.Dots(mm.y() + 2.4);
        painter.drawLine(QPointF(page.Dots(right - nameMm - 9), strokeY),
                         QPointF(page.Dots(right - nameMm - 1), strokeY));
        painter.setPen(Qt::black);
        right -= nameMm + 13;
    }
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

// The span of the curves' x; that of their y rounded out to the grid's
// steps, nothing below `floor`.
std::pair<double, double> XRange(const std::vector<const Points*>& curves)
{
    double lo = INFINITY, hi = -INFINITY;
    for (const Points* points : curves)
        if (!points->empty()) {
            lo = std::min(lo, points->front().first);
            hi = std::max(hi, points->back().first);
        }
    return {lo, hi};
}

std::pair<double, double> Range(const std::vector<const Points*>& curves, double floor)
{
    double lo = INFINITY, hi = -INFINITY;
    for (const Points* points : curves)
        for (const auto& point : *points) {
            lo = std::min(lo, point.second);
            hi = std::max(hi, point.second);
        }
    lo = std::max(lo, floor);
    if (!(hi > lo))
        hi = lo + 1;
    const double step = NiceStep(hi - lo, 6);
    return {std::floor(lo / step) * step, std::ceil(hi / step) * step};
}

QPen DesignCurvePen(const Page& page) { return QPen(QColor(0, 70, 170), page.Dots(0.3)); }

// A column of a table: its width, how its cells align, and whether its
// text wraps within the width rather than runs on in one line.
struct Column {
    QString header;
    double widthMm;
    Qt::Alignment align = Qt::AlignLeft;
    bool wraps = false;
};

double CellHeight(QPainter& painter, const Page& page, const Column& column, const QString& text, double points)
{
    if (!column.wraps)
        return points * 0.45;
    painter.setFont(page.Font(points));
    const QRectF used = painter.boundingRect(page.Rect(0, 0, column.widthMm - 1, 297),
                                             Qt::AlignTop | Qt::TextWordWrap | column.align, text);
    return std::max(points * 0.45, page.Millimetres(used.height()));
}

// A table of a header row in bold and rows of text, a hairline under the
// header; the rows that do not fit above `bottom` are left out. Returns the
// height used and how many rows were drawn.
std::pair<double, std::size_t> Table(QPainter& painter, const Page& page, double x, double y, double bottom,
                                     const std::vector<Column>& columns, const std::vector<std::vector<QString>>& rows,
                                     double points)
{
    const double gap = 0.05 * points;
    const double top = y;
    double cx = x;
    for (const Column& column : columns) {
        Line(painter, page, cx, y, column.widthMm - 1, column.header, points, true, column.align);
        cx += column.widthMm;
    }
    y += points * 0.45 + 0.6;
    painter.setPen(QPen(Qt::black, page.Dots(0.15)));
    painter.drawLine(QPointF(page.Dots(x), page.Dots(y - 0.3)), QPointF(page.Dots(cx), page.Dots(y - 0.3)));
    std::size_t drawn = 0;
    for (const std::vector<QString>& row : rows) {
        double height = 0;
        for (std::size_t c = 0; c < columns.size() && c < row.size(); ++c)
            height = std::max(height, CellHeight(painter, page, columns[c], row[c], points));
        if (y + height > bottom)
            break;
        cx = x;
        for (std::size_t c = 0; c < columns.size() && c < row.size(); ++c) {
            if (columns[c].wraps) {
                painter.setFont(page.Font(points));
                painter.drawText(page.Rect(cx, y, columns[c].widthMm - 1, height),
                                 Qt::AlignTop | Qt::TextWordWrap | columns[c].align, row[c]);
            } else {
                Line(painter, page, cx, y, columns[c].widthMm - 1, row[c], points, false, columns[c].align);
            }
            cx += columns[c].widthMm;
        }
        y += height + gap;
        ++drawn;
    }
    return {y - top, drawn};
}

// Text wrapped to the width; returns the height used, in mm.
double Paragraph(QPainter& painter, const Page& page, double x, double y, double width, const QString& text,
                 double points)
{
    painter.setFont(page.Font(points));
    const QRectF box = page.Rect(x, y, width, 297);
    const QRectF used = painter.boundingRect(box, Qt::AlignTop | Qt::TextWordWrap, text);
    painter.drawText(box, Qt::AlignTop | Qt::TextWordWrap, text);
    return page.Millimetres(used.height());
}

void PaintMeasuredPage(QPainter& painter, const Page& page, const MeasuredPage& measured, QDate date)
{
    const double width = 210 - 2 * kMarginMm;
    const double bottom = 297 - kMarginMm;
    double y = kMarginMm;
    Line(painter, page, kMarginMm, y, width, SheetText(Tr("DesignSheet", "Změřený filtr proti návrhu")), 16, true);
    //: The date's format, as QDate::toString reads it
    Line(painter, page, kMarginMm, y, width, date.toString(SheetText(Tr("DesignSheet", "d. M. yyyy"))), 10, false,
         Qt::AlignRight);
    y += 8;
    y += Line(painter, page, kMarginMm, y, width, measured.sweep, 11) + 0.5;
    y += Line(painter, page, kMarginMm, y, width, measured.design, 11) + 3;

    if (!measured.designedS21.empty() || !measured.measuredS21.empty()) {
        const std::vector<const Points*> curves{&measured.designedS21, &measured.measuredS21};
        const QPen designed(QColor(120, 120, 120), page.Dots(0.3), Qt::DashLine);
        const std::vector<Trace> traces{{measured.designedS21, designed, SheetText(Tr("DesignSheet", "návrh"))},
                                        {measured.measuredS21, QPen(QColor(30, 90, 180), page.Dots(0.3)),
                                         SheetText(Tr("DesignSheet", "měření"))}};
        constexpr double kPlotMm = 88;
        Plot(painter, page, QRectF(kMarginMm, y, width, kPlotMm), SheetText(Tr("DesignSheet", "Přenos S21 [dB]")),
             SheetText(Tr("DesignSheet", "Odchylka od středu návrhu [kHz]")), traces, XRange(curves),
             Range(curves, -100));
        y += kPlotMm + 3;
    }

    // The figures on the left, what to know of them beside them.
    y += Line(painter, page, kMarginMm, y, width, SheetText(Tr("DesignSheet", "Vlastnosti")), 11, true) + 1;
    std::vector<std::vector<QString>> figures;
    for (const MeasuredPage::Figure& figure : measured.figures)
        figures.push_back({figure.name, figure.designed, figure.measured});
    // The return loss's name states the band it is read over, and wraps.
    const std::vector<Column> figureColumns{{QString(), 46, Qt::AlignLeft, true},
                                            {SheetText(Tr("DesignSheet", "návrh")), 28, Qt::AlignRight},
                                            {SheetText(Tr("DesignSheet", "měření")), 28, Qt::AlignRight}};
    const double tableMm = Table(painter, page, kMarginMm, y, bottom, figureColumns, figures, 9).first;
    constexpr double kNoticesFromMm = 110;
    double noticesMm = 0;
    for (const QString& notice : measured.notices)
        noticesMm += Paragraph(painter, page, kMarginMm + kNoticesFromMm, y + noticesMm, width - kNoticesFromMm,
                               notice, 9) + 1.5;
    y += std::max(tableMm, noticesMm) + 4;

    y += Line(painter, page, kMarginMm, y, width, SheetText(Tr("DesignSheet", "Diagnóza")), 11, true) + 1;
    if (!measured.findings) {
        Line(painter, page, kMarginMm, y, width, SheetText(Tr("DesignSheet", "Diagnostika nebyla spuštěna.")), 9);
        return;
    }
    std::vector<std::vector<QString>> findings;
    for (const SheetFinding& finding : *measured.findings)
        findings.push_back({finding.name, finding.quantity, finding.designed, finding.estimated, finding.changePct,
                            finding.significant ? SheetText(Tr("DesignSheet", "ano"))
                                                : SheetText(Tr("DesignSheet", "ne")),
                            finding.remedy});
    // A line kept free below the table for what did not fit.
    const double noteMm = 8 * 0.45 + 1;
    const std::vector<Column> columns{{SheetText(Tr("DesignSheet", "část")), 13},
                                      {SheetText(Tr("DesignSheet", "veličina")), 16},
                                      {SheetText(Tr("DesignSheet", "návrh")), 19, Qt::AlignRight},
                                      {SheetText(Tr("DesignSheet", "odhad")), 19, Qt::AlignRight},
                                      {SheetText(Tr("DesignSheet", "změna")), 15, Qt::AlignRight},
                                      {SheetText(Tr("DesignSheet", "významná")), 17, Qt::AlignHCenter},
                                      {SheetText(Tr("DesignSheet", "co udělat")), width - 99, Qt::AlignLeft, true}};
    const auto [used, drawn] = Table(painter, page, kMarginMm, y, bottom - noteMm, columns, findings, 8);
    if (drawn < findings.size())
        Line(painter, page, kMarginMm, y + used, width,
             SheetText(Tr("DesignSheet", "… a další, méně významné části (%1)")).arg(findings.size() - drawn), 8);
}

}  // namespace
}  // namespace design_sheet

void PaintDesignSheet(QPagedPaintDevice& device, const DesignSheet& sheet)
{
    using namespace design_sheet;
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const Page page(device);
    const double width = 210 - 2 * kMarginMm;
    double y = kMarginMm;

    Line(painter, page, kMarginMm, y, width, sheet.title, 16, true);
    Line(painter, page, kMarginMm, y, width, sheet.date.toString(SheetText(Tr("DesignSheet", "d. M. yyyy"))), 10, false,
         Qt::AlignRight);
    y += 8;
    y += Line(painter, page, kMarginMm, y, width, sheet.subtitle, 11) + 3;

    y += Line(painter, page, kMarginMm, y, width, SheetText(Tr("DesignSheet", "Krystal")), 11, true) + 1;
    y += Pairs(painter, page, kMarginMm, y, width, 3, sheet.crystal, 9) + 3;

    // The schematic in rows of a few crystals each, all at one scale, so
    // that the values on the parts stay legible on paper for the longest
    // ladder as for a short one.
    y += Line(painter, page, kMarginMm, y, width, SheetText(Tr("DesignSheet", "Zapojení")), 11, true) + 1;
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

    y += Line(painter, page, kMarginMm, y, width, SheetText(Tr("DesignSheet", "Kondenzátory (vypočteno → použito)")),
              11, true) + 1;
    std::vector<std::pair<QString, QString>> capacitors;
    for (const circuit::ChosenCapacitor& c : sheet.capacitors)
        capacitors.emplace_back(QString::fromStdString(c.name),
                                QString::number(c.calculatedPf, 'f', 2) + QStringLiteral(" pF → ") +
                                    QString::fromStdString(c.usedText));
    const int columns = capacitors.size() > 24 ? 3 : 2;
    y += Pairs(painter, page, kMarginMm, y, width, columns, capacitors, columns == 3 ? 7 : 8, 0.15) + 3;

    y += Line(painter, page, kMarginMm, y, width, SheetText(Tr("DesignSheet", "Zakončení, přizpůsobení a simulace")),
              11, true) + 1;
    y += Pairs(painter, page, kMarginMm, y, width, 2, sheet.figures, 9) + 3;

    // The two curves share the rest of the page, one above the other.
    const double left = 297 - kMarginMm - y;
    const double plotHeight = std::max(40.0, left / 2);
    const QString xTitle = SheetText(Tr("DesignSheet", "Odchylka od fs [kHz]"));
    if (!sheet.s21.points.empty()) {
        const std::vector<const Points*> curves{&sheet.s21.points};
        Plot(painter, page, QRectF(kMarginMm, y, width, plotHeight), sheet.s21.title, xTitle,
             {{sheet.s21.points, DesignCurvePen(page), QString()}}, XRange(curves), Range(curves, -100));
    }
    if (!sheet.delay.points.empty()) {
        const std::vector<const Points*> curves{&sheet.delay.points};
        const auto [lo, hi] = Range(curves, 0);
        Plot(painter, page, QRectF(kMarginMm, y + plotHeight, width, plotHeight), sheet.delay.title, xTitle,
             {{sheet.delay.points, DesignCurvePen(page), QString()}}, XRange(curves), {std::min(lo, 0.0), hi});
    }

    if (sheet.measured) {
        device.newPage();
        PaintMeasuredPage(painter, page, *sheet.measured, sheet.date);
    }
}

std::optional<QString> SaveDesignSheetPdf(const QString& path, const DesignSheet& sheet)
{
    using namespace design_sheet;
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
