#include "sheet_output.h"

#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "app/workbench/design_sheet_content.h"
#include "app/workbench/sheet_sources.h"
#include "calc/circuit/chosen_values.h"
#include "run_circuit.h"

namespace rx57::cli {

namespace {

// Fonts and the PDF writer need a QGuiApplication, and that needs a
// platform: a script on a server has no display, and a PDF needs none.
// A platform the user chose is left as it is.
// Qt's remarks on the environment (no XDG_RUNTIME_DIR and the like) are
// not the script's business: success prints nothing, and a failure comes
// back from the save as its own message.
void QuietAboutEnvironment(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

ModeOutput WriteSheet(const app::SheetSource& source, const ResponseOptions& options)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietAboutEnvironment);
    int argc = 1;
    char name[] = "rx57-report";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    ModeOutput output;
    const QString path = QFile::decodeName(QByteArray::fromStdString(options.sheetPath));
    if (const std::optional<QString> failure =
            app::SaveDesignSheetPdf(path, app::MakeDesignSheet(source, QDate::currentDate()))) {
        output.problem = failure->toStdString();
        output.failure = ModeFailure::NotWritten;
    }
    return output;
}

// MakeDesignSheet fits the sections' parts as it fits the filter's.
circuit::Matching SheetMatching(const ResponseOptions& options)
{
    return {*options.matchOhm, kMatchingInductorQ, circuit::MatchingForm::LowPass, options.inputs.values};
}

}  // namespace

ModeOutput RenderSheet(const RunOutcome& outcome, const ResponseOptions& options)
{
    const RunCircuit run = CircuitOfRun(outcome, options);
    if (!run.circuit || !outcome.design)
        return run.problem;
    std::optional<app::SheetSource> source = app::TableDesignSheetSource(
        *outcome.design, outcome.values, options.inputs, SpanHz(options, outcome.values.B * 1000));
    if (!source)
        return run.problem;
    source->centreHz = TableDesignCentreHz(*run.circuit, outcome.values);
    if (options.matchOhm)
        app::MatchTableDesignSheet(*source, SheetMatching(options), source->centreHz, outcome.values.B * 1000);
    return WriteSheet(*source, options);
}

ModeOutput RenderSynthesisSheet(const synthesis::SynthesisInputs& inputs, const synthesis::SynthesizedFilter& filter,
                                const ResponseOptions& options, std::optional<std::pair<double, double>> spanHz)
{
    app::SheetSource source = app::SynthesisSheetSource(inputs, filter, options.inputs.values,
                                                        spanHz.value_or(app::SynthesisPlotSpanHz(filter, inputs)));
    source.centreHz = filter.achieved.centreHz;
    if (options.matchOhm)
        app::MatchSynthesisSheet(source, SheetMatching(options), source.centreHz);
    return WriteSheet(source, options);
}

}  // namespace rx57::cli
