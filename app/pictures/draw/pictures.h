// The nine schematic pictures of the main window, drawn by program from the
// design table so that every legend shows the coefficient the calculation
// uses. The build renders them once and embeds them as JPEG data.
#pragma once

#include <QImage>
#include <QSize>
#include <span>

namespace rx57::pictures {

enum class PictureId { Schema, Filter2, Filter3, Filter4, Filter5, Filter6, Filter7, Filter8, Filter10 };

struct PictureSpec {
    PictureId id;
    const char* control;  // the picture control that shows it: "imSchema", "imgFiltr2x", ...
    QSize raster;         // the picture's size in pixels
    QSize drawn;          // the size it is drawn at in its 689 x 250 box
    int crystals;         // 0 for the measurement circuit
};

std::span<const PictureSpec> AllPictures();

// The picture at its raster size: dark lines and lettering on white.
QImage DrawPicture(PictureId id);

}  // namespace rx57::pictures
