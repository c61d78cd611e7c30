// How long "Návrh" takes to follow one changed input, from the change to
// the tab drawn: the study (the synthesis where the change needs one, the
// curve, figures, delay, the table design beside it, the sheet's content)
// and the repaint, offscreen, for a Chebyshev ladder of 10 and of 20 crystals.
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include "app/message_boxes.h"
#include "app/workbench/workbench.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/design_tab.h"
#include "calc/calculation.h"
#include "calc/captions.h"

namespace {

class SilentBoxes : public rx57::app::MessageBoxes {
public:
    void ShowNotice(QWidget*, const QString&) override {}
    void ShowError(QWidget*, const QString&) override {}
    int Ask(QWidget*, const QString&, const QStringList& choices) override { return int(choices.size()) - 1; }
};

rx57::app::Workbench* workbench = nullptr;

void Drawn(rx57::app::DesignTab& tab)
{
    while (tab.SynthesisPending())
        QApplication::processEvents();
    tab.repaint();
}

// The tab with the ladder of the benchmark's size, B = 1.8 kHz.
rx57::app::DesignTab& Ladder(benchmark::State& state)
{
    rx57::app::DesignTab& tab = *workbench->designTab;
    tab.inputs->sbCrystals->setValue(static_cast<int>(state.range(0)));
    tab.inputs->edB->setValue(1.8);
    Drawn(tab);
    if (!tab.Outcome().filter)
        state.SkipWithError("no filter");
    return tab;
}

void ChangeBandwidth(benchmark::State& state)
{
    rx57::app::DesignTab& tab = Ladder(state);
    bool flip = false;
    for (auto _ : state) {
        tab.inputs->edB->setValue(flip ? 1.8 : 1.7);
        Drawn(tab);
        flip = !flip;
    }
}
BENCHMARK(ChangeBandwidth)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

// A change that leaves the synthesized filter as it is: the capacitors
// fitted as E12 values instead of E24, and back.
void ChangeValues(benchmark::State& state)
{
    rx57::app::DesignTab& tab = Ladder(state);
    bool flip = false;
    for (auto _ : state) {
        tab.inputs->cbValues->setCurrentIndex(flip ? 1 : 2);  // E24, E12
        Drawn(tab);
        flip = !flip;
    }
}
BENCHMARK(ChangeValues)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SilentBoxes boxes;
    rx57::app::Workbench window(boxes);
    workbench = &window;
    rx57::WorkingValues values;
    const rx57::RunOutcome outcome = rx57::Calculate(
        {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
        [] { return 8; }, values);
    window.ShowDesign(*outcome.design, outcome.values);
    window.tabs->setCurrentWidget(window.designTab);
    window.show();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
