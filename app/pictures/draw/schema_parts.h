// Two-terminal parts of the test oscillator with their name and value set
// beside them, so the layout deals in wires and positions only.
#pragma once

#include "app/pictures/draw/style.h"

#include <QPointF>
#include <QString>

class QPainter;

namespace rx57::pictures {

enum class PartKind { Capacitor, Resistor, Crystal };

inline constexpr Lettering kPartLettering{11};
// Lines of a two-line label, name above value.
inline constexpr double kLabelLeading = 12.5;

enum class Side { Left, Right };

// Upright between `top` and `bottom` on the wire at `x`, body centred at `centreY`.
void UprightPart(QPainter& painter, PartKind kind, double x, double top, double bottom, double centreY,
                 const QString& name, const QString& value, Side side = Side::Right);
// Lying between `left` and `right` on the wire at `y`, labelled underneath.
void LyingPart(QPainter& painter, PartKind kind, double y, double left, double right, double centreX,
               const QString& name, const QString& value);

// Name over value, centred on `middle` vertically.
void NameValue(QPainter& painter, QPointF middle, const QString& name, const QString& value, HAlign h);

}  // namespace rx57::pictures
