/*
 * Renders a picture by id: DrawPicture finds its row in kPictures, prepares a painter with the
 * row's two sizes, and hands over to the schema or the filter drawing. Both drawings get the drawn
 * size, not the raster size.
 */
#include "app/pictures/draw/pictures.h"

#include "app/pictures/draw/filter_picture.h"
#include "app/pictures/draw/schema_picture.h"
#include "app/pictures/draw/style.h"
#include "calc/designs.h"

#include <QPainter>
#include <array>

namespace rx57::pictures {

namespace {

// Raster and drawn sizes need not share an aspect ratio, as 774 by 446 against 689 by 250 shows.
// The number in a control's name is not a crystal count either: imgFiltr9x has ten.
constexpr std::array kPictures{
    PictureSpec{PictureId::Schema, "imSchema", {591, 251}, {689, 250}, 0},
    PictureSpec{PictureId::Filter2, "imgFiltr2x", {774, 446}, {689, 250}, 2},
    PictureSpec{PictureId::Filter3, "imgFiltr3x", {1519, 711}, {689, 250}, 3},
    PictureSpec{PictureId::Filter4, "imgFiltr4x", {818, 291}, {689, 245}, 4},
    PictureSpec{PictureId::Filter5, "imgFiltr5x", {976, 309}, {689, 218}, 5},
    PictureSpec{PictureId::Filter6, "imgFiltr6x", {888, 263}, {689, 204}, 6},
    PictureSpec{PictureId::Filter7, "imgFiltr7x", {832, 213}, {689, 176}, 7},
    PictureSpec{PictureId::Filter8, "imgFiltr8x", {760, 183}, {689, 165}, 8},
    PictureSpec{PictureId::Filter10, "imgFiltr9x", {928, 325}, {689, 241}, 10},
};

const PictureSpec* FindSpec(PictureId id)
{
    for (const PictureSpec& picture : kPictures)
        if (picture.id == id)
            return &picture;
    return nullptr;
}

}  // namespace

std::span<const PictureSpec> AllPictures() { return kPictures; }

QImage DrawPicture(PictureId id)
{
    const PictureSpec* picture = FindSpec(id);
    // An id without a row gives a null image.
    if (picture == nullptr)
        return {};
    // RGB32 rather than ARGB: the pictures end up as JPEG, which has no alpha.
    QImage image(picture->raster, QImage::Format_RGB32);
    QPainter painter(&image);
    BeginPicture(painter, picture->raster, picture->drawn);
    const QSizeF drawn(picture->drawn);
    if (picture->crystals == 0) {
        DrawSchemaPicture(painter, drawn);
    } else if (const Design* design = DesignForCrystals(picture->crystals)) {
        DrawFilterPicture(painter, drawn, *design);
    }
    // The painter would otherwise still be active on the image while it is being returned.
    painter.end();
    return image;
}

}  // namespace rx57::pictures
