// One 1601-point sweep of a 10.7 MHz crystal in a 50 Ω fixture fitted, as
// the import does when a file is opened: three loaded bandwidths either
// side of fs, and a wide span past fp.
#include <benchmark/benchmark.h>

#include <complex>
#include <random>

#include "calc/units.h"
#include "calc/vna/crystal_fit.h"

namespace {

rx57::vna::TwoPortSweep CrystalSweep(bool pastFp)
{
    const rx57::vna::CrystalCircuit crystal{10.7e6, 0.012, 15, 3.5e-12};
    const double bandwidthHz = (crystal.rmOhm + 100) / (rx57::kTwoPi * crystal.lmH);
    const double fromHz = crystal.fsHz - 3 * bandwidthHz;
    const double fpHz = rx57::vna::ParallelResonanceHz(crystal);
    const double toHz = pastFp ? fpHz + 0.5 * (fpHz - crystal.fsHz) : crystal.fsHz + 3 * bandwidthHz;
    std::mt19937 random(1601);
    std::normal_distribution<double> noise(0, 1e-3);
    rx57::vna::TwoPortSweep sweep;
    for (int i = 0; i < 1601; ++i) {
        const double hz = fromHz + (toHz - fromHz) * i / 1600;
        const std::complex<double> s21 =
            rx57::vna::ThroughS21(crystal, 50, hz) * std::complex<double>(1 + noise(random), noise(random));
        sweep.points.push_back({hz, 1.0 - s21, s21, s21, 1.0 - s21});
    }
    return sweep;
}

void CrystalFit(benchmark::State& state)
{
    const rx57::vna::TwoPortSweep sweep = CrystalSweep(state.range(0) != 0);
    for (auto _ : state) {
        auto fit = rx57::vna::FitCrystal(sweep, 50);
        benchmark::DoNotOptimize(fit);
    }
}
BENCHMARK(CrystalFit)->Arg(0)->Arg(1)->ArgName("past_fp")->Unit(benchmark::kMillisecond);

}  // namespace
