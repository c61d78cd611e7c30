// Renders a tab of the workbench at 1200 x 800 to a PNG for the README:
//   xvfb-run -a rx57-workbench-screenshot prubeh data/screenshots/response-tab.png
//   xvfb-run -a rx57-workbench-screenshot navrh data/screenshots/design-tab.png [CRYSTALS [B_KHZ [TYPE]]]
//   xvfb-run -a rx57-workbench-screenshot krystaly data/screenshots/batch-tab.png
//   xvfb-run -a rx57-workbench-screenshot tolerance data/screenshots/tolerance-tab.png
//   xvfb-run -a rx57-workbench-screenshot vna data/screenshots/vna-fit.png [ID]
//   xvfb-run -a rx57-workbench-screenshot mereni data/screenshots/measured-tab.png [PLOT]
// The main window's default inputs; "Průběh" with 10 crystals, "Návrh" with
// an 8-crystal 0.5 dB Chebyshev ladder in E24 values beside the 8-crystal
// table design; "Krystaly" with data/examples/krystaly.csv, or where that is
// missing twenty readings made up here, and a 5-crystal ladder built of them;
// "Tolerance" with the "Návrh" ladder and the tab's default tolerances,
// once the analysis is shown; "vna" the fit of crystal ID (or of the first)
// of the sweeps in data/examples/vna/, imported into "Krystaly"; "mereni"
// the built filter of data/examples/filtr/ against its design, diagnosed,
// with the first finding's remedy drawn on the plot PLOT (0 S21, the
// default; 1 return loss, 2 group delay, 3 the difference).
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPixmap>
#include <QSpinBox>
#include <QTableWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/workbench/batch_tab.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/measured_tab.h"
#include "app/workbench/tolerance_tab.h"
#include "app/workbench/vna_fit_view.h"
#include "app/workbench/vna_import_panel.h"
#include "app/workbench/workbench.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/synthesis/response_types.h"
#include "recording_boxes.h"

namespace {

constexpr const char* kExampleBatch = "data/examples/krystaly.csv";
constexpr const char* kExampleSweeps = "data/examples/vna";
constexpr const char* kExampleFilter = "data/examples/filtr";

// Twenty crystals of one make as the main window's oscillator reads them:
// fs spread over some 300 Hz, the load shifts near 1.1 and 0.8 kHz.
QByteArray MadeUpBatch()
{
    QByteArray csv = "id;f30_khz;f20_khz;fs_khz\n";
    for (int k = 1; k <= 20; ++k) {
        const double fs = 4432.05 + 0.0157 * ((k * 7) % 20) + 0.0031 * (k % 4);
        csv += QStringLiteral("K%1;%2;%3;%4\n")
                   .arg(k)
                   .arg(fs + 0.805 + 0.002 * (k % 5), 0, 'f', 3)
                   .arg(fs + 1.137 + 0.003 * (k % 3), 0, 'f', 3)
                   .arg(fs, 0, 'f', 3)
                   .toUtf8();
    }
    return csv;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const std::string_view tabName = argc > 1 ? argv[1] : "";
    if (argc < 3 || argc > 6 || (tabName != "prubeh" && tabName != "navrh" && tabName != "krystaly" &&
                                      tabName != "tolerance" && tabName != "vna" && tabName != "mereni")) {
        std::fprintf(stderr,
                     "usage: %s prubeh|navrh|krystaly|tolerance|vna|mereni OUTPUT.png [CRYSTALS [B_KHZ [TYPE]] | ID | PLOT]\n",
                     argv[0]);
        return 2;
    }
    const bool design = tabName == "navrh" || tabName == "tolerance";
    rx57::app::RecordingBoxes boxes;
    rx57::app::Workbench window(boxes);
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
        if (argc > 5) {
            const auto types = rx57::synthesis::ResponseTypes();
            const auto named = std::find_if(types.begin(), types.end(), [&](const auto& info) {
                return info.name == std::string_view(argv[5]);
            });
            if (named == types.end()) {
                std::fprintf(stderr, "%s: no type %s\n", argv[0], argv[5]);
                return 2;
            }
            tab.inputs->cbType->setCurrentIndex(int(named - types.begin()));
        }
        tab.inputs->cbValues->setCurrentIndex(1);
        window.tabs->setCurrentWidget(&tab);
    }
    QTemporaryDir madeUp;
    if (tabName == "krystaly") {
        QString batchPath = QString::fromUtf8(kExampleBatch);
        if (!QFile::exists(batchPath)) {
            batchPath = madeUp.filePath(QStringLiteral("krystaly.csv"));
            QFile file(batchPath);
            const QByteArray csv = MadeUpBatch();
            if (!madeUp.isValid() || !file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size() || !file.flush()) {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(batchPath));
                return 1;
            }
        }
        window.batchTab->ImportFile(batchPath);
        if (!boxes.errors.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(boxes.errors.join(u'\n')));
            return 1;
        }
        window.tabs->setCurrentWidget(window.batchTab);
    }
    if (tabName == "tolerance") {
        window.toleranceTab->cbSource->setCurrentIndex(static_cast<int>(rx57::app::ToleranceSource::Design));
        window.tabs->setCurrentWidget(window.toleranceTab);
    }
    if (tabName == "vna") {
        rx57::app::VnaImportPanel& panel = *window.batchTab->vnaImport;
        panel.ImportFolder(QString::fromUtf8(kExampleSweeps));
        if (!boxes.errors.isEmpty() || panel.Measurements().empty()) {
            std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(boxes.errors.join(u'\n')));
            return 1;
        }
        panel.ShowFit();
        rx57::app::VnaFitView& view = *panel.FitView();
        if (argc > 3)
            view.cbCrystal->setCurrentText(QString::fromLocal8Bit(argv[3]));
        view.resize(1000, 800);
        for (int pass = 0; pass < 4; ++pass)
            QApplication::processEvents();
        if (!view.grab().save(QString::fromLocal8Bit(argv[2]), "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
            return 1;
        }
        return 0;
    }
    if (tabName == "mereni") {
        rx57::app::MeasuredTab& tab = *window.measuredTab;
        const QString folder = QString::fromUtf8(kExampleFilter);
        tab.OpenDesign(folder + QStringLiteral("/navrh.csv"));
        tab.OpenSweep(folder + QStringLiteral("/filtr.s2p"));
        if (!boxes.errors.isEmpty() || !tab.Comparison()) {
            std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(boxes.errors.join(u'\n')));
            return 1;
        }
        tab.Diagnose();
        while (tab.DiagnosisPending())
            QApplication::processEvents();
        tab.tbFindings->selectRow(0);
        if (argc > 3)
            tab.cbPlot->setCurrentIndex(std::atoi(argv[3]));
        window.tabs->setCurrentWidget(&tab);
    }
    window.resize(1200, 800);
    window.show();
    while (window.designTab->SynthesisPending() || window.batchTab->DesignPending() || window.toleranceTab->Busy())
        QApplication::processEvents();
    if (tabName == "tolerance" && !window.toleranceTab->ShownAnalysis()) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(window.toleranceTab->StateText()));
        return 1;
    }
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
