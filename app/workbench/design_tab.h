// "Návrh": a ladder synthesized for the real crystal (its fs, Lm, C0 and Q),
// its schematic and capacitors, what its simulation achieves, its response
// beside the main window's table design and its group delay; the design as
// a ladder CSV, a SPICE netlist and a printable sheet.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "calc/circuit/circuit.h"
#include "calc/response/filter_response.h"
#include "calc/study/design_study.h"
#include "calc/synthesis/synthesis.h"
#include "sheet/design_sheet.h"
#include "workbench_tab.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;

namespace rx57::app {

class ComparisonPlot;
class DelayPlot;
class DesignInputs;
class PassbandRows;
class StudyRun;
class LadderView;
class MatchingPanel;
class MessageBoxes;
class WorkbenchMemory;

class DesignTab : public QWidget, public WorkbenchTab {
    Q_DECLARE_TR_FUNCTIONS(DesignTab)

public:
    // The page of the filter as built that the sheet gains, when "Měření"
    // has a measurement of this tab's design; nothing otherwise.
    using MeasuredPageSource = std::function<std::optional<sheet::MeasuredPage>()>;

    // With a memory, the inputs the main window does not give start as the
    // user last left them and every change of them is stored, and the save
    // dialog opens in the folder last saved to.
    explicit DesignTab(MessageBoxes& boxes, WorkbenchMemory* memory = nullptr, MeasuredPageSource measuredPage = {},
                       QWidget* parent = nullptr);
    ~DesignTab() override;

    // Takes the crystal and the bandwidth as the defaults of the inputs and
    // keeps the design for the comparison.
    void ShowDesign(const DesignValues& design, const WorkingValues& values) override;
    // Drops the table design from the comparison; the tab's own inputs stay.
    void ShowNoDesign() override;
    // A design of `crystals` crystals for the main window's crystal and B
    // (at -6 dB), with this C0 and Q: what "Průběh" offers when the table
    // design misses its B. The tab follows the main window again.
    void DesignForCrystal(const WorkingValues& values, int crystals, double c0Pf, double q);

    // The ladder CSV of the circuit with the chosen capacitor values. A
    // failure text, or nothing when the file was written.
    std::optional<QString> SaveLadder(const QString& path) const;
    // The netlist `ngspice -b` runs over the plotted sweep.
    std::optional<QString> SaveSpice(const QString& path) const;
    // The design sheet as a PDF: one page, and the measured filter's after it.
    std::optional<QString> SaveSheet(const QString& path) const;

    // What the tab shows now, for tests.
    const study::DesignStudy& Study() const { return study_; }
    const synthesis::SynthesisOutcome& Outcome() const { return study_.synthesis; }
    std::optional<circuit::Circuit> UsedCircuit() const;
    // What the curve is of and what is saved: UsedCircuit(), or it between
    // Z0 terminations with the matching sections.
    std::optional<circuit::Circuit> SimulatedCircuit() const;
    std::vector<response::CurvePoint> Curve() const { return study_.S21Curve(); }
    const std::vector<response::CurvePoint>& TableCurve() const { return study_.comparison; }
    // The group delay at each point of Curve(), in ms.
    const std::vector<double>& DelayMs() const;
    QStringList PassbandTexts() const;
    // Input changes wait for the event loop, so a burst of them synthesizes
    // once, and a synthesis runs off it; what the tab shows is then about
    // to be replaced.
    bool SynthesisPending() const;
    int Syntheses() const { return syntheses_; }

    DesignInputs* inputs;
    LadderView* ladderView;
    QTableWidget* tbCapacitors;
    ComparisonPlot* chartView;
    DelayPlot* delayView;  // the group delay and S11
    QPushButton* btnShowDelay;  // the delay in the place of S21 while checked
    MatchingPanel* matchingPanel;
    QLabel* lbMessage;
    QLabel* lbTermination;
    QLabel* lbCentre;
    QLabel* lbBandwidth3;
    QLabel* lbBandwidth6;
    QLabel* lbRipple;
    QLabel* lbLoss;
    QPushButton* btnSaveLadder;
    QPushButton* btnSaveSpice;
    QPushButton* btnSaveSheet;
    QPushButton* btnPrintSheet;

private:
    // A new study of the inputs as they stand. The synthesis depends on
    // its own inputs alone: a change of the parts chosen, the matching or
    // the table design compared keeps the filter already synthesized, and
    // such a study is shown at once. One that synthesizes runs in the
    // background, unless `now` (the tab's first, before it is ever shown).
    void Recompute(bool now = false);
    void Show(study::DesignStudy studied, const synthesis::SynthesisInputs& from);
    void ShowFilter();
    void ShowProblem();
    void SaveLadderAsked();
    sheet::DesignSheet Sheet() const;
    std::vector<QPushButton*> SaveButtons() const;

    MessageBoxes& boxes_;
    WorkbenchMemory* memory_;
    MeasuredPageSource measuredPage_;
    std::optional<DesignValues> design_;
    WorkingValues values_;
    // What the tab shows: one study per change of an input or of the design.
    study::DesignStudy study_;
    std::optional<synthesis::SynthesisInputs> synthesizedFrom_;
    int syntheses_ = 0;

    QTimer* synthesisTimer_;
    StudyRun* studyRun_;
    QGroupBox* resultBox_;
    QStackedWidget* result_;
    QWidget* figures_;
    std::unique_ptr<PassbandRows> passband_;
    QStackedWidget* plots_;
};

}  // namespace rx57::app
