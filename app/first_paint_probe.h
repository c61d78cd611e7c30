// For the start-up benchmark only: with RX57_QUIT_AFTER_FIRST_PAINT set in
// the environment, the program quits as soon as its window has been painted
// once, so that the time from exec to exit measures the start-up.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace rx57::app {

class FirstPaintProbe : public QObject {
public:
    // Watches `window` when the variable is set; does nothing otherwise.
    static void InstallIfAsked(QWidget& window)
    {
        if (qEnvironmentVariableIsSet("RX57_QUIT_AFTER_FIRST_PAINT"))
            window.installEventFilter(new FirstPaintProbe(&window));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !quitting_) {
            quitting_ = true;
            // Queued, so the painted frame reaches the screen first.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    using QObject::QObject;
    bool quitting_ = false;
};

}  // namespace rx57::app
