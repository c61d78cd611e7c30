// Runs work once a window has been painted for the first time. What the first
// sight of the window does not need (its icon, for one) then does not delay
// it: the window manager picks the icon up whenever it is set.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace rx57::app {

class AfterFirstPaint : public QObject {
public:
    static void Run(QWidget& window, std::function<void()> work)
    {
        // The window's own area may be covered by its children, which are
        // then painted and it is not (a scroll area over the whole of it).
        auto* watcher = new AfterFirstPaint(&window, std::move(work));
        window.installEventFilter(watcher);
        for (QWidget* child : window.findChildren<QWidget*>())
            child->installEventFilter(watcher);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !queued_) {
            queued_ = true;
            // Queued, so the painted frame reaches the screen first.
            QTimer::singleShot(0, this, [this] {
                work_();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    AfterFirstPaint(QWidget* window, std::function<void()> work) : QObject(window), work_(std::move(work)) {}

    std::function<void()> work_;
    bool queued_ = false;
};

}  // namespace rx57::app
