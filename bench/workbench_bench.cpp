// How long the workbench takes to follow a change of C0 or Q: the
// simulation, the figures and the repaint of the chart, offscreen.
#include <QApplication>
#include <QChartView>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include "app/message_boxes.h"
#include "app/workbench/tolerance_inputs.h"
#include "app/workbench/tolerance_tab.h"
#include "app/workbench/workbench.h"
#include "calc/calculation.h"
#include "calc/captions.h"

namespace {

class SilentBoxes : public rx57::app::MessageBoxes {
public:
    void ShowNotice(QWidget*, const QString&) override {}
    void ShowError(QWidget*, const QString&) override {}
    int Ask(QWidget*, const QString&, const QStringList& choices) override { return int(choices.size()) - 1; }
};

rx57::app::ResponseTab* window = nullptr;  // the workbench's "Průběh" tab

void Redraw(benchmark::State& state, QDoubleSpinBox* input, double a, double b)
{
    bool flip = false;
    for (auto _ : state) {
        input->setValue(flip ? a : b);  // recomputes at once
        window->chartView->repaint();
        flip = !flip;
    }
}

void ChangeC0(benchmark::State& state) { Redraw(state, window->edC0, 4, 5); }
void ChangeQ(benchmark::State& state) { Redraw(state, window->edQ, 100'000, 50'000); }
BENCHMARK(ChangeC0)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeQ)->Unit(benchmark::kMillisecond);

// The Tolerance tab of the default 5-crystal design from a new seed to the
// result drawn: 1000 builds of 1001 points in the background, the envelope,
// the histograms and the tables.
void ToleranceResult(benchmark::State& state)
{
    SilentBoxes boxes;
    rx57::app::Workbench fiveCrystals(boxes);
    rx57::WorkingValues values;
    const rx57::RunOutcome outcome = rx57::Calculate(
        {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
        [] { return 4; }, values);
    fiveCrystals.ShowDesign(*outcome.design, outcome.values);
    fiveCrystals.tabs->setCurrentWidget(fiveCrystals.toleranceTab);
    fiveCrystals.show();
    rx57::app::ToleranceTab& tab = *fiveCrystals.toleranceTab;
    const auto waitForResult = [&] {
        const int before = tab.ResultsShown();
        while (tab.ResultsShown() == before)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        tab.repaint();
    };
    waitForResult();
    int seed = 1;
    for (auto _ : state) {
        tab.inputs->sbSeed->setValue(++seed);
        waitForResult();
    }
}
BENCHMARK(ToleranceResult)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SilentBoxes boxes;
    rx57::app::Workbench workbench(boxes);
    window = workbench.responseTab;
    rx57::WorkingValues values;
    const rx57::RunOutcome outcome = rx57::Calculate(
        {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
        [] { return 8; }, values);
    workbench.ShowDesign(*outcome.design, outcome.values);
    workbench.show();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
