// A built ladder "measured" by the tests: the circuit written as the
// ladder CSV, read back by the independent reader of tests/support, and
// swept by an ABCD product of its own that shares nothing with calc/, with
// the seeded relative complex noise of a real analyser.
#pragma once

#include <complex>
#include <optional>
#include <random>
#include <string_view>

#include "calc/circuit/ladder_csv.h"
#include "calc/units.h"
#include "calc/vna/two_port_sweep.h"
#include "tests/support/ladder_csv.h"

namespace rx57::test {

struct TwoPortAt {
    std::complex<double> s21, s11;
};

struct LadderChain {
    std::complex<double> a, b, c, d;
};

// The ABCD matrix of the ladder between its terminations.
inline LadderChain LadderChainAt(const Ladder& ladder, double hz)
{
    using Complex = std::complex<double>;
    const Complex j(0, 1);
    const double omega = kTwoPi * hz;
    Complex a = 1, b = 0, c = 0, d = 1;
    const auto series = [&](Complex z) {
        b += a * z;
        d += c * z;
    };
    const auto shunt = [&](Complex y) {
        a += b * y;
        c += d * y;
    };
    for (const LadderElement& e : ladder.path) {
        switch (e.kind) {
        case LadderElementKind::SeriesC:
            series(1.0 / (j * omega * e.cPf * 1e-12));
            break;
        case LadderElementKind::ShuntC:
            shunt(j * omega * e.cPf * 1e-12);
            break;
        case LadderElementKind::Crystal: {
            const double cm = 1 / ((kTwoPi * e.fsHz) * (kTwoPi * e.fsHz) * e.lmHenry);
            const Complex zm = e.rmOhm + j * omega * e.lmHenry + 1.0 / (j * omega * cm);
            series(1.0 / (1.0 / zm + j * omega * e.c0Pf * 1e-12));
            break;
        }
        case LadderElementKind::SeriesL:
            series(e.lossOhm + j * omega * e.lUh * 1e-6);
            break;
        case LadderElementKind::ShuntL:
            shunt(1.0 / (e.lossOhm + j * omega * e.lUh * 1e-6));
            break;
        }
    }
    return {a, b, c, d};
}

inline TwoPortAt LadderAt(const Ladder& ladder, double hz)
{
    const auto [a, b, c, d] = LadderChainAt(ladder, hz);
    const double rs = ladder.sourceOhm, rl = ladder.loadOhm;
    const std::complex<double> sum = a * rl + b + c * rs * rl + d * rs;
    return {2 * std::sqrt(rs * rl) / sum, (a * rl + b - c * rs * rl - d * rs) / sum};
}

// All four S-parameters of the ladder between its terminations, with both
// ports referred to referenceOhm as an analyser refers them: the ladder's
// own terminations are left out.
inline vna::SweepPoint LadderAtAnalyser(const Ladder& ladder, double hz, double referenceOhm)
{
    const auto [a, b, c, d] = LadderChainAt(ladder, hz);
    const double z = referenceOhm;
    const std::complex<double> sum = a * z + b + c * z * z + d * z;
    return {hz, (a * z + b - c * z * z - d * z) / sum, 2 * z / sum, 2 * z * (a * d - b * c) / sum,
            (-a * z + b - c * z * z + d * z) / sum};
}

// As a two-port analyser measures the ladder in both directions, its ports
// referred to referenceOhm, with each of the four readings noisy.
inline vna::TwoPortSweep AnalyserSweep(const circuit::Circuit& built, double loHz, double hiHz, int points,
                                       unsigned seed, double referenceOhm, double noise = 1e-3)
{
    const std::optional<Ladder> ladder = ParseLadderCsv(circuit::LadderCsv(built));
    vna::TwoPortSweep sweep;
    sweep.referenceOhm = referenceOhm;
    if (!ladder)
        return sweep;
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0, noise / std::sqrt(2.0));
    for (int i = 0; i < points; ++i) {
        vna::SweepPoint p = LadderAtAnalyser(*ladder, loHz + (hiHz - loHz) * i / (points - 1), referenceOhm);
        for (std::complex<double>* s : {&p.s11, &p.s21, &p.s12, &p.s22})
            *s *= 1.0 + std::complex<double>(gauss(random), gauss(random));
        sweep.points.push_back(p);
    }
    return sweep;
}

// `points` frequencies from loHz to hiHz; noise 0 for the exact response.
// Referred to the terminations, S12 and S22 copied from S21 and S11: a
// file's, where the load is the source.
inline vna::TwoPortSweep MeasuredSweep(const circuit::Circuit& built, double loHz, double hiHz, int points,
                                       unsigned seed, double noise = 1e-3)
{
    const std::optional<Ladder> ladder = ParseLadderCsv(circuit::LadderCsv(built));
    vna::TwoPortSweep sweep;
    sweep.referenceOhm = ladder ? ladder->sourceOhm : 0;
    if (!ladder)
        return sweep;
    std::mt19937 random(seed);
    std::normal_distribution<double> gauss(0, noise / std::sqrt(2.0));
    const auto noisy = [&](std::complex<double> s) {
        const std::complex<double> n(gauss(random), gauss(random));
        return s * (1.0 + n);
    };
    for (int i = 0; i < points; ++i) {
        const double hz = loHz + (hiHz - loHz) * i / (points - 1);
        const TwoPortAt at = LadderAt(*ladder, hz);
        const std::complex<double> s21 = noisy(at.s21), s11 = noisy(at.s11);
        sweep.points.push_back({hz, s11, s21, s21, s11});
    }
    return sweep;
}

}  // namespace rx57::test
