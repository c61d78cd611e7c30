// A chart drawn for an SVG file. The curves keep their true values below
// the value axis' floor, and on screen the chart clips them at its frame;
// Qt's SVG writer ignores clipping, so in the file a stopband would run on
// past the frame, over the axis and out of the picture.
#pragma once

class QPainter;
class QWidget;

namespace rx57::app {

// Renders `widget` as QWidget::render does, each line of each chart in it
// cut where it leaves its value axis' range: the stretches inside are
// drawn, nothing outside. The curves are as they were afterwards.
void RenderCurvesCutAtFrame(QWidget& widget, QPainter& painter);

}  // namespace rx57::app
