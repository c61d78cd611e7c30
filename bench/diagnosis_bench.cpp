// A built 10-crystal ladder diagnosed from an 801-point sweep of ±1.5
// bandwidths, a coupling capacitor and a mesh off, as the workbench does
// when a measurement of it is opened: from S21 alone, and with S11.
#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <random>

#include "calc/alignment/diagnosis.h"
#include "calc/circuit/circuit_response.h"
#include "calc/circuit/port_response.h"
#include "calc/synthesis/synthesis.h"

namespace {

struct Bench {
    rx57::circuit::Circuit design;
    rx57::vna::TwoPortSweep sweep;
};

Bench TenCrystals(bool withS11)
{
    rx57::synthesis::SynthesisInputs inputs;
    inputs.fsHz = 9e6;
    inputs.lmH = 0.0175;
    inputs.c0Pf = 3.6;
    inputs.q = 120000;
    inputs.crystals = 10;
    inputs.bandwidthHz = 2400;
    const rx57::synthesis::SynthesizedFilter filter = *rx57::synthesis::SynthesizeFilter(inputs);
    rx57::circuit::Circuit built = filter.circuit;
    for (rx57::circuit::Element& e : built.elements) {
        if (e.name == "C5")
            e.value *= 1.12;
        if (e.name == "X3")
            e.crystal.fsHz -= 480;
    }
    std::mt19937 random(801);
    std::normal_distribution<double> noise(0, 1e-3 / std::sqrt(2.0));
    Bench bench{filter.circuit, {}};
    bench.sweep.referenceOhm = filter.terminationOhm;
    for (int i = 0; i < 801; ++i) {
        const double hz = filter.achieved.centreHz + 3600 * (i - 400) / 400.0;
        const rx57::circuit::PortResponse at = rx57::circuit::PortResponseAt(built, hz, 0);
        const std::complex<double> s21 = at.s21 * std::complex<double>(1 + noise(random), noise(random));
        const std::complex<double> s11 =
            withS11 ? at.s11 * std::complex<double>(1 + noise(random), noise(random)) : 0.0;
        bench.sweep.points.push_back({hz, s11, s21, s21, s11});
    }
    return bench;
}

void Diagnosis(benchmark::State& state)
{
    const Bench bench = TenCrystals(state.range(0) != 0);
    for (auto _ : state) {
        auto result = rx57::alignment::Diagnose(bench.design, bench.sweep);
        benchmark::DoNotOptimize(result);
        state.counters["evaluations"] = result.evaluations;
    }
}
BENCHMARK(Diagnosis)->Arg(0)->Arg(1)->ArgName("with_s11")->Unit(benchmark::kMillisecond);

}  // namespace
