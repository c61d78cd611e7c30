// rx57: the filter calculator's window.
#include <QApplication>
#include <QIcon>

#include "after_first_paint.h"
#include "czech_qt_texts.h"
#include "first_paint_probe.h"
#include "frm_filtr.h"
#include "message_boxes.h"
#include "quit_on_signal.h"
#include "response_loader.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RX57"));
    // Ties the window to its desktop entry, and so to the menu's icon.
    QApplication::setDesktopFileName(QStringLiteral(RX57_APP_ID));
    rx57::app::QuitOnTerminationSignals(application);

    rx57::app::ModalMessageBoxes boxes;
    rx57::app::TfrmFiltr frmFiltr(boxes, rx57::app::ModuleResponseFactory());
    // Decoding the three icon sizes costs about a tenth of the start-up's
    // instructions, and no text of Qt's own is on the first sight of the
    // window: both wait for it.
    rx57::app::AfterFirstPaint::Run(frmFiltr, [&application] {
        rx57::app::InstallCzechQtTexts(application);
        QIcon icon;
        for (const char* size : {"48", "128", "256"})
            icon.addFile(QStringLiteral(":/icon/") + QLatin1StringView(size) + QStringLiteral(".png"));
        QApplication::setWindowIcon(icon);
    });
    rx57::app::FirstPaintProbe::InstallIfAsked(frmFiltr);
    frmFiltr.show();
    return QApplication::exec();
}
