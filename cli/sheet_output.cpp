#include "sheet_output.h"

#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "settings/language.h"
#include "sheet/sheet_of_study.h"
#include "table_study.h"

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

ModeOutput WriteSheet(const study::SheetContent& content, const ResponseOptions& options)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietAboutEnvironment);
    int argc = 1;
    char name[] = "rx57-report";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    // The sheet's own words in the language the report speaks.
    settings::InstallProgramTexts(application);

    ModeOutput output;
    const QString path = QFile::decodeName(QByteArray::fromStdString(options.sheetPath));
    if (const std::optional<QString> failure =
            sheet::SaveDesignSheetPdf(path, sheet::SheetOfStudy(content, QDate::currentDate()))) {
        output.problem = failure->toStdString();
        output.failure = ModeFailure::NotWritten;
    }
    return output;
}

}  // namespace

ModeOutput RenderSheet(const study::DesignStudy& study, const ResponseOptions& options)
{
    if (!study.HasDesign())
        return StudyProblem(study);
    return WriteSheet(study.sheet, options);
}

ModeOutput RenderSheet(const RunOutcome& outcome, const ResponseOptions& options)
{
    return RenderSheet(TableStudy(outcome, options), options);
}

}  // namespace rx57::cli
