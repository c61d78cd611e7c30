#include "wheel_needs_focus.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QWidget>

namespace rx57::app {

namespace {

// The wheel alone must not give a box focus, or the next turn would change it.
void TakeNoFocusFromWheel(QWidget& box)
{
    if (box.focusPolicy() == Qt::WheelFocus)
        box.setFocusPolicy(Qt::StrongFocus);
}

// On the application rather than on each box: a dialog such as the crystal
// fit's makes its boxes long after the tabs are built.
class UnfocusedBoxWheelFilter : public QObject {
public:
    explicit UnfocusedBoxWheelFilter(QWidget& root) : QObject(&root), root_(root) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Wheel && type != QEvent::Polish)
            return false;
        QWidget* box = BoxUnderRoot(watched);
        if (!box)
            return false;
        if (type == QEvent::Polish) {
            TakeNoFocusFromWheel(*box);
            return false;
        }
        if (box->hasFocus())
            return false;
        // Ignored, not merely filtered: the application then offers the
        // turn to the box's parents, up to the scroll area.
        event->ignore();
        return true;
    }

private:
    QWidget* BoxUnderRoot(QObject* watched) const
    {
        if (!qobject_cast<QAbstractSpinBox*>(watched) && !qobject_cast<QComboBox*>(watched))
            return nullptr;
        auto* box = static_cast<QWidget*>(watched);
        for (QWidget* up = box->parentWidget(); up; up = up->parentWidget())
            if (up == &root_)
                return box;
        return nullptr;
    }

    QWidget& root_;
};

}  // namespace

void LetWheelPassUnfocusedBoxes(QWidget& root)
{
    auto* filter = new UnfocusedBoxWheelFilter(root);
    // Those polished already, by the layouts' size hints, get no Polish again.
    for (QAbstractSpinBox* box : root.findChildren<QAbstractSpinBox*>())
        TakeNoFocusFromWheel(*box);
    for (QComboBox* box : root.findChildren<QComboBox*>())
        TakeNoFocusFromWheel(*box);
    QCoreApplication::instance()->installEventFilter(filter);
}

}  // namespace rx57::app
