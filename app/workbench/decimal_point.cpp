#include "decimal_point.h"

#include <QAbstractSpinBox>
#include <QLocale>

namespace rx57::app {

void UseDecimalPoint(QAbstractSpinBox& box)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    box.setLocale(c);
}

}  // namespace rx57::app
