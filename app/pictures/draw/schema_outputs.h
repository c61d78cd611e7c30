// The oscillator's two loads: the emitter follower to the counter and the
// rectifier that lights the LED while the crystal oscillates.
#pragma once

#include <QPointF>

class QPainter;

namespace rx57::pictures {

struct Rails {
    double supply;  // y of the supply line
    double ground;  // y of the ground line
    double end;     // x where both end, at the last stage
};

void DrawOutputs(QPainter& painter, QPointF oscillatorEmitter, const Rails& rails);

}  // namespace rx57::pictures
