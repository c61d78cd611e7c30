// One whole run, from the five field texts to the last report line, and the
// two number conversions alone.
#include <benchmark/benchmark.h>

#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"
#include "calc/circuit/circuit_response.h"
#include "calc/response/design_circuit.h"
#include "calc/response/filter_response.h"
#include "calc/study/design_study.h"

namespace {

void WholeRun(benchmark::State& state)
{
    const int filterIndex = static_cast<int>(state.range(0));
    const rx57::RunInput input{"4432.19", "4433.33", "4433.00", "2.4", "10",
                               rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p};
    rx57::WorkingValues values;
    for (auto _ : state) {
        rx57::RunOutcome outcome = rx57::Calculate(input, [&] { return filterIndex; }, values);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(WholeRun)->Arg(1)->ArgName("index")->Arg(8);

void ParseNumberAlone(benchmark::State& state)
{
    for (auto _ : state) {
        auto value = rx57::ParseNumber("4432.19");
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(ParseNumberAlone);

void FormatNumberAlone(benchmark::State& state)
{
    double value = 22.0103390002531;
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        auto text = rx57::FormatNumber(value);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FormatNumberAlone);

// The 10-crystal design of the default inputs, as the window simulates it.
const rx57::RunOutcome& TenCrystalRun()
{
    static const rx57::RunOutcome outcome = [] {
        const rx57::RunInput input{"4432.19", "4433.33", "4433.00", "2.4", "10",
                                   rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p};
        rx57::WorkingValues values;
        return rx57::Calculate(input, [] { return 8; }, values);
    }();
    return outcome;
}

constexpr int kCurvePoints = 1001;

// One redraw of the plot: 1001 points from -3 B to +3 B.
void ResponseSweep(benchmark::State& state)
{
    const rx57::RunOutcome& run = TenCrystalRun();
    const auto circuit = rx57::response::DesignCircuit(*run.design, run.values, {});
    const double span = 3 * run.values.B * 1000;
    for (auto _ : state) {
        auto curve = rx57::circuit::SweepCircuit(*circuit, run.values.Fs * 1000, -span, span, kCurvePoints);
        benchmark::DoNotOptimize(curve);
    }
}
BENCHMARK(ResponseSweep)->Unit(benchmark::kMicrosecond);

// A change of the inputs: the ladder, the curve and its figures.
void ResponseBuildSweepAnalyse(benchmark::State& state)
{
    const rx57::RunOutcome& run = TenCrystalRun();
    for (auto _ : state) {
        const auto circuit = rx57::response::DesignCircuit(*run.design, run.values, {});
        const double span = 3 * run.values.B * 1000;
        auto figures = rx57::response::Analyse(
            rx57::circuit::SweepCircuit(*circuit, run.values.Fs * 1000, -span, span, kCurvePoints));
        benchmark::DoNotOptimize(figures);
    }
}
BENCHMARK(ResponseBuildSweepAnalyse)->Unit(benchmark::kMicrosecond);

// A change of the "Průběh" tab's inputs: the whole study of the 10-crystal
// table design, every curve and figure the tab and the sheet show.
void TableDesignStudy(benchmark::State& state)
{
    const rx57::RunOutcome& run = TenCrystalRun();
    for (auto _ : state) {
        auto study = rx57::study::Study(rx57::study::TableDesign{*run.design, run.values}, {});
        benchmark::DoNotOptimize(study);
    }
}
BENCHMARK(TableDesignStudy)->Unit(benchmark::kMillisecond);

}  // namespace
