// One ladder-filter picture: crystal count label, ladder and legend, placed
// inside the drawn size the picture box shows.
#pragma once

#include "calc/designs.h"

#include <QSizeF>

class QPainter;

namespace rx57::pictures {

void DrawFilterPicture(QPainter& painter, QSizeF drawn, const Design& design);

}  // namespace rx57::pictures
