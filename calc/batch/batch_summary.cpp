#include "batch_summary.h"

#include <cstdio>

#include "calc/circuit/unit_scale.h"
#include "calc/texts.h"
#include "calc/units.h"

namespace rx57::batch {

namespace {

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

std::string TrimText(const std::optional<double>& trimF)
{
    return trimF ? Fixed(circuit::PfFromFarads(*trimF), 1) + " pF" : Tr("BatchSummary", "bez trimru");
}

std::vector<PlacementRow> PlacementRows(const BatchDesign& design)
{
    std::vector<PlacementRow> rows;
    for (std::size_t m = 0; m < design.built.meshes.size(); ++m) {
        const PlacedMesh& mesh = design.built.meshes[m];
        const BatchCrystal& crystal = design.crystals[mesh.chosen];
        const std::string trim = TrimText(mesh.trimF);
        rows.push_back({"X" + std::to_string(m + 1), crystal.id, Fixed(KhzOfHz(crystal.parameters.fsHz), 3),
                        Fixed(crystal.parameters.lmH, 6),
                        mesh.trimF ? "CT" + std::to_string(m + 1) + " = " + trim : trim});
    }
    return rows;
}

std::string PartsText(const BatchDesign& design)
{
    // The couplings and terminations are each crystal's own, not the
    // design's of identical crystals: the builder needs them as built, by
    // the crystals they stand between (a symmetric design's names repeat).
    std::string shunts;
    std::size_t crystalsPassed = 0;
    const std::vector<circuit::Element>& parts = design.built.circuit.elements;
    const std::size_t meshes = design.built.meshes.size();
    for (const circuit::Element& part : parts) {
        if (part.kind == circuit::ElementKind::Crystal)
            ++crystalsPassed;
        else if (part.kind == circuit::ElementKind::ShuntC && crystalsPassed > 0 && crystalsPassed < meshes)
            shunts += (shunts.empty() ? "" : ", ") + std::string("X") + std::to_string(crystalsPassed) + "–X" +
                      std::to_string(crystalsPassed + 1) + " " + Fixed(circuit::PfFromFarads(part.value), 1) + " pF";
    }
    return Fill(Tr("BatchSummary",
                   "Pro tyto krystaly: kondenzátory na zem %1; zakončení vstupu %2 ohm, výstupu %3 ohm."),
                {shunts, Fixed(parts.front().value, 0), Fixed(parts.back().value, 0)});
}

std::string SetText(const BatchDesign& design, std::size_t set)
{
    const CrystalSet& s = design.sets.at(set);
    std::string ids;
    for (std::size_t i : s.members)
        ids += (ids.empty() ? "" : ", ") + design.crystals[i].id;
    return Fill(Tr("BatchSummary", "%1: fs v rozpětí %2 Hz, Lm v rozpětí %3 mH"),
                {ids, Fixed(s.fsSpreadHz, 0), Fixed(s.lmSpreadH * 1000, 2)});
}

std::vector<SetRow> SetRows(const BatchDesign& design)
{
    std::vector<SetRow> rows;
    for (std::size_t k = 0; k < design.sets.size(); ++k) {
        const CrystalSet& set = design.sets[k];
        const SetBuild& build = design.builds.at(k);
        SetRow row;
        for (std::size_t i : set.members)
            row.ids += (row.ids.empty() ? "" : ", ") + design.crystals[i].id;
        row.fsSpread = Fixed(set.fsSpreadHz, 0) + " Hz";
        row.lmSpread = Fixed(set.lmSpreadH * 1000, 2) + " mH";
        row.bandwidth6 = build.figures ? Fixed(KhzOfHz(build.figures->bandwidth6Hz), 3) + " kHz" : "—";
        row.ripple = build.figures ? Fixed(build.figures->rippleDb, 2) + " dB" : "—";
        row.loss = build.figures ? Fixed(build.figures->lossDb, 2) + " dB" : "—";
        row.largestPull = build.largestPullHz > 0 ? Fixed(build.largestPullHz, 1) + " Hz"
                                                   : Tr("BatchSummary", "bez trimrů");
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string FiguresText(const BuiltFigures& figures)
{
    return Fill(Tr("BatchSummary", "-6 dB šířka %1 kHz, zvlnění %2 dB, útlum %3 dB"),
                {Fixed(KhzOfHz(figures.bandwidth6Hz), 3), Fixed(figures.rippleDb, 2), Fixed(figures.lossDb, 2)});
}

std::string BuildText(const BatchDesign& design, std::size_t set)
{
    const SetBuild& build = design.builds.at(set);
    const std::string trims = build.largestPullHz > 0
                                  ? Fill(Tr("BatchSummary", "trimry ladí oka nejvýše o %1 Hz"),
                                         {Fixed(build.largestPullHz, 1)})
                                  : Tr("BatchSummary", "bez trimrů");
    if (!build.figures)
        return Fill(Tr("BatchSummary", "nemá propustné pásmo s oběma okraji -6 dB; %1"), {trims});
    return FiguresText(*build.figures) + "; " + trims;
}

std::string IdealText(const BatchDesign& design)
{
    return Fill(Tr("BatchSummary", "Tentýž návrh ze stejných krystalů (jejich průměru): %1."),
                {FiguresText(design.idealFigures)});
}

std::string ReachText(const BatchDesign& design)
{
    const std::optional<OutOfReach>& out = design.builds.front().outOfReach;
    if (!out)
        return {};
    return Fill(Tr("BatchSummary", "Krystal %1 (X%2) leží příliš nízko: ani nejmenší trimr %3 pF jeho oko nedoladí, "
                                   "zůstane %4 Hz pod laděním ostatních. Žádná z nejbližších sad dávky to nespraví; "
                                   "uvedena je ta, která se návrhu přiblíží nejvíc."),
                {out->id, std::to_string(out->mesh + 1), Fixed(circuit::PfFromFarads(kSmallestTrimF), 0),
                 Fixed(out->shortHz, 1)});
}

std::vector<std::string> BatchSummary(const BatchDesign& design)
{
    std::vector<std::string> lines;
    lines.push_back(Fill(Tr("BatchSummary", "Vybrané krystaly (%1 z %2): %3"),
                         {std::to_string(design.built.meshes.size()), std::to_string(design.crystals.size()),
                          SetText(design, 0)}));
    lines.push_back(Fill(Tr("BatchSummary", "Postavený filtr: %1."), {BuildText(design, 0)}));
    lines.push_back(IdealText(design));
    if (const std::string reach = ReachText(design); !reach.empty())
        lines.push_back(reach);
    lines.push_back("");
    // The headings stand over the columns the rows are padded to below.
    lines.push_back(Tr("BatchSummary", "Pozice  Krystal     fs [kHz]     Lm [H]      Trimr"));
    for (const PlacementRow& row : PlacementRows(design)) {
        char line[256];
        std::snprintf(line, sizeof line, "%-7s %-11s %-12s %-11s %s", row.position.c_str(), row.id.c_str(),
                      row.fsKhz.c_str(), row.lmH.c_str(), row.trim.c_str());
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back(PartsText(design));
    lines.push_back(Fill(Tr("BatchSummary", "Oka naladěna o %1 Hz výše než v návrhu se stejnými krystaly; trimry jsou "
                                            "v sérii s krystalem svého oka."),
                         {Fixed(design.built.shiftHz, 1)}));
    if (design.sets.size() > 1) {
        lines.push_back("");
        lines.push_back(Tr("BatchSummary", "Další možnosti, každá postavená ze svých krystalů:"));
        for (std::size_t k = 1; k < design.sets.size(); ++k) {
            lines.push_back("  " + SetText(design, k));
            lines.push_back("    " + BuildText(design, k));
        }
    }
    return lines;
}

}  // namespace rx57::batch
