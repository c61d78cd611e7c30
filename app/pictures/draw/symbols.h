// Schematic symbols shared by the ladder filters and the test oscillator.
// Each draws only its own body; the caller runs the wires to the body's ends,
// which keeps the symbols free of any knowledge of the layout around them.
#pragma once

#include <QPointF>
#include <Qt>
#include <initializer_list>

class QPainter;

namespace rx57::pictures {

void Wire(QPainter& painter, std::initializer_list<QPointF> points);
void Junction(QPainter& painter, QPointF at);
void Terminal(QPainter& painter, QPointF at);
// The bar hangs from `top`, where the wire from above ends.
void Ground(QPainter& painter, QPointF top, double width = 16);

// `along` is the direction of the wire through the part.
struct TwoPole {
    double length;  // along the wire, end to end of the body
    double width;   // across the wire
};

void Capacitor(QPainter& painter, QPointF centre, Qt::Orientation along, TwoPole size);
void Crystal(QPainter& painter, QPointF centre, Qt::Orientation along, TwoPole size);
void Resistor(QPainter& painter, QPointF centre, Qt::Orientation along, TwoPole size);
// Four turns, bulging to the side of negative `across` (above a horizontal wire).
void Inductor(QPainter& painter, QPointF centre, Qt::Orientation along, TwoPole size);

// The two ends of a body centred at `centre`, where its wires attach.
QPointF StartOf(QPointF centre, Qt::Orientation along, TwoPole size);
QPointF EndOf(QPointF centre, Qt::Orientation along, TwoPole size);

}  // namespace rx57::pictures
