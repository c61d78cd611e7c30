#include "measured_sheet_page.h"

#include <QLabel>
#include <cmath>

#include "calc/circuit/ladder_csv.h"
#include "calc/alignment/sweep_referral.h"
#include "calc/circuit/port_response.h"
#include "calc/units.h"
#include "czech_text.h"
#include "measured_tab.h"
#include "measured_texts.h"

namespace rx57::app {

sheet::MeasuredPage MeasuredSheetPage(const circuit::Circuit& design, const vna::TwoPortSweep& sweep,
                                      const alignment::Comparison& comparison,
                                      const alignment::DiagnosisResult* diagnosis, const QString& sweepText,
                                      const QString& designText)
{
    sheet::MeasuredPage page;
    page.sweep = sweepText;
    page.design = designText;
    if (!sweep.points.empty()) {
        const double referenceHz =
            comparison.designed.centreHz.value_or((sweep.points.front().hz + sweep.points.back().hz) / 2);
        for (const vna::SweepPoint& point : sweep.points) {
            const double offsetHz = point.hz - referenceHz;
            page.designedS21.emplace_back(KhzOfHz(offsetHz),
                                          circuit::PortResponseAt(design, referenceHz, offsetHz).s21Db);
            // A reading of exactly zero has no level in dB to draw.
            if (std::abs(point.s21) > 0)
                page.measuredS21.emplace_back(KhzOfHz(offsetHz), 20 * std::log10(std::abs(point.s21)));
        }
    }
    const auto designed = MeasuredFigureTexts(comparison.designed);
    const auto measured = MeasuredFigureTexts(comparison.measured);
    for (std::size_t row = 0; row < kMeasuredFigureRows; ++row)
        page.figures.push_back({row == kRowReturnLoss ? FromUtf8(alignment::ReturnLossCaption(comparison))
                                                      : MeasuredFigureName(MeasuredFigureRow(row)),
                                designed[row], measured[row]});
    if (const std::optional<std::string> reason = alignment::NotOfTheDesign(comparison))
        page.notices.push_back(FromUtf8(*reason));
    if (!diagnosis) {
        if (const std::optional<std::string> notice = alignment::ReferralNotice(comparison.referral))
            page.notices.push_back(FromUtf8(*notice));
        return page;
    }
    if (diagnosis->problem != alignment::DiagnosisProblem::None) {
        page.notices.push_back(FromUtf8(alignment::DiagnosisProblemText(diagnosis->problem)));
        return page;
    }
    for (const std::string& notice : alignment::DiagnosisNotices(*diagnosis))
        page.notices.push_back(FromUtf8(notice));
    std::vector<sheet::SheetFinding>& findings = page.findings.emplace();
    for (const alignment::Finding& finding : diagnosis->parts) {
        const int decimals = DecimalsOf(finding.quantity);
        findings.push_back({FromUtf8(finding.name), QuantityShown(finding.quantity),
                            Decimal(finding.designed, decimals), Decimal(finding.estimated, decimals),
                            ChangeShown(finding), finding.significant,
                            finding.significant ? FromUtf8(alignment::FindingText(finding)) : QString()});
    }
    return page;
}

// The tab's members, read here so that its own files keep to the screen.
std::optional<sheet::MeasuredPage> MeasuredTab::SheetPage() const
{
    if (!comparison_ || !design_ || !sweep_)
        return std::nullopt;
    return MeasuredSheetPage(*design_, referred_, *comparison_, diagnosis_ ? &*diagnosis_ : nullptr, lbSweep->text(),
                             lbDesign->text());
}

bool MeasuredTab::FollowsOfferedDesign() const
{
    if (openedDesign_ || !offered_ || !design_)
        return false;
    const std::optional<circuit::Circuit> offered = offered_();
    return offered && circuit::LadderCsv(*offered) == circuit::LadderCsv(*design_);
}

}  // namespace rx57::app
