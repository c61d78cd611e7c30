// Choosing 20 crystals of a bag of 500, as a builder who bought a reel would.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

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
