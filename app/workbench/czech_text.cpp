#include "czech_text.h"

namespace rx57::app {

QString Czech(double value, int decimals)
{
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Kilohertz(const std::optional<double>& hz)
{
    return hz ? Czech(*hz / 1000, 3) + QStringLiteral(" kHz") : QStringLiteral("—");
}

QString Decibels(const std::optional<double>& db)
{
    return db ? Czech(*db, 2) + QStringLiteral(" dB") : QStringLiteral("—");
}

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace rx57::app
