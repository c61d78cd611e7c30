// The yardstick of the start-up benchmark: a Qt Widgets window of the main
// window's size that shows one line of text, started the same way. A window
// without text never loads a font, which no real program can skip.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "app/first_paint_probe.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(905, 772);
    window.move(361, 203);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Krystalový příčkový filtr")));
    rx57::app::FirstPaintProbe::InstallIfAsked(window);
    window.show();
    return QApplication::exec();
}
