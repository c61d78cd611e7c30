// Renders a tab of the workbench at 1200 x 800 to a PNG for the README:
//   xvfb-run -a rx57-workbench-screenshot prubeh data/screenshots/response-window.png
//   xvfb-run -a rx57-workbench-screenshot navrh data/screenshots/design-tab.png [CRYSTALS [B_KHZ]]
// The main window's default inputs; "Průběh" with 10 crystals, "Návrh" with
// an 8-crystal 0.5 dB Chebyshev ladder in E24 values beside the 8-crystal
// table design.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/response_window.h"
#include "app/workbench/design_inputs.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "recording_boxes.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string_view tabName = argc > 1 ? argv[1] : "";
    if (argc < 3 || argc > 5 || (tabName != "prubeh" && tabName != "navrh")) {
        std::fprintf(stderr, "usage: %s prubeh|navrh OUTPUT.png [CRYSTALS [B_KHZ]]\n", argv[0]);
        return 2;
    }
    const bool design = tabName == "navrh";
    rx57::app::RecordingBoxes boxes;
    rx57::app::ResponseWindow window(boxes);
    rx57::WorkingValues values;
    const int filterIndex = design ? 7 : 8;  // 8 or 10 crystals
    const rx57::RunOutcome run = rx57::Calculate(
        {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
        [&] { return filterIndex; }, values);
    if (!run.design) {
        std::fprintf(stderr, "%s: the default inputs gave no design\n", argv[0]);
        return 1;
    }
    window.ShowDesign(*run.design, run.values);
    if (design) {
        rx57::app::DesignTab& tab = *window.designTab;
        tab.inputs->edRipple->setValue(0.5);
        tab.inputs->sbCrystals->setValue(argc > 3 ? std::atoi(argv[3]) : 8);
        if (argc > 4)
            tab.inputs->edB->setValue(std::atof(argv[4]));
        tab.inputs->cbValues->setCurrentIndex(1);
        window.tabs->setCurrentWidget(&tab);
    }
    window.resize(1200, 800);
    window.show();
    while (window.designTab->SynthesisPending())
        QApplication::processEvents();
    // The layout and the plot after the last result: a figure's new width
    // reaches the side column one level of layout per pass.
    for (int pass = 0; pass < 4; ++pass)
        QApplication::processEvents();
    if (!window.grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
