#include "crystal_import.h"

#include "calc/circuit/shortest_number.h"
#include "calc/circuit/unit_scale.h"
#include "touchstone.h"

namespace rx57::vna {

std::string CrystalIdFromFileName(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    // ".s2p" goes, a dot inside the name stays; a name that is only an
    // extension (".s2p") keeps it, or the crystal would have no id.
    if (const std::size_t dot = name.find_last_of('.'); dot != std::string_view::npos && dot > 0)
        name = name.substr(0, dot);
    return std::string(name);
}

CrystalImport ImportCrystalSweep(std::string_view fileName, std::string_view bytes, double fixtureOhm)
{
    CrystalImport imported;
    TouchstoneResult read = ReadTouchstone(bytes, PortsFromFileName(fileName));
    if (read.error) {
        imported.problem = TouchstoneErrorText(*read.error);
        return imported;
    }
    CrystalFitResult fitted = FitCrystal(*read.sweep, fixtureOhm);
    if (fitted.error) {
        imported.problem = CrystalFitErrorText(*fitted.error);
        return imported;
    }
    imported.measurement = CrystalMeasurement{CrystalIdFromFileName(fileName), std::move(*read.sweep),
                                              std::move(*fitted.fit)};
    return imported;
}

namespace {

void AppendCrystalCell(std::string& row, double value)
{
    row += ',';
    circuit::AppendShortest(row, value);
}

void AppendScaledCell(std::string& row, std::optional<double> value, int powerOfTen)
{
    row += ',';
    if (value)
        row += circuit::ShiftedShortestText(*value, powerOfTen);
}

}  // namespace

std::string CrystalFitCsv(const std::vector<CrystalMeasurement>& measured)
{
    std::string csv = "id,fs_hz,fp_hz,lm_h,cm_ff,rm_ohm,c0_pf,q,rms_db\n";
    for (const CrystalMeasurement& m : measured) {
        const CrystalFit& fit = m.fit;
        // An id with a comma or a quote keeps its field, as the batch file's
        // reader unquotes it.
        if (m.id.find_first_of(",\"\r\n") != std::string::npos) {
            csv += '"';
            for (char c : m.id)
                csv += c == '"' ? std::string("\"\"") : std::string(1, c);
            csv += '"';
        } else {
            csv += m.id;
        }
        AppendCrystalCell(csv, fit.fsHz);
        AppendScaledCell(csv, fit.fpHz, 0);
        AppendCrystalCell(csv, fit.lmH);
        AppendScaledCell(csv, fit.cmF, 15);
        AppendCrystalCell(csv, fit.rmOhm);
        AppendScaledCell(csv, fit.c0F, 12);
        AppendCrystalCell(csv, fit.q);
        AppendCrystalCell(csv, fit.rmsDb);
        csv += '\n';
    }
    return csv;
}

batch::MeasuredCrystal AsBatchCrystal(const CrystalMeasurement& measured)
{
    batch::MeasuredCrystal crystal;
    crystal.id = measured.id;
    crystal.fsKhz = circuit::ShiftedDecimal(measured.fit.fsHz, -3);
    crystal.lmH = measured.fit.lmH;
    if (measured.fit.c0F)
        crystal.c0Pf = circuit::PfFromFarads(*measured.fit.c0F);
    crystal.rmOhm = measured.fit.rmOhm;
    crystal.q = measured.fit.q;
    return crystal;
}

}  // namespace rx57::vna
