/*
 * Paints a ladder schematic and keeps the widget's minimum size at the ladder's natural size. Show
 * stores the ladder, then updates the size and asks for a repaint; paintEvent draws from the
 * stored copy.
 */
#include "ladder_view.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <cmath>

namespace rx57::app {

namespace {

constexpr double kMargin = 10;

}  // namespace

LadderView::LadderView(QWidget* parent) : QWidget(parent)
{
    // Fills the scroll area's viewport, which is then white wherever it shows.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(sizeHint());
}

void LadderView::Show(std::vector<pictures::LabelledElement> ladder)
{
    ladder_ = std::move(ladder);
    // The natural size is the least one, so the scroll area scrolls rather than squeezes.
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

void LadderView::Clear() { Show({}); }

QSize LadderView::sizeHint() const
{
    const double width = pictures::LadderWidth(ladder_, style_) + 2 * kMargin;
    const double height = pictures::LadderAbove(style_) + pictures::LadderBelow(style_) + 2 * kMargin;
    // Rounded up so that no fraction is cut off: a width of 320.2 becomes 321.
    return QSize(static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height)));
}

void LadderView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double pathY = kMargin + pictures::LadderAbove(style_);
    // Passes the widget's full width less the margins, which exceeds the natural width when the
    // viewport is wider.
    pictures::DrawLadder(painter, ladder_, kMargin, width() - kMargin, pathY, style_);
}

QScrollArea* NewSchematicArea(LadderView* view)
{
    auto* area = new QScrollArea;
    area->setWidget(view);
    area->setWidgetResizable(true);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Set once, yet it holds for later ladders: the hint's height depends on the style alone. Room
    // for the horizontal bar is included, as there is no vertical scroll bar.
    area->setFixedHeight(view->sizeHint().height() + area->horizontalScrollBar()->sizeHint().height() +
                         2 * area->frameWidth());
    return area;
}

}  // namespace rx57::app
