// rx57-report: the filter report on the command line, over the same
// calculation library as the window.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/texts.h"
#include "bandwidth_warning.h"
#include "batch_output.h"
#include "command_line.h"
#include "crystal_output.h"
#include "language_option.h"
#include "measured_output.h"
#include "ladder_output.h"
#include "response_output.h"
#include "sheet_output.h"
#include "spice_output.h"
#include "synthesis_output.h"
#include "tolerance_output.h"

namespace {

enum ExitStatus {
    kReported = 0,
    kInputRejected = 1,
    kWrongUsage = 2,
    kArithmeticError = 3,
    kCannotSimulate = 3,  // like an arithmetic error, the run gave no usable filter (or none exists)
    kWriteFailed = 4,
    kFileNotWritten = 1,  // --sheet's file: like rejected input, the user has a path to correct
};

void Write(std::FILE* stream, std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Message texts break lines with LF CR; a terminal wants LF alone.
std::string AsTerminalLines(std::string_view message)
{
    std::string text;
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message.substr(i).starts_with(rx57::kMessageLineBreak)) {
            text += '\n';
            ++i;
        } else {
            text += message[i];
        }
    }
    return text;
}

rx57::cli::ModeOutput RenderMode(const rx57::RunOutcome& outcome, const rx57::cli::CommandLine& line)
{
    using rx57::cli::Request;
    switch (line.request) {
    case Request::Ladder:
        return rx57::cli::RenderLadder(outcome, line.response);
    case Request::Synthesis:
        return rx57::cli::RenderSynthesis(outcome, line.response, line.synthesis, line.tolerance);
    case Request::Spice:
        return rx57::cli::RenderSpice(outcome, line.response);
    case Request::Sheet:
        return rx57::cli::RenderSheet(outcome, line.response);
    case Request::Tolerance:
        return rx57::cli::RenderRunTolerance(outcome, line.response, line.tolerance);
    case Request::Response:
    default:  // the report, the batch, --help and the usage never come here
        return rx57::cli::RenderResponse(outcome, line.response);
    }
}

int Emit(const rx57::cli::ModeOutput& output)
{
    using rx57::cli::ModeFailure;
    Write(stderr, output.notes);
    if (output.problem.empty()) {
        Write(stdout, output.text);
        return kReported;
    }
    Write(stderr, output.problem + '\n');
    switch (output.failure) {
    case ModeFailure::NotWritten:
        return kFileNotWritten;
    case ModeFailure::Rejected:
        return kInputRejected;
    case ModeFailure::CannotSimulate:
        break;
    }
    return kCannotSimulate;
}

// The other modes differ only for a complete run: errors and notices come
// out exactly as the report mode prints them. `bandwidthKhz` is B as the
// run stored it.
int Render(const rx57::RunOutcome& outcome, double bandwidthKhz, const rx57::cli::CommandLine& line)
{
    for (const rx57::Notice& notice : outcome.notices)
        Write(stderr, AsTerminalLines(notice.text) + '\n');
    if (!outcome.ReplacesReport())
        return kInputRejected;
    if (line.request != rx57::cli::Request::Report)
        Write(stderr, rx57::cli::BandwidthWarningLine(bandwidthKhz));
    if (line.request != rx57::cli::Request::Report && !outcome.error)
        return Emit(RenderMode(outcome, line));
    for (const std::string& reportLine : outcome.report) {
        Write(stdout, reportLine);
        Write(stdout, "\n");
    }
    if (outcome.error) {
        Write(stderr, rx57::WithFullStop(rx57::FpErrorText(*outcome.error)) + '\n');
        // The English line is what scripts have always matched; the cause follows it.
        if (!outcome.errorCauses.empty())
            Write(stderr, rx57::ArithmeticCauseText(outcome.errorCauses) + '\n');
        return kArithmeticError;
    }
    // A report is a report even of a filter that cannot be built: the
    // warning says why, and a script still gets status 0 and every line.
    if (!outcome.check.Passed())
        Write(stderr, AsTerminalLines(rx57::ImplausibleDesignNotice(outcome.check).text) + '\n');
    return kReported;
}

int Finish(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Write(stderr, "rx57-report: " + rx57::Tr("ReportMain", "výstup nelze zapsat") + '\n');
        return kWriteFailed;
    }
    return status;
}

// The one thing to correct, not the whole help: a mistyped option stays on
// the screen instead of scrolling away above the usage.
int WrongUsage(const std::string& problem)
{
    Write(stderr, "rx57-report: " + problem + '\n' + rx57::Tr("ReportMain", "Více v rx57-report --help") + '\n');
    return kWrongUsage;
}

}  // namespace

int main(int argc, char** argv)
{
    using rx57::cli::Request;
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : argc), argv + argc);
    // Every text after this is in the language chosen, a refusal of --lang
    // itself in the desktop's.
    const rx57::cli::LanguageOption language = rx57::cli::TakeLanguageOption(arguments);
    rx57::settings::SpeakLanguage(language.language.value_or(rx57::settings::DesktopLanguage()));
    if (language.unknown)
        return WrongUsage(rx57::cli::UnknownLanguageProblem());
    const rx57::cli::CommandLine line = rx57::cli::ParseCommandLine(language.rest);

    switch (line.request) {
    case Request::Help:
        Write(stdout, rx57::cli::UsageText());
        return Finish(kReported);
    case Request::Version:
        Write(stdout, "rx57-report " RX57_VERSION "\n");
        return Finish(kReported);
    case Request::Usage:
        return WrongUsage(line.problem);
    case Request::Batch:
        // No run of the five fields: the crystals come from the file.
        Write(stderr, rx57::cli::BandwidthWarningLine(line.batch.bandwidthKhz.value_or(0)));
        return Finish(Emit(rx57::cli::RenderBatch(line.batch, line.response, line.synthesis, line.tolerance)));
    case Request::Crystal:
        return Finish(Emit(rx57::cli::RenderCrystals(line.crystal)));
    case Request::Measured:
        return Finish(Emit(rx57::cli::RenderMeasured(line.measured)));
    case Request::Report:
    case Request::Response:
    case Request::Ladder:
    case Request::Spice:
    case Request::Sheet:
    case Request::Synthesis:
    case Request::Tolerance:
        break;
    }

    // The report echoes the captions as the window shows them, in the language spoken.
    const std::string captionSeries = rx57::CaptionText(rx57::kCaptionSeries);
    const std::string caption20p = rx57::CaptionText(rx57::kCaption20p);
    const std::string caption30p = rx57::CaptionText(rx57::kCaption30p);
    const rx57::RunInput input{line.fields[0], line.fields[1], line.fields[2], line.fields[3],
                               line.fields[4], captionSeries, caption20p, caption30p};
    rx57::WorkingValues values;
    const rx57::RunOutcome outcome =
        rx57::Calculate(input, [&] { return line.filterIndex; }, values);
    return Finish(Render(outcome, values.B, line));
}
