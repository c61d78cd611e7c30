// The inputs of the "Návrh" tab: the crystal, the filter asked for and the
// capacitor values fitted. Reads them as the synthesis takes them, in SI.
#pragma once

#include <QWidget>
#include <functional>

#include "calc/response/filter_response.h"
#include "calc/synthesis/synthesis.h"
#include "calc/working_values.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace rx57::app {

class WorkbenchMemory;

class DesignInputs : public QWidget {
public:
    explicit DesignInputs(QWidget* parent = nullptr);

    // The crystal and the bandwidth of the main window's calculation.
    void TakeCrystal(const WorkingValues& values);

    synthesis::SynthesisInputs Inputs() const;
    response::ValueChoice Values() const;

    // Restores and then stores the inputs that are the user's own: fs, Lm
    // and B come from the main window's calculation and are not kept.
    void Remember(WorkbenchMemory& memory);

    // Called on every change of any input.
    void OnChanged(std::function<void()> changed);

    QDoubleSpinBox* edFs;  // kHz
    QDoubleSpinBox* edLm;  // H
    QDoubleSpinBox* edC0;  // pF
    QDoubleSpinBox* edQ;
    QSpinBox* sbCrystals;
    QComboBox* cbType;
    QDoubleSpinBox* edRipple;  // dB
    QDoubleSpinBox* edB;       // kHz
    QLabel* lbBandwidthInHz;   // shown while edB holds a width in Hz
    QComboBox* cbLevel;
    QComboBox* cbValues;

private:
    std::function<void()> changed_;
};

}  // namespace rx57::app
