// The common look of the pictures: ink, line widths and the lettering with
// subscripts that circuit names and coefficients need (C_S2, K_01, f_s).
#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <string_view>

class QPainter;

namespace rx57::pictures {

QColor Ink();
QFont LetterFont(double pixelSize, bool italic = false, bool bold = false);

// Thin enough to read as a handbook drawing once the picture box shrinks it.
inline constexpr double kWire = 1.2;
// Plates and bars a little heavier so that the symbols stand out from wires.
inline constexpr double kPlate = 1.7;
QPen InkPen(double width = kWire);

// Clears to white and maps the drawn size onto the raster, so that everything
// is designed in the coordinates the user finally sees.
void BeginPicture(QPainter& painter, QSize raster, QSize drawn);

// "C1" -> "C_1", "KS2" -> "K_S2": the letter stays, the rest is a subscript.
QString Subscripted(std::string_view symbol);

enum class HAlign { Left, Center, Right };
// Top and Middle refer to the capital letters, so that a label sits centred
// on a wire regardless of descenders.
enum class VAlign { Top, Middle, Baseline };

struct Lettering {
    double px = 12;
    bool italic = false;
    bool bold = false;
};

// Markup: '_' makes the following run of letters and digits a subscript.
double TextWidth(const QString& markup, Lettering lettering);
double CapHeight(Lettering lettering);
// The box the lettering covers, for laying out around it.
QRectF DrawText(QPainter& painter, QPointF anchor, const QString& markup, Lettering lettering,
                HAlign h = HAlign::Left, VAlign v = VAlign::Baseline);

}  // namespace rx57::pictures
