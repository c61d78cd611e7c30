#include "warning_label.h"

#include <QLabel>
#include <QString>

namespace rx57::app {

namespace {

QLabel* NewWarningLabelInColour(const QString& colour)
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colour));
    label->hide();
    return label;
}

}  // namespace

QLabel* NewCautionLabel() { return NewWarningLabelInColour(QStringLiteral("#a04000")); }

QLabel* NewProblemLabel() { return NewWarningLabelInColour(QStringLiteral("#b00000")); }

}  // namespace rx57::app
