// How the report wraps its lines in the window.
#pragma once

#include <QStringList>
#include <QTextOption>

namespace rx57::app {

// Lines wrap at word boundaries, unless one is so long (a field text of
// many thousand characters is echoed whole) that it can only be wrapped
// anywhere: Qt's word-boundary wrapping takes time growing with the square
// of an unbroken line's length, a minute for a megabyte.
QTextOption::WrapMode ReportWrapMode(const QStringList& lines);

}  // namespace rx57::app
