#include "report_wrap.h"

namespace rx57::app {

namespace {

// Word wrapping such a line still takes milliseconds; a report line of the
// calculation itself is under a hundred characters.
constexpr qsizetype kLongestWordWrappedLine = 10'000;

}  // namespace

QTextOption::WrapMode ReportWrapMode(const QStringList& lines)
{
    for (const QString& line : lines)
        if (line.size() > kLongestWordWrappedLine)
            return QTextOption::WrapAnywhere;
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

}  // namespace rx57::app
