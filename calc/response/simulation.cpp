#include "design_ladder.h"
#include "filter_response.h"
#include "ladder_network.h"

namespace rx57::response {

struct Simulation::Impl {
    detail::DesignLadder built;
};

Simulation::Simulation() : impl_(std::make_unique<Impl>()) {}
Simulation::~Simulation() = default;
Simulation::Simulation(Simulation&&) noexcept = default;
Simulation& Simulation::operator=(Simulation&&) noexcept = default;

std::optional<Simulation> Simulation::Build(const DesignValues& design, const WorkingValues& working,
                                            const ResponseInputs& inputs)
{
    std::optional<detail::DesignLadder> built = detail::BuildDesignLadder(design, working, inputs);
    if (!built)
        return std::nullopt;
    Simulation simulation;
    simulation.impl_->built = std::move(*built);
    return simulation;
}

double Simulation::S21Db(double offsetHz) const { return detail::S21Db(impl_->built.ladder, offsetHz); }

const std::vector<UsedCapacitor>& Simulation::Capacitors() const { return impl_->built.capacitors; }

double Simulation::TerminationOhms() const { return impl_->built.terminationOhms; }

double Simulation::BandwidthHz() const { return impl_->built.bandwidthHz; }

}  // namespace rx57::response
