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
    // Called on every change of any input, each key typed into a box included.
    void OnChanged(std::function<void()> changed);
    // Called once the user is done with an input: Enter pressed or the box
    // left, or a choice made in a list.
    void OnFinished(std::function<void()> finished);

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
    std::function<void()> finished_;
};

}  // namespace rx57::app
