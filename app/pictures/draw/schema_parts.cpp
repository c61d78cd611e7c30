/*
 * Puts a two-terminal symbol on a straight wire and sets its label beside or below it. UprightPart
 * and LyingPart take the body's size from SizeOf, run a wire from each end of the span to the
 * body, draw it through DrawBody and leave the text to NameValue. They mark no junctions, so
 * callers add these where wires meet.
 */
#include "app/pictures/draw/schema_parts.h"

#include "app/pictures/draw/symbols.h"

#include <QPainter>

namespace rx57::pictures {

namespace {

// The first figure runs along the wire, the second across it. A new kind needs a case here and in
// DrawBody.
TwoPole SizeOf(PartKind kind)
{
    switch (kind) {
    case PartKind::Capacitor: return {5, 16};
    case PartKind::Resistor: return {24, 9};
    case PartKind::Crystal: return {15, 18};
    }
    return {0, 0};
}

void DrawBody(QPainter& painter, PartKind kind, QPointF centre, Qt::Orientation along)
{
    switch (kind) {
    case PartKind::Capacitor: Capacitor(painter, centre, along, SizeOf(kind)); break;
    case PartKind::Resistor: Resistor(painter, centre, along, SizeOf(kind)); break;
    case PartKind::Crystal: Crystal(painter, centre, along, SizeOf(kind)); break;
    }
}

}  // namespace

void NameValue(QPainter& painter, QPointF middle, const QString& name, const QString& value, HAlign h)
{
    // Without a name the value is dropped too, which lets callers switch a label off.
    if (name.isEmpty())
        return;
    const double lines = value.isEmpty() ? 0 : kLabelLeading;
    // The block is one capital height, plus the leading when there is a value; half of it goes
    // above the middle, so a lone name is centred as well.
    const double top = middle.y() - (CapHeight(kPartLettering) + lines) / 2;
    DrawText(painter, QPointF(middle.x(), top), name, kPartLettering, h, VAlign::Top);
    if (!value.isEmpty())
        DrawText(painter, QPointF(middle.x(), top + kLabelLeading), value, kPartLettering, h,
                 VAlign::Top);
}

void UprightPart(QPainter& painter, PartKind kind, double x, double top, double bottom, double centreY,
                 const QString& name, const QString& value, Side side)
{
    const QPointF centre(x, centreY);
    const TwoPole size = SizeOf(kind);
    Wire(painter, {QPointF(x, top), StartOf(centre, Qt::Vertical, size)});
    Wire(painter, {EndOf(centre, Qt::Vertical, size), QPointF(x, bottom)});
    DrawBody(painter, kind, centre, Qt::Vertical);
    // Labels clear the body by 4: 12 from the wire for a capacitor, 8.5 for a resistor.
    const double offset = size.width / 2 + 4;
    if (side == Side::Right)
        NameValue(painter, QPointF(x + offset, centreY), name, value, HAlign::Left);
    else
        NameValue(painter, QPointF(x - offset, centreY), name, value, HAlign::Right);
}

void LyingPart(QPainter& painter, PartKind kind, double y, double left, double right, double centreX,
               const QString& name, const QString& value)
{
    const QPointF centre(centreX, y);
    const TwoPole size = SizeOf(kind);
    Wire(painter, {QPointF(left, y), StartOf(centre, Qt::Horizontal, size)});
    Wire(painter, {EndOf(centre, Qt::Horizontal, size), QPointF(right, y)});
    DrawBody(painter, kind, centre, Qt::Horizontal);
    // NameValue expects the label's middle, so half a two-line block is added. A capacitor's label
    // then starts 12 below the wire; a name alone would start 6.25 lower.
    const double below = y + size.width / 2 + 4 + (CapHeight(kPartLettering) + kLabelLeading) / 2;
    NameValue(painter, QPointF(centreX, below), name, value, HAlign::Center);
}

}  // namespace rx57::pictures
