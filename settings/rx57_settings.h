// What RX57 keeps between runs: five field texts and the filter index, in
// section "DATA" of RX57.INI.
#pragma once

#include <QString>
#include <array>

namespace rx57::settings {

inline const QString kFileName = QStringLiteral("RX57.INI");
inline const QString kSection = QStringLiteral("DATA");

struct FieldKey {
    QString key;
    QString defaultText;
};

// Keys "1" to "5": the series, 20 pF and 30 pF frequencies, the bandwidth
// and the load difference, in this order.
inline const std::array<FieldKey, 5> kFieldKeys{{
    {QStringLiteral("1"), QStringLiteral("4432.19")},
    {QStringLiteral("2"), QStringLiteral("4433.33")},
    {QStringLiteral("3"), QStringLiteral("4433.00")},
    {QStringLiteral("4"), QStringLiteral("2.4")},
    {QStringLiteral("5"), QStringLiteral("10")},
}};

// Key "6": the filter index; missing, it means 4 (five crystals).
inline const QString kFilterIndexKey = QStringLiteral("6");
inline const QString kFilterIndexDefault = QStringLiteral("4");

}  // namespace rx57::settings
