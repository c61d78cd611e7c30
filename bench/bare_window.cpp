// The yardstick of the start-up benchmark: an empty Qt Widgets window of the
// main window's size, started the same way.
#include <QApplication>
#include <QWidget>

#include "app/first_paint_probe.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(905, 772);
    window.move(361, 203);
    rx57::app::FirstPaintProbe::InstallIfAsked(window);
    window.show();
    return QApplication::exec();
}
