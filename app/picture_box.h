// A box that shows one picture, stretched to fill it or scaled by one factor
// to fit it, drawn from the top-left corner.
#pragma once

#include <QImage>
#include <QWidget>

namespace rx57::app {

enum class PictureScaling { Stretch, Proportional };

// The size the picture is drawn at: the box itself when stretched; when
// proportional, fitted by width (by height for a picture at least as high as
// wide) with the other side truncated, then by the other side if it still
// does not fit.
QSize DrawnSize(QSize picture, QSize box, PictureScaling scaling);

class PictureBox : public QWidget {
public:
    PictureBox(PictureScaling scaling, QWidget* parent);

    void SetPicture(QImage picture);
    const QImage& Picture() const { return picture_; }
    PictureScaling Scaling() const { return scaling_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureScaling scaling_;
    QImage picture_;
};

}  // namespace rx57::app
