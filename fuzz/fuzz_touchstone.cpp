// A Touchstone file of any bytes, read as a file of each kind of name: the
// reader never crashes, refuses a file only with a line inside it and words
// to say why, and what it accepts is a sweep the crystal fit can take; the
// fit of a two-port's sweep ends in a crystal of positive finite values or
// in a reason, never in a crash or a NaN.
#include "calc/vna/crystal_fit.h"
#include "calc/vna/touchstone.h"
#include "fuzz/fuzz_failure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace rx57::vna;
using rx57::fuzz::Fail;

bool IsFinite(std::complex<double> value) { return std::isfinite(value.real()) && std::isfinite(value.imag()); }

bool SamePoints(const TwoPortSweep& a, const TwoPortSweep& b)
{
    return a.referenceOhm == b.referenceOhm && a.onePort == b.onePort &&
           std::ranges::equal(a.points, b.points, [](const SweepPoint& p, const SweepPoint& q) {
               return p.hz == q.hz && p.s11 == q.s11 && p.s21 == q.s21 && p.s12 == q.s12 && p.s22 == q.s22;
           });
}

void CheckRefusal(const TouchstoneError& error, std::string_view bytes)
{
    // LF, CRLF and CR end a line.
    std::size_t lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    if (error.line > lines || error.lastLine > lines)
        Fail("the error names a line past the end", bytes);
    if (error.lastLine != 0 && error.lastLine <= error.line)
        Fail("a point runs on to a line before the one it began on", bytes);
    const std::string text = TouchstoneErrorText(error);
    if (text.empty())
        Fail("an error without words", bytes);
    if (std::ranges::any_of(text, [](char c) { return c >= 0 && c < 0x20; }))
        Fail("the file's control characters reached the message", bytes);
}

void CheckSweep(const TwoPortSweep& sweep, std::string_view bytes)
{
    if (sweep.points.size() < kFewestSweepPoints)
        Fail("fewer points accepted than a crystal fit needs", bytes);
    if (!std::isfinite(sweep.referenceOhm) || !(sweep.referenceOhm > 0))
        Fail("a reference resistance that is not a positive number", bytes);
    double below = 0;
    for (const SweepPoint& p : sweep.points) {
        if (!std::isfinite(p.hz) || !(p.hz > below))
            Fail("frequencies not positive, finite and rising", bytes);
        below = p.hz;
        if (!IsFinite(p.s11) || !IsFinite(p.s21) || !IsFinite(p.s12) || !IsFinite(p.s22))
            Fail("a value that is not finite", bytes);
        if (sweep.onePort && (p.s21 != 0.0 || p.s12 != 0.0 || p.s22 != 0.0))
            Fail("a one-port with transmission or a second port", bytes);
    }
}

bool PositiveFinite(double value) { return std::isfinite(value) && value > 0; }

void CheckFit(const TwoPortSweep& sweep, std::string_view bytes)
{
    const CrystalFitResult result = FitCrystal(sweep, 50);
    if (result.error.has_value() == result.fit.has_value())
        Fail("not exactly one of a fit and an error", bytes);
    if (result.error) {
        if (CrystalFitErrorText(*result.error).empty())
            Fail("a fit's error without words", bytes);
        return;
    }
    const CrystalFit& fit = *result.fit;
    if (!PositiveFinite(fit.fsHz) || !PositiveFinite(fit.lmH) || !PositiveFinite(fit.cmF) ||
        !PositiveFinite(fit.rmOhm) || !PositiveFinite(fit.q) || !std::isfinite(fit.rmsDb) || fit.rmsDb < 0)
        Fail("a fitted crystal with a value that is not a positive number", bytes);
    if ((fit.c0F && !PositiveFinite(*fit.c0F)) || (fit.fpHz && !(*fit.fpHz > fit.fsHz)))
        Fail("a fitted C0 or fp that is not a number above its bound", bytes);
    if (!IsFinite(FittedS21(fit, sweep.points.front().hz)))
        Fail("the fitted curve is not finite", bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Without a port count from the name only a version-2 file is read, and
    // then the name must not matter.
    const TouchstoneResult unnamed = ReadTouchstone(bytes, PortsFromName::Unknown);
    for (const PortsFromName ports : {PortsFromName::Unknown, PortsFromName::One, PortsFromName::Two,
                                      PortsFromName::More}) {
        const TouchstoneResult result =
            ports == PortsFromName::Unknown ? unnamed : ReadTouchstone(bytes, ports);
        if (result.error.has_value() == result.sweep.has_value())
            Fail("not exactly one of a sweep and an error", bytes);
        if (result.error)
            CheckRefusal(*result.error, bytes);
        else
            CheckSweep(*result.sweep, bytes);
        if (ports == PortsFromName::Two && result.sweep && !result.sweep->onePort)
            CheckFit(*result.sweep, bytes);
        if (unnamed.sweep && (!result.sweep || !SamePoints(*result.sweep, *unnamed.sweep)))
            Fail("a version-2 file read differently under another name", bytes);
    }
    return 0;
}
