// A whole synthesis with its refinement on the simulation, for the crystal
// of the main window's defaults (Lm from 4432.19 / 4433.33 / 4433.00 kHz and
// 10 pF), C0 = 4 pF, Q = 100 000, at -6 dB: the time the "Návrh" tab and
// `rx57-report --synthesize` wait for.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/synthesis/response_types.h"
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

// Every response type across the sizes, bandwidths, holder capacitances and
// ripples the design tab offers, for two crystals: the 4.43 MHz one above
// and a 9 MHz one of a lower Lm (fs 9000, 9001.2 and 9000.9 kHz with 10 pF,
// as rx57-report reads them). A bandwidth beyond what the crystal gives
// with that type is replaced by the widest one it gives, found once before
// the timing, and a repeated one or one refused for its loss is left out. One iteration synthesizes
// the whole grid; the counters say the slowest case of up to 10 crystals
// and of more (the goals are 10 and 50 ms), the label which one.
namespace synthesis_grid {

struct Case {
    rx57::synthesis::SynthesisInputs inputs;
    double seconds = 0;
};

double CpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

double LmOfReadings(const char* fsKhz, const char* f20Khz, const char* f30Khz)
{
    const rx57::RunInput input{fsKhz, f20Khz, f30Khz, "0.5", "10", rx57::kCaptionSeries, rx57::kCaption20p,
                               rx57::kCaption30p};
    rx57::WorkingValues values;
    rx57::Calculate(input, [] { return 8; }, values);
    return values.Lm;
}

std::string Describe(const Case& c)
{
    const auto& in = c.inputs;
    char ripple[40] = "";
    if (in.type == ResponseType::Chebyshev)
        std::snprintf(ripple, sizeof ripple, " %g dB", in.rippleDb);
    char text[200];
    std::snprintf(text, sizeof text, "%s%s, N %d, B %.0f Hz, C0 %.0f pF, fs %.2f MHz: %.1f ms", std::string(rx57::synthesis::InfoOf(in.type).name).c_str(),
                  ripple, in.crystals, in.bandwidthHz, in.c0Pf, in.fsHz / 1e6, 1e3 * c.seconds);
    return text;
}

std::vector<Case> MakeGrid()
{
    const struct {
        double fsHz, lmH;
    } crystals[] = {{4432190, 0.10212}, {9000000, LmOfReadings("9000", "9001.2", "9000.9")}};
    struct Shape {
        ResponseType type;
        double rippleDb;
    };
    std::vector<Shape> shapes;
    for (const rx57::synthesis::ResponseTypeInfo& info : rx57::synthesis::ResponseTypes())
        if (info.type != ResponseType::Chebyshev)
            shapes.push_back({info.type, 0});
    for (double ripple : {0.01, 0.1, 0.5, 1.0, 3.0})
        shapes.push_back({ResponseType::Chebyshev, ripple});
    std::vector<Case> grid;
    for (const auto& crystal : crystals)
        for (const Shape& shape : shapes)
            for (int n : {2, 4, 6, 8, 10, 14, 20})
                for (double c0 : {0.0, 4.0, 8.0}) {
                    double previous = 0;
                    for (double bandwidth : {500.0, 2400.0, 3600.0}) {
                        rx57::synthesis::SynthesisInputs in;
                        in.fsHz = crystal.fsHz;
                        in.lmH = crystal.lmH;
                        in.c0Pf = c0;
                        in.q = 100000;
                        in.crystals = n;
                        in.type = shape.type;
                        in.rippleDb = shape.rippleDb;
                        in.bandwidthHz = bandwidth;
                        in.edgeDb = 6;
                        const auto outcome = rx57::synthesis::Synthesize(in);
                        if (!outcome.filter) {
                            if (outcome.problem != rx57::synthesis::SynthesisProblem::TooWide || !outcome.widestHz)
                                continue;
                            // The widest bandwidth may still be refused for its loss.
                            in.bandwidthHz = *outcome.widestHz;
                            if (!rx57::synthesis::Synthesize(in).filter)
                                continue;
                        }
                        if (in.bandwidthHz == previous)
                            continue;
                        previous = in.bandwidthHz;
                        grid.push_back({in, 0});
                    }
                }
    return grid;
}

void GridSynthesis(benchmark::State& state)
{
    static std::vector<Case> grid = MakeGrid();
    for (auto _ : state) {
        for (Case& c : grid) {
            const double start = CpuSeconds();
            auto outcome = rx57::synthesis::Synthesize(c.inputs);
            c.seconds = CpuSeconds() - start;
            if (!outcome.filter)
                state.SkipWithError(("no filter for " + Describe(c)).c_str());
            benchmark::DoNotOptimize(outcome);
        }
    }
    const Case* slowest[2] = {nullptr, nullptr};
    for (const Case& c : grid) {
        const Case*& worst = slowest[c.inputs.crystals > 10];
        if (!worst || c.seconds > worst->seconds)
            worst = &c;
    }
    state.counters["cases"] = static_cast<double>(grid.size());
    std::string label;
    for (int large = 0; large < 2; ++large)
        if (slowest[large]) {
            state.counters[large ? "slowest_over10_ms" : "slowest_to10_ms"] = 1e3 * slowest[large]->seconds;
            label += (large ? "; " : "") + Describe(*slowest[large]);
        }
    state.SetLabel(label);
}
BENCHMARK(GridSynthesis)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace synthesis_grid

}  // namespace
