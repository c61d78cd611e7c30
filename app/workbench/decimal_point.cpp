#include "decimal_point.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLocale>

namespace rx57::app {

void UseDecimalPoint(QAbstractSpinBox& box)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    box.setLocale(c);
}

QDoubleSpinBox* NewNumberBox(double lo, double hi, int decimals, double step, double value, const char* suffix)
{
    auto* box = new QDoubleSpinBox;
    UseDecimalPoint(*box);
    box->setRange(lo, hi);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setValue(value);
    box->setSuffix(QString::fromUtf8(suffix));
    return box;
}

}  // namespace rx57::app
