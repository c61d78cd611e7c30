#include "tolerance_sources.h"

#include "batch_tab.h"
#include "design_inputs.h"
#include "design_tab.h"
#include "response_tab.h"

namespace rx57::app {

ToleranceSources::ToleranceSources(const ResponseTab& response, const DesignTab& design, const BatchTab& batch)
    : response_(response), design_(design), batch_(batch)
{
}

std::optional<AnalysedDesign> ToleranceSources::Design(ToleranceSource source) const
{
    switch (source) {
    case ToleranceSource::Response: {
        std::optional<circuit::Circuit> circuit = response_.SimulatedCircuit();
        if (!circuit || !response_.FsHz() || !response_.BandwidthHz())
            return std::nullopt;
        return AnalysedDesign{std::move(*circuit), *response_.FsHz(), *response_.BandwidthHz()};
    }
    case ToleranceSource::Design: {
        const std::optional<circuit::Circuit>& circuit = design_.SimulatedCircuit();
        const std::optional<synthesis::SynthesizedFilter>& filter = design_.Outcome().filter;
        if (!circuit || !filter)
            return std::nullopt;
        const synthesis::SynthesisInputs in = design_.inputs->Inputs();
        return AnalysedDesign{*circuit, in.fsHz,
                              tolerance::WantedBandwidth6Hz(*circuit, in.fsHz, in.bandwidthHz, in.edgeDb)};
    }
    case ToleranceSource::Batch: {
        const std::optional<batch::BatchDesign>& built = batch_.Outcome().design;
        if (!built)
            return std::nullopt;
        const batch::BatchRequest request = batch_.Request();
        const double referenceHz = built->average.fsHz;
        const int edgeDb = request.synthesis ? request.synthesis->edgeDb : 6;
        return AnalysedDesign{built->built.circuit, referenceHz,
                              tolerance::WantedBandwidth6Hz(built->ideal, referenceHz, request.bandwidthHz, edgeDb)};
    }
    }
    return std::nullopt;
}

bool ToleranceSources::Pending(ToleranceSource source) const
{
    switch (source) {
    case ToleranceSource::Response:
        return false;
    case ToleranceSource::Design:
        return design_.SynthesisPending();
    case ToleranceSource::Batch:
        return batch_.DesignPending();
    }
    return false;
}

QString ToleranceSources::NoDesignText(ToleranceSource source)
{
    switch (source) {
    case ToleranceSource::Response:
        return QStringLiteral("Není co analyzovat: zatím nebyl vypočten žádný filtr, nebo jej nelze simulovat. "
                              "Zadejte hodnoty krystalu v hlavním okně a stiskněte „Výpočet filtru“.");
    case ToleranceSource::Design:
        return QStringLiteral("Není co analyzovat: na kartě „Návrh“ není navržen žádný filtr. "
                              "Upravte tam zadání.");
    case ToleranceSource::Batch:
        return QStringLiteral("Není co analyzovat: z dávky na kartě „Krystaly“ zatím není sestaven žádný filtr. "
                              "Vložte tam naměřené krystaly.");
    }
    return {};
}

}  // namespace rx57::app
