#include "ladder_model.h"

#include <cmath>

#include "calc/units.h"

namespace rx57::alignment {

namespace ladder_model {
namespace {

double CrystalQ(const circuit::CrystalParameters& x)
{
    return x.rmOhm > 0 ? kTwoPi * x.fsHz * x.lmH / x.rmOhm : kLosslessDesignQ;
}

}  // namespace
}  // namespace ladder_model

LadderModel::LadderModel(const circuit::Circuit& design, double bandwidthHz)
    : design_(design), bandwidthHz_(bandwidthHz), designedQ_(0), crystalQ_(design.elements.size(), 0.0)
{
    // A capacitor can be half or twice its value and a mesh off by more
    // than the sweep shows: wide enough for any built filter, narrow
    // enough that no value reaches zero or leaves the sweep.
    const double halfOrTwice = std::log(2.0);
    std::size_t crystals = 0;
    for (std::size_t i = 1; i + 1 < design.elements.size(); ++i) {
        const circuit::Element& e = design.elements[i];
        if (e.kind == circuit::ElementKind::ShuntC) {
            parameters_.push_back({FreeKind::ShuntCapacitor, i, -halfOrTwice, halfOrTwice});
        } else if (e.kind == circuit::ElementKind::Crystal) {
            // A series capacitor in the mesh is not free: with the crystal's
            // fs it is one tuning, and the sweep cannot tell which moved.
            parameters_.push_back({FreeKind::MeshTuning, i, -20, 20});
            crystalQ_[i] = ladder_model::CrystalQ(e.crystal);
            designedQ_ += crystalQ_[i];
            ++crystals;
        }
    }
    if (crystals > 0) {
        designedQ_ /= static_cast<double>(crystals);
        parameters_.push_back({FreeKind::CommonQ, 0, std::log(0.05), std::log(20.0)});
    }
}

circuit::Circuit LadderModel::At(const std::vector<double>& x) const
{
    circuit::Circuit c = design_;
    const double qRatio = parameters_.empty() || parameters_.back().kind != FreeKind::CommonQ
                              ? 1.0
                              : std::exp(x.back());
    for (std::size_t p = 0; p < parameters_.size(); ++p) {
        const FreeParameter& f = parameters_[p];
        circuit::Element& e = c.elements[f.element];
        if (f.kind == FreeKind::ShuntCapacitor) {
            e.value = design_.elements[f.element].value * std::exp(x[p]);
        } else if (f.kind == FreeKind::MeshTuning) {
            e.crystal.fsHz += x[p] * bandwidthHz_ / 10;
            e.crystal.rmOhm = kTwoPi * e.crystal.fsHz * e.crystal.lmH / (crystalQ_[f.element] * qRatio);
        }
    }
    return c;
}

double LadderModel::Value(std::size_t i, const std::vector<double>& x) const
{
    const FreeParameter& f = parameters_[i];
    switch (f.kind) {
    case FreeKind::ShuntCapacitor:
        return design_.elements[f.element].value * std::exp(x[i]);
    case FreeKind::MeshTuning:
        return design_.elements[f.element].crystal.fsHz + x[i] * bandwidthHz_ / 10;
    case FreeKind::CommonQ:
        return designedQ_ * std::exp(x[i]);
    }
    return 0;
}

double LadderModel::Slope(std::size_t i, const std::vector<double>& x) const
{
    return parameters_[i].kind == FreeKind::MeshTuning ? bandwidthHz_ / 10 : Value(i, x);
}

}  // namespace rx57::alignment
