// rx57: the filter calculator's window.
#include <QApplication>

#include "first_paint_probe.h"
#include "frm_filtr.h"
#include "message_boxes.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RX57"));
    rx57::app::ModalMessageBoxes boxes;
    rx57::app::TfrmFiltr frmFiltr(boxes);
    rx57::app::FirstPaintProbe::InstallIfAsked(frmFiltr);
    frmFiltr.show();
    return QApplication::exec();
}
