// The inputs of the "Návrh" tab: the crystal, the filter asked for and the
// capacitor values fitted. Reads them as the synthesis takes them, in SI.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>

#include "calc/response/filter_response.h"
#include "calc/synthesis/synthesis.h"
#include "calc/working_values.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace rx57::app {

class WorkbenchMemory;

class DesignInputs : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(DesignInputs)

public:
    explicit DesignInputs(QWidget* parent = nullptr);

    // The crystal and the bandwidth of the main window's calculation: taken
    // while the user has not typed values of their own, or when `always`.
    void TakeCrystal(const WorkingValues& values, bool always = false);
    // True once the user has edited fs, Lm or B: the main window's next
    // calculation then leaves them as typed.
    bool OwnCrystal() const { return own_; }
    // "Převzít z hlavního okna": the tab follows the main window again.
    void OnFollowAsked(std::function<void()> follow);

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
    QLabel* lbOwn;              // "vlastní hodnoty …", shown while the values are the user's
    QPushButton* btnFollow;     // "Převzít z hlavního okna"

private:
    void SetOwn(bool own);

    std::function<void()> changed_;
    std::function<void()> follow_;
    bool own_ = false;
    bool taking_ = false;  // the main window's values going in, not the user's
};

}  // namespace rx57::app
