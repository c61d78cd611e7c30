// The window's fonts. Liberation Sans Narrow (Debian's fonts-liberation) is
// narrow enough at 11 pixels for every caption to fit the box it was laid
// out for.
#pragma once

#include <QFont>

namespace rx57::app {

QFont WindowFont();  // every control but the report, 11 px
QFont ReportFont();  // the report, 16 px

}  // namespace rx57::app
