// rx57: the filter calculator's window.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <string_view>
#include <vector>

#include "after_first_paint.h"
#include "czech_qt_texts.h"
#include "first_paint_probe.h"
#include "frm_filtr.h"
#include "message_boxes.h"
#include "quit_on_signal.h"
#include "start_arguments.h"
#include "workbench_loader.h"
#include "calc/texts.h"
#include "settings/language.h"
#include "settings/workbench_settings.h"

namespace {

enum ExitStatus { kDone = 0, kWriteFailed = 1, kWrongUsage = 2 };

std::vector<std::string_view> Arguments(int argc, char** argv)
{
    return {argv + (argc > 0 ? 1 : argc), argv + argc};
}

// The answer to --help or --version, checked: a full disk or a closed pipe
// is not success.
int Answer(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs(rx57::Tr("Start", "rx57: výstup nelze zapsat\n").c_str(), stderr);
        return kWriteFailed;
    }
    return kDone;
}

// --lang, else the workbench's stored choice, else the desktop's language.
rx57::settings::Language StartLanguage(const rx57::app::StartArguments& asked)
{
    using namespace rx57::settings;
    if (asked.language)
        return *asked.language;
    return StoredLanguage(WorkbenchSettings(DefaultWorkbenchPath())).value_or(DesktopLanguage());
}

}  // namespace

int main(int argc, char** argv)
{
    using rx57::app::StartRequest;
    // Before QApplication: help and the version need no display.
    const rx57::app::StartArguments asked = rx57::app::ReadStartArguments(Arguments(argc, argv));
    const rx57::settings::Language language = StartLanguage(asked);
    rx57::settings::SpeakLanguage(language);
    if (asked.request == StartRequest::Help)
        return Answer(rx57::app::StartUsageText());
    if (asked.request == StartRequest::Version)
        return Answer("rx57 " RX57_VERSION "\n");

    QApplication application(argc, argv);
    // QApplication has taken its own options out of argv; what is left is
    // no one's.
    const rx57::app::StartArguments left = rx57::app::ReadStartArguments(Arguments(argc, argv));
    if (left.request == StartRequest::UnknownArgument || left.request == StartRequest::UnknownLanguage) {
        const std::string text = left.request == StartRequest::UnknownLanguage
            ? rx57::app::UnknownLanguageText(left.unknown)
            : rx57::app::UnknownArgumentText(left.unknown);
        std::fwrite(text.data(), 1, text.size(), stderr);
        return kWrongUsage;
    }

    QApplication::setApplicationName(QStringLiteral("RX57"));
    // Ties the window to its desktop entry, and so to the menu's icon.
    QApplication::setDesktopFileName(QStringLiteral(RX57_APP_ID));
    rx57::app::QuitOnTerminationSignals(application);
    rx57::settings::InstallProgramTexts(application);

    rx57::app::ModalMessageBoxes boxes;
    rx57::app::TfrmFiltr frmFiltr(boxes, rx57::app::ModuleWorkbenchFactory());
    // Decoding the three icon sizes costs about a tenth of the start-up's
    // instructions, and no text of Qt's own is on the first sight of the
    // window: both wait for it.
    rx57::app::AfterFirstPaint::Run(frmFiltr, [&application] {
        if (rx57::settings::SpokenLanguage() == rx57::settings::Language::Czech)
            rx57::app::InstallCzechQtTexts(application);
        QIcon icon;
        for (const char* size : {"48", "128", "256"})
            icon.addFile(QStringLiteral(":/icon/") + QLatin1StringView(size) + QStringLiteral(".png"));
        QApplication::setWindowIcon(icon);
    });
    rx57::app::FirstPaintProbe::InstallIfAsked(frmFiltr);
    frmFiltr.show();
    return QApplication::exec();
}
