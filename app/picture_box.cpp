#include "picture_box.h"

#include <QPainter>

#include "pictures/jpeg_decoder.h"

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

void PictureBox::SetJpeg(std::span<const unsigned char> jpeg)
{
    jpeg_ = jpeg;
    picture_ = QImage();
    decoded_ = false;
    update();
}

const QImage& PictureBox::Picture() const
{
    if (!decoded_) {
        picture_ = DecodeJpeg(jpeg_);
        decoded_ = true;
    }
    return picture_;
}

QRect PictureBox::DrawnRect() const
{
    if (Picture().isNull())
        return {};
    return {QPoint(0, 0), DrawnSize(Picture().size(), size(), scaling_)};
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const QRect target = DrawnRect();
    if (target.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, Picture());
}

}  // namespace rx57::app
