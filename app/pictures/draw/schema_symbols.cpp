/*
 * Draws the symbols peculiar to the oscillator picture: transistor, diodes, battery and switches.
 * Directed symbols are built from a unit vector and its normal, so the same code serves every
 * orientation. Npn and Battery return the points where wires attach, while the others leave
 * callers to work these out from the positions they passed in. Each function restores the
 * painter's pen and brush before it returns.
 */
#include "app/pictures/draw/schema_symbols.h"

#include "app/pictures/draw/style.h"
#include "app/pictures/draw/symbols.h"

#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace rx57::pictures {

namespace {

constexpr double kTransistorRadius = 15;

// A zero vector yields a rightward direction instead of a division by zero.
QPointF Unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(1, 0);
}

// A quarter turn: (1, 0) becomes (0, 1), which points down on the screen. The length is kept, so a
// unit vector stays one.
QPointF Normal(QPointF unit) { return {-unit.y(), unit.x()}; }

void FilledArrowHead(QPainter& painter, QPointF tip, QPointF direction, double length, double width)
{
    const QPointF d = Unit(direction);
    const QPointF n = Normal(d);
    const QPointF back = tip - d * length;
    painter.save();
    // Without an outline the head ends exactly at the tip and keeps the given width.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink());
    painter.drawPolygon(QPolygonF({tip, back + n * (width / 2), back - n * (width / 2)}));
    painter.restore();
}

void SmallContact(QPainter& painter, QPointF at)
{
    painter.save();
    painter.setPen(InkPen());
    // The white filling hides whatever was drawn under the contact before it.
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 2.0, 2.0);
    painter.restore();
}

}  // namespace

TransistorLeads Npn(QPainter& painter, QPointF c)
{
    const double r = kTransistorRadius;
    const double leadX = c.x() + 6;
    const double leadY = std::sqrt(r * r - 36);
    painter.save();
    painter.setPen(InkPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r, r);

    const double barX = c.x() - 5;
    painter.setPen(InkPen(2.2));
    painter.drawLine(QPointF(barX, c.y() - 8), QPointF(barX, c.y() + 8));
    painter.setPen(InkPen());
    painter.drawLine(QPointF(c.x() - r, c.y()), QPointF(barX, c.y()));
    const QPointF collectorBend(leadX, c.y() - 9);
    const QPointF emitterBend(leadX, c.y() + 9);
    painter.drawLine(QPointF(barX, c.y() - 3.5), collectorBend);
    painter.drawLine(QPointF(barX, c.y() + 3.5), emitterBend);
    painter.drawLine(collectorBend, QPointF(leadX, c.y() - leadY));
    painter.drawLine(emitterBend, QPointF(leadX, c.y() + leadY));
    painter.restore();
    // The arrow sits on the slanted emitter line and points away from the bar, which marks the
    // transistor as NPN.
    FilledArrowHead(painter, emitterBend, emitterBend - QPointF(barX, c.y() + 3.5), 6.5, 5.5);
    // Base, collector and emitter points lie on the circle itself, so wires from them touch the
    // symbol without crossing it.
    return {QPointF(c.x() - r, c.y()), QPointF(leadX, c.y() - leadY), QPointF(leadX, c.y() + leadY)};
}

void Diode(QPainter& painter, QPointF centre, QPointF towardsCathode, double length)
{
    const QPointF d = Unit(towardsCathode);
    const QPointF n = Normal(d);
    const double half = length / 2;
    // For a length of 20 the triangle is 8.4 long, and the leads fill the rest out to 10 either
    // side of the centre, where callers attach their wires.
    const double size = length * 0.42;
    const QPointF tip = centre + d * (size / 2);
    const QPointF back = centre - d * (size / 2);
    painter.save();
    painter.setPen(InkPen());
    painter.drawLine(centre - d * half, back);
    painter.drawLine(tip, centre + d * half);
    painter.setBrush(Ink());
    painter.drawPolygon(QPolygonF({tip, back + n * (size * 0.6), back - n * (size * 0.6)}));
    painter.setPen(InkPen(kPlate));
    painter.drawLine(tip + n * (size * 0.6), tip - n * (size * 0.6));
    painter.restore();
}

void Led(QPainter& painter, QPointF centre, QPointF towardsCathode, double length)
{
    Diode(painter, centre, towardsCathode, length);
    const QPointF d = Unit(towardsCathode);
    const QPointF n = Normal(d);
    // Light leaves to the left, away from the labels set right of upright parts.
    const QPointF out = (n.x() < 0 ? n : -n);
    // Leaning 0.6 towards the cathode for each unit outwards tilts the rays by about 31 degrees.
    const QPointF ray = Unit(out + d * 0.6);
    painter.save();
    painter.setPen(InkPen(1.0));
    for (double shift : {-3.0, 3.0}) {
        const QPointF start = centre + out * (length * 0.3) + d * shift;
        const QPointF end = start + ray * 9;
        // The shaft stops 2 before the tip and the head covers the last 4, so the line does not
        // blunt the point.
        painter.drawLine(start, end - ray * 2);
        FilledArrowHead(painter, end, ray, 4, 3.5);
    }
    painter.restore();
}

std::array<QPointF, 2> Battery(QPainter& painter, QPointF c)
{
    painter.save();
    painter.setPen(InkPen(kPlate));
    painter.drawLine(QPointF(c.x() - 10, c.y() - 3), QPointF(c.x() + 10, c.y() - 3));
    painter.setPen(InkPen(3.2));
    painter.drawLine(QPointF(c.x() - 5, c.y() + 3), QPointF(c.x() + 5, c.y() + 3));
    painter.restore();
    // The upper point is the long, positive plate. The lower one adds half the 3.2 pen to the
    // plate's offset of 3, so the wire starts at the thick plate's lower edge.
    return {QPointF(c.x(), c.y() - 3), QPointF(c.x(), c.y() + 4.6)};
}

void ToggleSwitch(QPainter& painter, QPointF from, QPointF to)
{
    const QLineF span(from, to);
    // The blade ends short of the far contact and above it, which shows the switch open: over a
    // span of 20 it reaches 18.4 across and 8.4 up. It is laid out for a horizontal span.
    const QPointF open = from + QPointF(span.dx() * 0.92, -span.length() * 0.42);
    painter.save();
    painter.setPen(InkPen());
    painter.drawLine(from, open);
    painter.restore();
    Junction(painter, from);
    SmallContact(painter, to);
}

// The selected value is an index from 0 to 2, not the number printed at the contact, and is not
// checked.
void Selector(QPainter& painter, QPointF pivot, const std::array<QPointF, 3>& contacts, int selected)
{
    const QPointF target = contacts[std::size_t(selected)];
    // At a radius of 26 the blade ends at about 22.4, just before the contact's circle, which
    // begins at 24.
    const QPointF reach = pivot + (target - pivot) * 0.86;
    painter.save();
    painter.setPen(InkPen());
    painter.drawLine(pivot, reach);
    painter.restore();
    Junction(painter, pivot);
    for (const QPointF& contact : contacts)
        SmallContact(painter, contact);
}

}  // namespace rx57::pictures
