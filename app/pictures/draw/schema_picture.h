// The crystal test oscillator the program's measurements assume.
#pragma once

#include <QSizeF>

class QPainter;

namespace rx57::pictures {

void DrawSchemaPicture(QPainter& painter, QSizeF drawn);

}  // namespace rx57::pictures
