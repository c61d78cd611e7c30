#include "side_column.h"

#include <QEvent>
#include <QFormLayout>
#include <QScrollArea>
#include <QScrollBar>

namespace rx57::app {

namespace {

// A scroll area takes no notice when its content's size changes: a longer
// figure would be cut at the right edge, and a shorter one leave the column
// as wide as before. This one follows its content.
class SideColumn : public QScrollArea {
public:
    explicit SideColumn(QWidget* content)
    {
        setWidget(content);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // As wide as its rows like, the rest to the plot; narrower only when the window is.
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        content->installEventFilter(this);
        FollowContent();
    }

    // QScrollArea keeps the first hint its content gave.
    QSize sizeHint() const override
    {
        return widget()->sizeHint() + QSize(verticalScrollBar()->sizeHint().width(), 0);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            FollowContent();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    void FollowContent()
    {
        setMinimumWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width());
        updateGeometry();
    }
};

}  // namespace

QFormLayout* NewWrappingForm(QWidget* parent)
{
    auto* form = new QFormLayout(parent);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

QScrollArea* NewSideColumn(QWidget* content) { return new SideColumn(content); }

}  // namespace rx57::app
