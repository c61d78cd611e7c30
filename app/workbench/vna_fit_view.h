// One crystal's fit to its network analyser sweep, for the builder to judge
// before trusting it: the measured points and the fitted curve over each
// other in magnitude and in phase, the difference between them, and the
// values with the fit's warnings.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <vector>

#include "calc/vna/crystal_import.h"

class QChart;
class QComboBox;
class QLabel;

namespace rx57::app {

class VnaFitView : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(VnaFitView)

public:
    explicit VnaFitView(QWidget* parent = nullptr);

    // The crystals to choose from, `shown` the one shown first.
    void SetMeasurements(std::vector<vna::CrystalMeasurement> measured, std::size_t shown);
    const vna::CrystalMeasurement* Shown() const;

    QComboBox* cbCrystal;
    QLabel* lbValues;
    QChart* magnitude;
    QChart* phase;
    QChart* residual;

private:
    void Show(int index);

    std::vector<vna::CrystalMeasurement> measured_;
};

// The fitted values and the warnings as the view lists them.
QString FitValuesText(const vna::CrystalFit& fit);

}  // namespace rx57::app
