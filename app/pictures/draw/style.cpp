#include "app/pictures/draw/style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <vector>

namespace rx57::pictures {

namespace {

// Subscripts as handbooks set them: clearly smaller, dropped below the line.
constexpr double kSubscriptScale = 0.74;
constexpr double kSubscriptDrop = 0.24;

struct Run {
    QString text;
    bool subscript;
};

std::vector<Run> SplitRuns(const QString& markup)
{
    std::vector<Run> runs;
    QString plain;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        if (markup[i] != u'_') {
            plain += markup[i];
            continue;
        }
        if (!plain.isEmpty())
            runs.push_back({plain, false});
        plain.clear();
        QString sub;
        while (i + 1 < markup.size() && markup[i + 1].isLetterOrNumber())
            sub += markup[++i];
        runs.push_back({sub, true});
    }
    if (!plain.isEmpty())
        runs.push_back({plain, false});
    return runs;
}

QFont RunFont(const Run& run, Lettering lettering)
{
    return LetterFont(run.subscript ? lettering.px * kSubscriptScale : lettering.px,
                      lettering.italic, lettering.bold);
}

}  // namespace

QColor Ink() { return QColor(0x20, 0x20, 0x20); }

QFont LetterFont(double pixelSize, bool italic, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(qRound(pixelSize) > 0 ? qRound(pixelSize) : 1);
    font.setItalic(italic);
    font.setBold(bold);
    // Hinting would snap glyphs to the raster grid before the stretch to the
    // drawn size; unhinted outlines keep the metrics the layout relies on.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPen InkPen(double width)
{
    QPen pen(Ink(), width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void BeginPicture(QPainter& painter, QSize raster, QSize drawn)
{
    painter.fillRect(QRect(QPoint(0, 0), raster), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(double(raster.width()) / drawn.width(), double(raster.height()) / drawn.height());
    painter.setPen(InkPen());
}

QString Subscripted(std::string_view symbol)
{
    QString text = QString::fromUtf8(symbol.data(), qsizetype(symbol.size()));
    if (text.size() > 1)
        text.insert(1, u'_');
    return text;
}

double TextWidth(const QString& markup, Lettering lettering)
{
    double width = 0;
    for (const Run& run : SplitRuns(markup))
        width += QFontMetricsF(RunFont(run, lettering)).horizontalAdvance(run.text);
    return width;
}

double CapHeight(Lettering lettering)
{
    return QFontMetricsF(LetterFont(lettering.px, lettering.italic, lettering.bold)).capHeight();
}

QRectF DrawText(QPainter& painter, QPointF anchor, const QString& markup, Lettering lettering,
                HAlign h, VAlign v)
{
    const double width = TextWidth(markup, lettering);
    const double cap = CapHeight(lettering);
    double x = anchor.x();
    if (h == HAlign::Center)
        x -= width / 2;
    else if (h == HAlign::Right)
        x -= width;
    double baseline = anchor.y();
    if (v == VAlign::Top)
        baseline += cap;
    else if (v == VAlign::Middle)
        baseline += cap / 2;

    painter.save();
    painter.setPen(Ink());
    for (const Run& run : SplitRuns(markup)) {
        const QFont font = RunFont(run, lettering);
        painter.setFont(font);
        const double y = run.subscript ? baseline + lettering.px * kSubscriptDrop : baseline;
        painter.drawText(QPointF(x, y), run.text);
        x += QFontMetricsF(font).horizontalAdvance(run.text);
    }
    painter.restore();
    const double descent = lettering.px * (kSubscriptDrop + 0.1);
    return QRectF(x - width, baseline - cap, width, cap + descent);
}

}  // namespace rx57::pictures
