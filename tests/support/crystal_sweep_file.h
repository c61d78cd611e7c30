// Touchstone files of known crystals, written by the tests with their own
// few lines of the fixture's arithmetic, for the front ends' import tests
// (the fit's own tests make theirs with noise and every dialect).
#pragma once

#include <cmath>
#include <complex>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>

namespace rx57::test {

struct KnownCrystal {
    double fsHz, lmH, rmOhm, c0F;

    double CmF() const { return 1 / (std::pow(2 * std::numbers::pi * fsHz, 2) * lmH); }
    double FpHz() const { return fsHz * std::sqrt(1 + CmF() / c0F); }
    double Q() const { return 2 * std::numbers::pi * fsHz * lmH / rmOhm; }
};

// S21 of the crystal in series between two R0, normalised to the through.
inline std::complex<double> KnownThroughS21(const KnownCrystal& x, double fixtureOhm, double hz)
{
    const double w = 2 * std::numbers::pi * hz;
    const std::complex<double> motional{x.rmOhm, w * x.lmH - 1 / (w * x.CmF())};
    const std::complex<double> holder{0, -1 / (w * x.c0F)};
    const std::complex<double> zx = motional * holder / (motional + holder);
    return 2 * fixtureOhm / (2 * fixtureOhm + zx);
}

// A version-1 two-port file as hobby analysers write it: integer hertz, RI;
// S21 with the relative complex noise of a real sweep (0.1 % by default),
// from a fixed seed. Without noise the fit can tell C0 from any sweep.
inline std::string KnownCrystalTouchstone(const KnownCrystal& x, double fixtureOhm, double loHz, double hiHz,
                                          int points, double noise = 1e-3)
{
    std::string text = "! made by the test\n# Hz S RI R 50\n";
    std::mt19937 random(57);
    std::normal_distribution<double> gauss(0, noise / std::sqrt(2.0));
    char row[256];
    for (int i = 0; i < points; ++i) {
        const double hz = std::round(loHz + (hiHz - loHz) * i / (points - 1));
        const double re = gauss(random), im = gauss(random);
        const std::complex<double> s21 = KnownThroughS21(x, fixtureOhm, hz) * std::complex<double>(1 + re, im);
        const std::complex<double> s11 = 1.0 - s21;
        std::snprintf(row, sizeof row, "%.0f %.9e %.9e %.9e %.9e %.9e %.9e %.9e %.9e\n", hz, s11.real(), s11.imag(),
                      s21.real(), s21.imag(), s21.real(), s21.imag(), s11.real(), s11.imag());
        text += row;
    }
    return text;
}

}  // namespace rx57::test
