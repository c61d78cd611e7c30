#include "bandwidth_warning.h"

#include <QDoubleSpinBox>
#include <QLabel>

#include "calc/design_check.h"
#include "calc/notices.h"

namespace rx57::app {

QLabel* NewBandwidthWarning(QDoubleSpinBox& bandwidthKhz)
{
    const std::string_view text = LikelyCauseText(LikelyCause::BandwidthInHz);
    auto* label = new QLabel(QString::fromUtf8(text.data(), qsizetype(text.size())));
    label->setObjectName(QStringLiteral("lbBandwidthInHz"));
    label->setWordWrap(true);
    // The same dark orange as the batch's warning about its readings.
    label->setStyleSheet(QStringLiteral("QLabel { color: #a04000; }"));
    const auto follow = [label](double khz) { label->setHidden(!BandwidthTypedInHz(khz)); };
    QObject::connect(&bandwidthKhz, &QDoubleSpinBox::valueChanged, label, follow);
    follow(bandwidthKhz.value());
    return label;
}

}  // namespace rx57::app
