#include "app/pictures/draw/symbols.h"

#include "app/pictures/draw/style.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace rx57::pictures {

namespace {

// Maps (a, c) in along/across coordinates to the picture, so each symbol is
// written once for a horizontal wire and turns with the orientation.
QPointF Place(QPointF centre, Qt::Orientation along, double a, double c)
{
    return along == Qt::Horizontal ? centre + QPointF(a, c) : centre + QPointF(c, a);
}

void Line(QPainter& painter, QPointF centre, Qt::Orientation along, double a1, double c1, double a2,
          double c2)
{
    painter.drawLine(Place(centre, along, a1, c1), Place(centre, along, a2, c2));
}

}  // namespace

void Wire(QPainter& painter, std::initializer_list<QPointF> points)
{
    painter.save();
    painter.setPen(InkPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(QPolygonF(QList<QPointF>(points)));
    painter.restore();
}

void Junction(QPainter& painter, QPointF at)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink());
    painter.drawEllipse(at, 2.4, 2.4);
    painter.restore();
}

void Terminal(QPainter& painter, QPointF at)
{
    painter.save();
    painter.setPen(InkPen());
    painter.setBrush(Qt::white);
    painter.drawEllipse(at, 3.2, 3.2);
    painter.restore();
}

void Ground(QPainter& painter, QPointF top, double width)
{
    painter.save();
    painter.setPen(InkPen(2.2));
    const double y = top.y() + 1.1;
    painter.drawLine(QPointF(top.x() - width / 2, y), QPointF(top.x() + width / 2, y));
    painter.restore();
}

void Capacitor(QPainter& painter, QPointF centre, Qt::Orientation along, TwoPole size)
{
    painter.save();
    painter.setPen(InkPen(kPlate));
    const double a = size.length / 2;
    const double c = size.width / 2;
    Line(painter, centre, along, -a, -c, -a, c);
    Line(painter, centre, along, a, -c, a, c);
    painter.restore();
}

void Crystal(QPainter& painter, QPointF centre, Qt::Orientation along, TwoPole size)
{
    // A crystal is a capacitor's two plates with the quartz blank between them.
    Capacitor(painter, centre, along, size);
    painter.save();
    const double a = size.length / 2;
    const double c = size.width / 2;
    // The quartz blank: narrow along the wire, shorter than the plates, clear of them.
    const double blankA = a * 0.48;
    const double blankC = c * 0.74;
    painter.setPen(InkPen());
    painter.setBrush(Qt::white);
    const QPointF p1 = Place(centre, along, -blankA, -blankC);
    const QPointF p2 = Place(centre, along, blankA, blankC);
    painter.drawRect(QRectF(p1, p2).normalized());
    painter.restore();
}

void Resistor(QPainter& painter, QPointF centre, Qt::Orientation along, TwoPole size)
{
    painter.save();
    painter.setPen(InkPen());
    painter.setBrush(Qt::white);
    const QPointF p1 = Place(centre, along, -size.length / 2, -size.width / 2);
    const QPointF p2 = Place(centre, along, size.length / 2, size.width / 2);
    painter.drawRect(QRectF(p1, p2).normalized());
    painter.restore();
}

void Inductor(QPainter& painter, QPointF centre, Qt::Orientation along, TwoPole size)
{
    constexpr int kTurns = 4;
    const double turn = size.length / kTurns;
    QPainterPath coil(Place(centre, along, -size.length / 2, 0));
    for (int i = 0; i < kTurns; ++i) {
        const double from = -size.length / 2 + i * turn;
        // A half circle drawn as one cubic: the control points lift it to the full width.
        const double lift = -size.width * 4 / 3;
        coil.cubicTo(Place(centre, along, from, lift), Place(centre, along, from + turn, lift),
                     Place(centre, along, from + turn, 0));
    }
    painter.save();
    painter.setPen(InkPen(kPlate));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(coil);
    painter.restore();
}

QPointF StartOf(QPointF centre, Qt::Orientation along, TwoPole size)
{
    return Place(centre, along, -size.length / 2, 0);
}

QPointF EndOf(QPointF centre, Qt::Orientation along, TwoPole size)
{
    return Place(centre, along, size.length / 2, 0);
}

}  // namespace rx57::pictures
