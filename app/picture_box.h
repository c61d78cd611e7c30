// A box that shows one picture, stretched to fill it or scaled by one factor
// to fit it, drawn from the top-left corner.
#pragma once

#include <QImage>
#include <QWidget>
#include <span>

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

    // The picture as JPEG data that outlives the box; it is decoded when it
    // is first needed, so hidden pictures cost nothing at start-up. Data
    // that does not decode leaves the box empty.
    void SetJpeg(std::span<const unsigned char> jpeg);
    const QImage& Picture() const;
    PictureScaling Scaling() const { return scaling_; }
    // Where the picture is drawn in the box: from the top-left corner.
    QRect DrawnRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureScaling scaling_;
    std::span<const unsigned char> jpeg_;
    mutable QImage picture_;
    mutable bool decoded_ = true;
};

}  // namespace rx57::app
