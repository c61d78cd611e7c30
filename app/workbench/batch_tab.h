// "Krystaly": the builder's batch of measured crystals, which of them to
// build the filter of and where each goes, the trims to solder, and the
// built filter's response over the ideal one of identical crystals. The
// batch is saved beside RX57.INI after every change.
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "calc/batch/batch_design.h"
#include "calc/response/filter_response.h"
#include "calc/study/design_study.h"
#include "settings/batch_store.h"

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QUndoStack;

namespace rx57::app {

class BatchInputs;
class BatchTableModel;
class BatchTableView;
class ComparisonPlot;
class LadderView;
class StudyRun;
class VnaImportPanel;
class MessageBoxes;
class WorkbenchMemory;

class BatchTab : public QWidget {
public:
    // With `storePath` the batch is read from it and every change is saved
    // to it (the program gives settings::DefaultBatchPath()); without, the
    // batch lives only as long as the tab, as in a test or a screenshot.
    BatchTab(MessageBoxes& boxes, WorkbenchMemory* memory, std::optional<std::filesystem::path> storePath,
             QWidget* parent = nullptr);
    ~BatchTab() override;

    // The file's rows replace the batch, as one change to undo; a file that
    // cannot be read as a batch is refused whole with a box naming its line
    // and column.
    void ImportFile(const QString& path);
    // Failure texts for the user, or nothing when the file was written.
    std::optional<QString> ExportFile(const QString& path) const;
    std::optional<QString> SaveLadder(const QString& path) const;
    // The clipboard's rows appended, as a spreadsheet copies them.
    void PasteRows();
    void AddRow();
    void DeleteSelectedRows();

    const std::vector<batch::MeasuredCrystal>& Crystals() const;
    batch::BatchRequest Request() const;
    const batch::BatchOutcome& Outcome() const { return study_.batch; }
    // The built filter beside the ideal; without a design when the batch gives none.
    const study::DesignStudy& Study() const { return study_; }
    // Changes wait for the event loop, so a burst of them designs once, and
    // the design runs off it; what the tab shows is then about to be replaced.
    bool DesignPending() const;
    int Designs() const { return designs_; }
    // The sweeps the plot and the figures are of, offsets from the average fs.
    std::vector<response::CurvePoint> BuiltCurve() const { return study_.S21Curve(); }
    const std::vector<response::CurvePoint>& IdealCurve() const { return study_.comparison; }

    BatchInputs* inputs;
    BatchTableModel* model;
    BatchTableView* table;
    QUndoStack* undoStack;
    QPushButton* btnAdd;
    QPushButton* btnDelete;
    QPushButton* btnUndo;
    QPushButton* btnRedo;
    QPushButton* btnImport;
    QPushButton* btnExport;
    VnaImportPanel* vnaImport;
    QLabel* lbStore;  // what went wrong with the batch's file; hidden when nothing
    QLabel* lbReadings;  // the rows whose readings are out of order; hidden when none
    QTableWidget* tbPlacement;
    QLabel* lbChosen;
    // A crystal of the chosen set no trim reaches; hidden when none.
    QLabel* lbReach;
    // The chosen set and the next best, each with what its filter gives built.
    QTableWidget* tbSets;
    QLabel* lbProblem;
    // The figures of the built filter and of the ideal one.
    QLabel* lbCentre[2];
    QLabel* lbBandwidth6[2];
    QLabel* lbRipple[2];
    QLabel* lbLoss[2];
    LadderView* ladderView;
    ComparisonPlot* chartView;
    QPushButton* btnSaveLadder;

private:
    // Every change of the batch goes through the undo stack to this.
    void Apply(const std::vector<batch::MeasuredCrystal>& crystals);
    void Change(std::vector<batch::MeasuredCrystal> crystals, const QString& what);
    bool EditCell(int row, int column, const QString& text);
    void ShowReadingsOutOfOrder(const std::vector<batch::MeasuredCrystal>& crystals);
    void ShowStoreProblem(const std::optional<QString>& problem);
    // In the background, unless `now` (the tab's first, before it is shown).
    void Design(bool now = false);
    void Show(study::DesignStudy studied);
    void ShowDesign();
    void ShowProblem(const QString& problem);
    QWidget* NewBatchEditor();
    QWidget* NewResults();
    void ImportAsked();
    // Crystals measured on a network analyser: a crystal of an id already in
    // the batch takes its row, measured again; the others are added.
    void AddMeasured(std::vector<batch::MeasuredCrystal> measured);
    void ExportAsked();

    MessageBoxes& boxes_;
    WorkbenchMemory* memory_;
    std::optional<settings::BatchStore> store_;
    study::DesignStudy study_;
    int designs_ = 0;
    QTimer* designTimer_;
    StudyRun* studyRun_;
    QStackedWidget* result_;
    QWidget* results_;
};

}  // namespace rx57::app
