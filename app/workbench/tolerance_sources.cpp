/*
 * Answers, for the tab named by a ToleranceSource, three questions: which design it has to
 * analyse, whether one is still on its way, and what to tell the user when there is none. Designs
 * are read from the study the tab holds at the moment of the call, so a caller has to ask again
 * after the tab changes.
 */
#include "tolerance_sources.h"

#include <QCoreApplication>
#include "batch_tab.h"
#include "design_tab.h"
#include "response_tab.h"

namespace rx57::app {

namespace {

// What the tab simulates and shows, as it holds it.
std::optional<AnalysedDesign> Analysed(const study::DesignStudy& shown)
{
    // A design with an empty sweep has no curve behind it and counts as no design.
    if (!shown.HasDesign() || shown.sweep.empty())
        return std::nullopt;
    // Filled by position: the reference frequency and the bandwidth are both doubles, so swapping
    // them would still compile.
    return AnalysedDesign{shown.simulated, shown.fsHz, shown.targetBandwidth6Hz};
}

}  // namespace

ToleranceSources::ToleranceSources(const ResponseTab& response, const DesignTab& design, const BatchTab& batch)
    : response_(response), design_(design), batch_(batch)
{
}

std::optional<AnalysedDesign> ToleranceSources::Design(ToleranceSource source) const
{
    switch (source) {
    case ToleranceSource::Response:
        return Analysed(response_.Study());
    case ToleranceSource::Design:
        return Analysed(design_.Study());
    case ToleranceSource::Batch:
        return Analysed(batch_.Study());
    }
    // Reached only by a value that is none of the cases above.
    return std::nullopt;
}

bool ToleranceSources::Pending(ToleranceSource source) const
{
    switch (source) {
    // This tab never reports a design as still to come, so for it an empty Design() is the final
    // answer.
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
        return QCoreApplication::translate("ToleranceSources",
                                           "Není co analyzovat: zatím nebyl vypočten žádný filtr, nebo jej nelze "
                                           "simulovat. Zadejte hodnoty krystalu v hlavním okně a stiskněte „Výpočet "
                                           "filtru“.");
    case ToleranceSource::Design:
        return QCoreApplication::translate("ToleranceSources", "Není co analyzovat: na kartě „Návrh“ není navržen "
                                                               "žádný filtr. Upravte tam zadání.");
    case ToleranceSource::Batch:
        return QCoreApplication::translate("ToleranceSources", "Není co analyzovat: z dávky na kartě „Krystaly“ "
                                                               "zatím není sestaven žádný filtr. Vložte tam naměřené "
                                                               "krystaly.");
    }
    return {};
}

}  // namespace rx57::app
