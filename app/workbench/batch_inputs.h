// The "Krystaly" tab's inputs: the filter to build of the batch and what
// the batch did not measure. fs, Lm and C0 of the design come from the
// chosen crystals, so unlike the "Návrh" tab's inputs there is no crystal.
#pragma once

#include <QWidget>
#include <functional>

#include "calc/batch/batch_design.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace rx57::app {

class WorkbenchMemory;

class BatchInputs : public QWidget {
public:
    explicit BatchInputs(QWidget* parent = nullptr);

    // The request for `batch`: a synthesis, or the main window's table
    // design of N crystals when "tabulky RX57" is chosen.
    batch::BatchRequest Request(std::vector<batch::MeasuredCrystal> batch) const;

    // Restores and then stores every input, under keys of its own: the
    // "Návrh" tab's may differ.
    void Remember(WorkbenchMemory& memory);
    void OnChanged(std::function<void()> changed);

    QSpinBox* sbCrystals;
    QComboBox* cbType;
    QDoubleSpinBox* edRipple;  // dB
    QDoubleSpinBox* edB;       // kHz
    QLabel* lbBandwidthInHz;   // shown while edB holds a width in Hz
    QComboBox* cbLevel;
    QComboBox* cbValues;
    QDoubleSpinBox* edDeltaC;  // pF, the load difference of the readings
    QDoubleSpinBox* edC0;      // pF, where the batch has none
    QDoubleSpinBox* edQ;       // where the batch has neither Rm nor Q

private:
    void TypeChanged();

    std::function<void()> changed_;
};

}  // namespace rx57::app
