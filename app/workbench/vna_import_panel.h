// "Měření VNA" in "Krystaly": crystals measured on a network analyser come
// in from their Touchstone files, each fitted, and each fit can be looked at.
// The fixture's R0 is remembered with the workbench's other inputs.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "calc/batch/measured_crystal.h"
#include "calc/vna/crystal_import.h"

class QDoubleSpinBox;
class QPushButton;

namespace rx57::app {

class MessageBoxes;
class VnaFitView;
class WorkbenchMemory;

class VnaImportPanel : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(VnaImportPanel)

public:
    // `add` takes the crystals of one import, as one change of the batch;
    // `selectedId` names the crystal the table has selected, if any.
    VnaImportPanel(MessageBoxes& boxes, WorkbenchMemory* memory,
                   std::function<void(std::vector<batch::MeasuredCrystal>)> add,
                   std::function<std::string()> selectedId, QWidget* parent = nullptr);

    // Each file that reads and fits becomes a crystal; those that do not are
    // named with the reason in one box, and the others still come in.
    void ImportFiles(const QStringList& paths);
    // Every .s2p and .s1p file of the folder, in the order of their names.
    void ImportFolder(const QString& folder);
    // The fit of the selected crystal, or of the first imported.
    void ShowFit();

    const std::vector<vna::CrystalMeasurement>& Measurements() const { return measured_; }
    VnaFitView* FitView() const { return fitView_; }

    QDoubleSpinBox* edFixtureR;
    QPushButton* btnImportVna;
    QPushButton* btnShowFit;

private:
    void AskForFiles();
    void AskForFolder();

    MessageBoxes& boxes_;
    WorkbenchMemory* memory_;
    std::function<void(std::vector<batch::MeasuredCrystal>)> add_;
    std::function<std::string()> selectedId_;
    // This session's fits, the latest of each id.
    std::vector<vna::CrystalMeasurement> measured_;
    VnaFitView* fitView_ = nullptr;
};

}  // namespace rx57::app
