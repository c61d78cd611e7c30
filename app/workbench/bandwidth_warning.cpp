#include "bandwidth_warning.h"

#include <QDoubleSpinBox>
#include <QLabel>

#include "calc/design_check.h"
#include "calc/notices.h"
#include "czech_text.h"
#include "warning_label.h"

namespace rx57::app {

QLabel* NewBandwidthWarning(QDoubleSpinBox& bandwidthKhz)
{
    QLabel* label = NewCautionLabel();
    // Copied within the one expression: a text the core translates may be a temporary.
    label->setText(FromUtf8(LikelyCauseText(LikelyCause::BandwidthInHz)));
    label->setObjectName(QStringLiteral("lbBandwidthInHz"));
    const auto follow = [label](double khz) { label->setHidden(!BandwidthTypedInHz(khz)); };
    QObject::connect(&bandwidthKhz, &QDoubleSpinBox::valueChanged, label, follow);
    follow(bandwidthKhz.value());
    return label;
}

}  // namespace rx57::app
