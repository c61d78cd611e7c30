// The symbols only the test oscillator needs: transistors, diodes, the
// battery and the switches.
#pragma once

#include <QPointF>
#include <array>

class QPainter;

namespace rx57::pictures {

struct TransistorLeads {
    QPointF base;       // left, where the base wire arrives
    QPointF collector;  // top, on the circle
    QPointF emitter;    // bottom, on the circle
};

// An NPN transistor in its circle, base to the left, collector up.
TransistorLeads Npn(QPainter& painter, QPointF centre);

// A diode centred at `centre`, conducting from `anode` towards the cathode
// side; both ends lie `length`/2 from the centre on that line.
void Diode(QPainter& painter, QPointF centre, QPointF towardsCathode, double length);
// The same with the two arrows of emitted light.
void Led(QPainter& painter, QPointF centre, QPointF towardsCathode, double length);

// A battery standing upright, positive plate on top; returns its two ends.
std::array<QPointF, 2> Battery(QPainter& painter, QPointF centre);

// An open on/off switch in a horizontal wire between `from` and `to`.
void ToggleSwitch(QPainter& painter, QPointF from, QPointF to);

// A selector: lever from `pivot` resting on contact `selected` (0-based).
void Selector(QPainter& painter, QPointF pivot, const std::array<QPointF, 3>& contacts, int selected);

}  // namespace rx57::pictures
