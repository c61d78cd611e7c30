#pragma once

#include <charconv>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

namespace rx57::test {

// A ladder as these tests write it: into the exported CSV for ngspice, and
// into its chain (ABCD) matrix for the answer to compare with.
struct ReferenceCrystal {
    double fsHz = 0;
    double lmHenry = 0;
    double c0Pf = 0;
    double rmOhm = 0;
};

struct ReferenceElement {
    std::string element;  // as in the CSV: series_c, shunt_c, series_l, shunt_l, crystal
    double value = 0;     // pF or uH
    double lossOhm = 0;   // coils only
    ReferenceCrystal crystal{};
};

struct ReferenceLadder {
    double sourceOhm = 0;
    double loadOhm = 0;
    std::vector<ReferenceElement> path;
};

using Complex = std::complex<double>;

inline Complex CrystalImpedance(const ReferenceCrystal& crystal, double hz)
{
    const double omega = 2 * std::numbers::pi * hz;
    const double omegaS = 2 * std::numbers::pi * crystal.fsHz;
    const double cmFarad = 1 / (omegaS * omegaS * crystal.lmHenry);
    const Complex arm(crystal.rmOhm, omega * crystal.lmHenry - 1 / (omega * cmFarad));
    if (crystal.c0Pf == 0)
        return arm;
    const Complex holder = 1.0 / Complex(0, omega * crystal.c0Pf * 1e-12);
    return arm * holder / (arm + holder);
}

inline double ReferenceS21Db(const ReferenceLadder& ladder, double hz)
{
    const double omega = 2 * std::numbers::pi * hz;
    Complex a = 1, b = 0, c = 0, d = 1;
    const auto series = [&](Complex z) { b += a * z, d += c * z; };
    const auto shunt = [&](Complex y) { a += b * y, c += d * y; };
    for (const ReferenceElement& e : ladder.path) {
        const Complex capacitor = 1.0 / Complex(0, omega * e.value * 1e-12);
        const Complex coil = Complex(e.lossOhm, omega * e.value * 1e-6);
        if (e.element == "series_c")
            series(capacitor);
        else if (e.element == "shunt_c")
            shunt(1.0 / capacitor);
        else if (e.element == "series_l")
            series(coil);
        else if (e.element == "shunt_l")
            shunt(1.0 / coil);
        else
            series(CrystalImpedance(e.crystal, hz));
    }
    const double rs = ladder.sourceOhm;
    const double rl = ladder.loadOhm;
    const Complex s21 = 2 * std::sqrt(rs * rl) / (a * rl + b + c * rs * rl + d * rs);
    return 20 * std::log10(std::abs(s21));
}

inline std::string CsvNumber(double value)
{
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

inline std::string ReferenceCsv(const ReferenceLadder& ladder)
{
    std::string text = "element,name,c_pf,l_uh,r_ohm,fs_hz,lm_h,c0_pf,rm_ohm\n";
    text += "termination,RS,,," + CsvNumber(ladder.sourceOhm) + ",,,,\n";
    int index = 0;
    for (const ReferenceElement& e : ladder.path) {
        const std::string name = "E" + std::to_string(++index);
        if (e.element == "crystal") {
            const ReferenceCrystal& x = e.crystal;
            text += "crystal," + name + ",,,," + CsvNumber(x.fsHz) + "," + CsvNumber(x.lmHenry) + "," +
                    CsvNumber(x.c0Pf) + "," + CsvNumber(x.rmOhm) + "\n";
        } else if (e.element == "series_c" || e.element == "shunt_c") {
            text += e.element + "," + name + "," + CsvNumber(e.value) + ",,,,,,\n";
        } else {
            const std::string loss = e.lossOhm == 0 ? "" : CsvNumber(e.lossOhm);
            text += e.element + "," + name + ",," + CsvNumber(e.value) + "," + loss + ",,,,\n";
        }
    }
    return text + "termination,RL,,," + CsvNumber(ladder.loadOhm) + ",,,,\n";
}

}  // namespace rx57::test
