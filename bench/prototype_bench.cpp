// The all-pole prototypes designed from scratch, past the cache that serves
// every later synthesis: the wait of the first design of a type and order.
#include <benchmark/benchmark.h>

#include "calc/synthesis/allpole_prototype.h"

namespace {

namespace allpole = rx57::synthesis::allpole;

enum Type { kBessel, kGaussian, kGaussian6, kGaussian12, kLinearPhase005, kLinearPhase05 };

void Prototype(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const auto type = static_cast<Type>(state.range(1));
    for (auto _ : state) {
        std::optional<std::vector<double>> g;
        switch (type) {
        case kBessel: g = allpole::ComputeBessel(n); break;
        case kGaussian: g = allpole::ComputeGaussian(n); break;
        case kGaussian6: g = allpole::ComputeTransitionalGaussian(n, 6); break;
        case kGaussian12: g = allpole::ComputeTransitionalGaussian(n, 12); break;
        case kLinearPhase005: g = allpole::ComputeLinearPhase(n, 0.05); break;
        case kLinearPhase05: g = allpole::ComputeLinearPhase(n, 0.5); break;
        }
        benchmark::DoNotOptimize(g);
    }
}
// Linear phase 0.5° has no ladder at 20: that row times finding so.
BENCHMARK(Prototype)
    ->ArgNames({"n", "type"})
    ->ArgsProduct({{10, 20}, {kBessel, kGaussian, kGaussian6, kGaussian12, kLinearPhase005, kLinearPhase05}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
