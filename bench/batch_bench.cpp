// Choosing 20 crystals of a bag of 500, as a builder who bought a reel would:
// the candidate sets alone, and the whole way to the chosen set built and
// measured against its design (the design synthesized as the tab does).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "calc/batch/batch_design.h"
#include "calc/batch/choose_crystals.h"

namespace {

void BM_ChooseCrystals(benchmark::State& state)
{
    const auto m = static_cast<std::size_t>(state.range(0));
    const auto n = static_cast<std::size_t>(state.range(1));
    std::mt19937 random(500);
    // A reel of 4.4336 MHz crystals: resonances within a few hundred hertz,
    // read to the hertz; Lm known for most, measured to 0.1 mH.
    std::normal_distribution<double> offsetHz(0, 120), lmH(0.1, 0.004);
    std::uniform_int_distribution<int> known(0, 9);
    std::vector<rx57::batch::Candidate> batch(m);
    for (auto& c : batch) {
        c.fsHz = 4433619 + std::round(offsetHz(random));
        if (known(random) > 0)
            c.lmH = std::round(lmH(random) * 1e4) / 1e4;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(rx57::batch::ChooseCrystals(batch, n, 5));
}
BENCHMARK(BM_ChooseCrystals)->Args({500, 20})->Args({50, 5})->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The reel again, with C0 from 3 to 5 pF, designed as a Chebyshev filter
// of 2.4 kHz: synthesis, the candidate sets placed, trimmed and measured,
// and the design again for the set that builds best.
void BM_DesignFromBatch(benchmark::State& state)
{
    const auto m = static_cast<std::size_t>(state.range(0));
    const int n = static_cast<int>(state.range(1));
    std::mt19937 random(500);
    std::normal_distribution<double> offsetHz(0, 120), lmH(0.1, 0.004);
    std::uniform_real_distribution<double> c0Pf(3, 5);
    rx57::batch::BatchRequest request;
    for (std::size_t i = 0; i < m; ++i) {
        rx57::batch::MeasuredCrystal crystal;
        crystal.id = "K" + std::to_string(i + 1);
        crystal.fsKhz = 4433.619 + std::round(offsetHz(random)) / 1000;
        crystal.lmH = std::round(lmH(random) * 1e4) / 1e4;
        crystal.c0Pf = c0Pf(random);
        request.batch.push_back(crystal);
    }
    rx57::synthesis::SynthesisInputs inputs;
    inputs.crystals = n;
    inputs.type = rx57::synthesis::ResponseType::Chebyshev;
    inputs.rippleDb = 0.1;
    inputs.bandwidthHz = 2400;
    request.synthesis = inputs;
    for (auto _ : state)
        benchmark::DoNotOptimize(rx57::batch::DesignFromBatch(request));
}
BENCHMARK(BM_DesignFromBatch)->Args({500, 20})->Args({50, 5})->Unit(benchmark::kMillisecond);

}  // namespace
