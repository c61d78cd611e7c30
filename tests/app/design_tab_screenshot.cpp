// Renders the workbench's "Návrh" tab at 1200 x 800 to a PNG for the README:
//   xvfb-run -a rx57-design-tab-screenshot data/screenshots/design-tab.png [CRYSTALS [B_KHZ]]
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>

#include "app/response_window.h"
#include "app/workbench/design_inputs.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "recording_boxes.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [CRYSTALS [B_KHZ]]\n", argv[0]);
        return 2;
    }
    rx57::app::RecordingBoxes boxes;
    rx57::app::ResponseWindow window(boxes);
    rx57::WorkingValues values;
    const rx57::RunOutcome run = rx57::Calculate(
        {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
        [] { return 7; }, values);
    window.ShowDesign(*run.design, run.values);
    rx57::app::DesignTab& tab = *window.designTab;
    tab.inputs->edRipple->setValue(0.5);
    tab.inputs->sbCrystals->setValue(argc > 2 ? std::atoi(argv[2]) : 8);
    if (argc > 3)
        tab.inputs->edB->setValue(std::atof(argv[3]));
    tab.inputs->cbValues->setCurrentIndex(1);
    window.tabs->setCurrentWidget(&tab);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
