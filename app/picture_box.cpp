#include "picture_box.h"

#include <QPainter>

namespace rx57::app {

QSize DrawnSize(QSize picture, QSize box, PictureScaling scaling)
{
    if (scaling == PictureScaling::Stretch)
        return box;
    if (picture.isEmpty())
        return {0, 0};
    const double ratio = static_cast<double>(picture.width()) / picture.height();
    int width = box.width();
    int height = box.height();
    if (picture.width() > picture.height()) {
        height = static_cast<int>(box.width() / ratio);
        if (height > box.height()) {
            height = box.height();
            width = static_cast<int>(box.height() * ratio);
        }
    } else {
        width = static_cast<int>(box.height() * ratio);
        if (width > box.width()) {
            width = box.width();
            height = static_cast<int>(box.width() / ratio);
        }
    }
    return {width, height};
}

PictureBox::PictureBox(PictureScaling scaling, QWidget* parent)
    : QWidget(parent), scaling_(scaling)
{
}

void PictureBox::SetPicture(QImage picture)
{
    picture_ = std::move(picture);
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), DrawnSize(picture_.size(), size(), scaling_)), picture_);
}

}  // namespace rx57::app
