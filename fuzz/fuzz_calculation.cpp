// One calculation run on five arbitrary field texts and a filter index from
// 0 to 9 (0 and 9 lie outside the window's buttons). Never a crash or hang,
// and the outcome must hang together:
//   stopped by a notice -> exactly one notice, MissingInput or InvalidInput;
//   arithmetic error    -> the error set and a partial report of >= 7 lines;
//   complete            -> 13 to 21 lines for index 1..8, else 9;
// and a second run from the same start gives the same outcome.
// Input: five strings as FuzzedDataProvider's ConsumeRandomLengthString
// reads them ("\" followed by any other byte ends one; "\\" is one "\"),
// the filter index from the input's last byte.
#include "calc/calculation.h"
#include "calc/captions.h"
#include "fuzz/fuzz_failure.h"

#include <array>
#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <string_view>

namespace {

using rx57::NoticeKind;
using rx57::RunEnd;
using rx57::RunOutcome;

bool DesignsAFilter(int index) { return index >= 1 && index <= 8; }

bool SameOutcome(const RunOutcome& a, const RunOutcome& b)
{
    if (a.end != b.end || a.report != b.report || a.error != b.error || a.notices.size() != b.notices.size())
        return false;
    for (std::size_t i = 0; i < a.notices.size(); ++i)
        if (a.notices[i].kind != b.notices[i].kind || a.notices[i].text != b.notices[i].text)
            return false;
    return true;
}

const char* BrokenProperty(const RunOutcome& outcome, int index)
{
    switch (outcome.end) {
    case RunEnd::StoppedByNotice:
        if (outcome.notices.size() != 1)
            return "a stopped run has other than one notice";
        if (outcome.notices[0].kind != NoticeKind::MissingInput && outcome.notices[0].kind != NoticeKind::InvalidInput)
            return "a run stopped by a notice that does not stop runs";
        if (outcome.error)
            return "a stopped run carries an arithmetic error";
        return nullptr;
    case RunEnd::ArithmeticError:
        if (!outcome.error)
            return "an arithmetic error without its error";
        if (outcome.report.size() < 7)
            return "an arithmetic error with fewer than 7 report lines";
        break;
    case RunEnd::Complete: {
        if (outcome.error)
            return "a complete run carries an arithmetic error";
        const std::size_t lines = outcome.report.size();
        if (DesignsAFilter(index) ? (lines < 13 || lines > 21) : lines != 9)
            return "a complete report of the wrong length";
        break;
    }
    default:
        return "an unknown end of run";
    }
    if (outcome.notices.size() > 1)
        return "more than one notice in a run that went on";
    if (!outcome.notices.empty() && outcome.notices[0].kind != NoticeKind::FrequencyOrder)
        return "a stopping notice in a run that went on";
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    const int index = provider.ConsumeIntegralInRange<int>(0, 9);
    std::array<std::string, 5> fields;
    for (std::string& field : fields)
        field = provider.ConsumeRandomLengthString(size);

    const rx57::RunInput input{fields[0], fields[1], fields[2], fields[3], fields[4],
                               rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p};
    rx57::WorkingValues values;
    const RunOutcome outcome = rx57::Calculate(input, [index] { return index; }, values);

    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    if (const char* broken = BrokenProperty(outcome, index))
        rx57::fuzz::Fail(broken, whole);
    rx57::WorkingValues again;
    if (!SameOutcome(outcome, rx57::Calculate(input, [index] { return index; }, again)))
        rx57::fuzz::Fail("a second run from the same start differs", whole);
    return 0;
}
