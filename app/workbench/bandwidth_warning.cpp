#include "bandwidth_warning.h"

#include <QDoubleSpinBox>
#include <QLabel>

#include "calc/design_check.h"
#include "calc/notices.h"
#include "warning_label.h"

namespace rx57::app {

QLabel* NewBandwidthWarning(QDoubleSpinBox& bandwidthKhz)
{
    const std::string text = LikelyCauseText(LikelyCause::BandwidthInHz);
    QLabel* label = NewCautionLabel();
    label->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
    label->setObjectName(QStringLiteral("lbBandwidthInHz"));
    const auto follow = [label](double khz) { label->setHidden(!BandwidthTypedInHz(khz)); };
    QObject::connect(&bandwidthKhz, &QDoubleSpinBox::valueChanged, label, follow);
    follow(bandwidthKhz.value());
    return label;
}

}  // namespace rx57::app
