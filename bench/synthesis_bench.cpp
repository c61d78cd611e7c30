// A whole synthesis with its refinement on the simulation, for the crystal
// of the main window's defaults (Lm from 4432.19 / 4433.33 / 4433.00 kHz and
// 10 pF), C0 = 4 pF, Q = 100 000, at -6 dB: the time the "Návrh" tab and
// `rx57-report --synthesize` wait for.
#include <benchmark/benchmark.h>

#include "calc/synthesis/synthesis.h"

namespace {

using rx57::synthesis::ResponseType;

rx57::synthesis::SynthesisInputs Inputs(int crystals, ResponseType type, double bandwidthHz, double rippleDb = 0.1)
{
    rx57::synthesis::SynthesisInputs inputs;
    inputs.fsHz = 4432190;
    inputs.lmH = 0.10212;
    inputs.c0Pf = 4;
    inputs.q = 100000;
    inputs.crystals = crystals;
    inputs.type = type;
    inputs.rippleDb = rippleDb;
    inputs.bandwidthHz = bandwidthHz;
    inputs.edgeDb = 6;
    return inputs;
}

void Synthesis(benchmark::State& state)
{
    const auto inputs = Inputs(static_cast<int>(state.range(0)), static_cast<ResponseType>(state.range(1)),
                               static_cast<double>(state.range(2)), static_cast<double>(state.range(3)) / 100);
    for (auto _ : state) {
        auto outcome = rx57::synthesis::Synthesize(inputs);
        if (!outcome.filter)
            state.SkipWithError(outcome.message.c_str());
        benchmark::DoNotOptimize(outcome);
    }
}
// Chebyshev 0.1 dB at 2.4 kHz with 10 and 20 crystals; Chebyshev 0.5 dB
// with 8, which needs the crystal's loss designed in; then Butterworth,
// Bessel and the corrected tables with 10, each at a bandwidth this crystal
// gives with that response (Butterworth reaches about 1.4 kHz, Bessel 0.39).
constexpr int kChebyshev = static_cast<int>(ResponseType::Chebyshev);
BENCHMARK(Synthesis)
    ->ArgNames({"crystals", "type", "hz", "ripple_cdb"})
    ->Args({10, kChebyshev, 2400, 10})
    ->Args({20, kChebyshev, 2400, 10})
    ->Args({8, kChebyshev, 2400, 50})
    ->Args({10, static_cast<int>(ResponseType::Butterworth), 1200, 0})
    ->Args({10, static_cast<int>(ResponseType::Bessel), 350, 0})
    ->Args({10, static_cast<int>(ResponseType::Tables), 2400, 0})
    ->Unit(benchmark::kMillisecond);

// A bandwidth beyond the crystal: the search for the widest one it gives.
void TooWide(benchmark::State& state)
{
    const auto inputs = Inputs(static_cast<int>(state.range(0)), ResponseType::Butterworth, 4000);
    for (auto _ : state) {
        auto outcome = rx57::synthesis::Synthesize(inputs);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(TooWide)->ArgName("crystals")->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
