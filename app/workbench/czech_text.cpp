#include "czech_text.h"

#include "calc/units.h"

namespace rx57::app {

QString Decimal(double value, int decimals)
{
    // QString::number ignores the locale: always ".".
    return QString::number(value, 'f', decimals);
}

QString Kilohertz(const std::optional<double>& hz)
{
    return hz ? Decimal(KhzOfHz(*hz), 3) + QStringLiteral(" kHz") : QStringLiteral("—");
}

QString Decibels(const std::optional<double>& db)
{
    return db ? Decimal(*db, 2) + QStringLiteral(" dB") : QStringLiteral("—");
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rx57::app
