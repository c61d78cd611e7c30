// The tolerance analysis of the 10-crystal default design: 1000 builds of
// 1001 points each, on one thread and on every core.
#include <benchmark/benchmark.h>

#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/response/design_circuit.h"
#include "calc/tolerance/tolerance.h"

namespace {

// Times rx57::tolerance::Analyse on one fixed design. The request is calculated before the timing
// loop starts, so preparing the design and choosing the sweep stay out of the measured time. Each
// iteration analyses the same constant request, and the benchmark argument is passed on as the
// thread count.
rx57::tolerance::Request TenCrystalRequest()
{
    const rx57::RunInput input{"4432.19", "4433.33", "4433.00", "2.4", "10",
                               rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p};
    rx57::WorkingValues values;
    const rx57::RunOutcome run = rx57::Calculate(input, [] { return 8; }, values);
    rx57::tolerance::Request request;
    request.circuit = *rx57::response::DesignCircuit(*run.design, run.values, {});
    const double fsHz = run.values.Fs * 1000;
    const double bandwidthHz = run.values.B * 1000;
    // The sweep is derived from the circuit already stored in the request, so the circuit must be
    // set first.
    request.sweep = rx57::tolerance::SweepFor(request.circuit, fsHz, bandwidthHz);
    request.target.bandwidthHz = bandwidthHz;
    return request;
}

void ToleranceAnalysis(benchmark::State& state)
{
    const rx57::tolerance::Request request = TenCrystalRequest();
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto analysis = rx57::tolerance::Analyse(request, threads);
        // Keeps the compiler from discarding an analysis that nothing reads.
        benchmark::DoNotOptimize(analysis);
    }
}
// 0: every core.
BENCHMARK(ToleranceAnalysis)->Arg(1)->Arg(0)->ArgName("threads")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
