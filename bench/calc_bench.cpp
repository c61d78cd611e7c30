// One whole run, from the five field texts to the last report line, and the
// two number conversions alone.
#include <benchmark/benchmark.h>

#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/format_number.h"
#include "calc/parse_number.h"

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

}  // namespace
