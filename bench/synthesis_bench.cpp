// A whole synthesis with its refinement on the simulation, for the crystal
// of the main window's defaults (Lm from 4432.19 / 4433.33 / 4433.00 kHz and
// 10 pF) and 2.4 kHz at -6 dB, C0 = 4 pF: the time the "Návrh" tab and
// `rx57-report --synthesize` wait for.
#include <benchmark/benchmark.h>

#include "calc/synthesis/synthesis.h"

namespace {

using rx57::synthesis::ResponseType;

rx57::synthesis::SynthesisInputs Inputs(int crystals, ResponseType type)
{
    rx57::synthesis::SynthesisInputs inputs;
    inputs.fsHz = 4432190;
    inputs.lmH = 0.10212;
    inputs.c0Pf = 4;
    inputs.q = 100000;
    inputs.crystals = crystals;
    inputs.type = type;
    inputs.rippleDb = 0.1;
    inputs.bandwidthHz = 2400;
    inputs.edgeDb = 6;
    return inputs;
}

void Synthesis(benchmark::State& state)
{
    const auto inputs = Inputs(static_cast<int>(state.range(0)), static_cast<ResponseType>(state.range(1)));
    for (auto _ : state) {
        auto outcome = rx57::synthesis::Synthesize(inputs);
        if (!outcome.filter)
            state.SkipWithError(outcome.message.c_str());
        benchmark::DoNotOptimize(outcome);
    }
}
// Chebyshev 0.1 dB (the slowest type to refine), then Butterworth, Bessel
// and the corrected tables at 10 crystals.
BENCHMARK(Synthesis)
    ->ArgNames({"crystals", "type"})
    ->Args({10, static_cast<int>(ResponseType::Chebyshev)})
    ->Args({20, static_cast<int>(ResponseType::Chebyshev)})
    ->Args({10, static_cast<int>(ResponseType::Butterworth)})
    ->Args({10, static_cast<int>(ResponseType::Bessel)})
    ->Args({10, static_cast<int>(ResponseType::Tables)})
    ->Unit(benchmark::kMillisecond);

}  // namespace
