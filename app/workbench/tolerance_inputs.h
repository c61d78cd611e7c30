// The "Tolerance" tab's inputs: how far the parts the builder buys stray
// from their values, how many builds to draw, and what a good build meets.
#pragma once

#include <QWidget>
#include <functional>

#include "tolerance_request.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace rx57::app {

class WorkbenchMemory;

class ToleranceInputs : public QWidget {
public:
    explicit ToleranceInputs(QWidget* parent = nullptr);

    ToleranceSettings Settings() const;

    // Restores and then stores every input under "tolerance.*".
    void Remember(WorkbenchMemory& memory);
    // Called on every change of any input.
    void OnChanged(std::function<void()> changed);

    QDoubleSpinBox* edCapacitor;  // ± %
    QComboBox* cbDistribution;    // in the order of tolerance::Spread
    QDoubleSpinBox* edFsSigma;    // Hz
    QDoubleSpinBox* edLm;         // ± %
    QDoubleSpinBox* edC0;         // ± pF
    QSpinBox* sbTrials;
    QSpinBox* sbSeed;
    QDoubleSpinBox* edBandwidth;  // ± % of B
    QDoubleSpinBox* edRipple;     // dB, at most
    QDoubleSpinBox* edLoss;       // dB, at most

private:
    std::function<void()> changed_;
};

}  // namespace rx57::app
