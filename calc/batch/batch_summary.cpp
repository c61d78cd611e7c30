#include "batch_summary.h"

#include <cstdio>

#include "calc/circuit/unit_scale.h"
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
    return trimF ? Fixed(circuit::PfFromFarads(*trimF), 1) + " pF" : "bez trimru";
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
    return "Pro tyto krystaly: kondenzátory na zem " + shunts + "; zakončení vstupu " + Fixed(parts.front().value, 0) +
           " ohm, výstupu " + Fixed(parts.back().value, 0) + " ohm.";
}

std::string SetText(const BatchDesign& design, std::size_t set)
{
    const CrystalSet& s = design.sets.at(set);
    std::string ids;
    for (std::size_t i : s.members)
        ids += (ids.empty() ? "" : ", ") + design.crystals[i].id;
    return ids + ": fs v rozpětí " + Fixed(s.fsSpreadHz, 0) + " Hz, Lm v rozpětí " + Fixed(s.lmSpreadH * 1000, 2) +
           " mH";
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
        row.largestPull = build.largestPullHz > 0 ? Fixed(build.largestPullHz, 1) + " Hz" : "bez trimrů";
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string FiguresText(const BuiltFigures& figures)
{
    return "-6 dB šířka " + Fixed(KhzOfHz(figures.bandwidth6Hz), 3) + " kHz, zvlnění " + Fixed(figures.rippleDb, 2) +
           " dB, útlum " + Fixed(figures.lossDb, 2) + " dB";
}

std::string BuildText(const BatchDesign& design, std::size_t set)
{
    const SetBuild& build = design.builds.at(set);
    const std::string trims = build.largestPullHz > 0
                                  ? "trimry ladí oka nejvýše o " + Fixed(build.largestPullHz, 1) + " Hz"
                                  : "bez trimrů";
    if (!build.figures)
        return "nemá propustné pásmo s oběma okraji -6 dB; " + trims;
    return FiguresText(*build.figures) + "; " + trims;
}

std::string IdealText(const BatchDesign& design)
{
    return "Tentýž návrh ze stejných krystalů (jejich průměru): " + FiguresText(design.idealFigures) + ".";
}

std::string ReachText(const BatchDesign& design)
{
    const std::optional<OutOfReach>& out = design.builds.front().outOfReach;
    if (!out)
        return {};
    return "Krystal " + out->id + " (X" + std::to_string(out->mesh + 1) +
           ") leží příliš nízko: ani nejmenší trimr " + Fixed(circuit::PfFromFarads(kSmallestTrimF), 0) +
           " pF jeho oko nedoladí, zůstane " + Fixed(out->shortHz, 1) +
           " Hz pod laděním ostatních. Žádná z nejbližších sad dávky to nespraví; uvedena je ta, která se návrhu "
           "přiblíží nejvíc.";
}

std::vector<std::string> BatchSummary(const BatchDesign& design)
{
    std::vector<std::string> lines;
    lines.push_back("Vybrané krystaly (" + std::to_string(design.built.meshes.size()) + " z " +
                    std::to_string(design.crystals.size()) + "): " + SetText(design, 0));
    lines.push_back("Postavený filtr: " + BuildText(design, 0) + ".");
    lines.push_back(IdealText(design));
    if (const std::string reach = ReachText(design); !reach.empty())
        lines.push_back(reach);
    lines.push_back("");
    lines.push_back("Pozice  Krystal     fs [kHz]     Lm [H]      Trimr");
    for (const PlacementRow& row : PlacementRows(design)) {
        char line[256];
        std::snprintf(line, sizeof line, "%-7s %-11s %-12s %-11s %s", row.position.c_str(), row.id.c_str(),
                      row.fsKhz.c_str(), row.lmH.c_str(), row.trim.c_str());
        lines.push_back(line);
    }
    lines.push_back("");
    lines.push_back(PartsText(design));
    lines.push_back("Oka naladěna o " + Fixed(design.built.shiftHz, 1) +
                    " Hz výše než v návrhu se stejnými krystaly; trimry jsou v sérii s krystalem svého oka.");
    if (design.sets.size() > 1) {
        lines.push_back("");
        lines.push_back("Další možnosti, každá postavená ze svých krystalů:");
        for (std::size_t k = 1; k < design.sets.size(); ++k) {
            lines.push_back("  " + SetText(design, k));
            lines.push_back("    " + BuildText(design, k));
        }
    }
    return lines;
}

}  // namespace rx57::batch
