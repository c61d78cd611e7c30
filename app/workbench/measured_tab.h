// "Měření": a built filter's sweep from a network analyser over the design
// it was built to, the figures of both side by side, and which parts are
// off and what to solder, with what the filter will pass once it is done.
#pragma once

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "calc/alignment/comparison.h"
#include "calc/alignment/diagnosis.h"
#include "calc/circuit/circuit.h"
#include "calc/vna/two_port_sweep.h"
#include "sheet/design_sheet.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace rx57::app {

class MeasuredPlot;
class OverlayPlot;
class MessageBoxes;
class WorkbenchMemory;

// The plots of the tab, one shown at a time.
enum class MeasuredPlotKind { S21, ReturnLoss, Delay, Difference };

class MeasuredTab : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(MeasuredTab)

public:
    // The design compared with when the user opens no file of one: the
    // workbench offers what "Návrh" shows; nothing there, nothing offered.
    using OfferedDesign = std::function<std::optional<circuit::Circuit>()>;

    MeasuredTab(MessageBoxes& boxes, WorkbenchMemory* memory, OfferedDesign offered = {}, QWidget* parent = nullptr);
    // Waits, so that no diagnosis outlives the tab.
    ~MeasuredTab() override;

    // A file that cannot be read is refused whole with a box naming it and
    // its line; what the tab shows then stays.
    void OpenSweep(const QString& path);
    void OpenDesign(const QString& path);
    // Off the event loop; the findings replace the table when it ends.
    void Diagnose();
    bool DiagnosisPending() const { return diagnosing_; }
    // A failure text, or nothing when the picture was written.
    std::optional<QString> SaveChart(const QString& path) const;

    // What the tab shows, for tests.
    const std::optional<alignment::Comparison>& Comparison() const { return comparison_; }
    const std::optional<alignment::DiagnosisResult>& Diagnosis() const { return diagnosis_; }
    // The design sheet's page of what the tab shows; nothing while it
    // compares nothing (measured_sheet_page.cpp).
    std::optional<sheet::MeasuredPage> SheetPage() const;
    // It compares with the design offered now: no file of one opened, and
    // "Návrh" has not changed its design since the tab last looked.
    bool FollowsOfferedDesign() const;

    QPushButton* btnOpenSweep;
    QPushButton* btnOpenDesign;
    QPushButton* btnDiagnose;
    QComboBox* cbPlot;  // which of the plots is shown, in the order of MeasuredPlotKind
    // The standard values the remedies are given in: E24, E12 or a pair of E12.
    QComboBox* cbValues;
    QPushButton* btnSaveChart;  // the plot shown, PNG or SVG
    QLabel* lbSweep;
    QLabel* lbDesign;
    QTableWidget* tbFigures;
    QLabel* lbProblem;  // red: why the sweep is not of the design, or why no diagnosis
    QLabel* lbNotices;  // about the measurement itself, above the findings
    QTableWidget* tbFindings;
    MeasuredPlot* chartView;
    OverlayPlot* returnLossView;
    OverlayPlot* delayView;
    OverlayPlot* differenceView;  // measured S21 less the designed, in dB

protected:
    // "Návrh" may have changed its design while another tab was shown.
    void showEvent(QShowEvent* event) override;

private:
    std::optional<QByteArray> ReadFile(const QString& path);
    void Compare();
    void ShowDiagnosis(alignment::DiagnosisResult result);
    void ShowRemedyOf(int row);
    // The remedies again in the standard values now chosen; the fit stands.
    void ChooseRemedies();
    response::ValueChoice ChosenRemedyValues() const;
    void ShowOverlays();
    void ShowProblem(const QString& text);
    // The path chosen, or empty; the folder is remembered for the next dialog.
    QString AskForFile(const QString& title, const QString& filter);
    QWidget* NewSideColumn();

    MessageBoxes& boxes_;
    WorkbenchMemory* memory_;
    OfferedDesign offered_;
    std::optional<vna::TwoPortSweep> sweep_;
    vna::TwoPortSweep referred_;  // sweep_ referred to the design's terminations
    std::optional<circuit::Circuit> openedDesign_;
    std::optional<circuit::Circuit> design_;  // what the comparison is of
    std::optional<alignment::Comparison> comparison_;
    std::optional<alignment::DiagnosisResult> diagnosis_;
    double referenceHz_ = 0, loOffsetHz_ = 0, hiOffsetHz_ = 0;
    // A diagnosis of a sweep or a design since replaced is not shown.
    int comparisons_ = 0;
    int diagnosedComparison_ = 0;
    bool diagnosing_ = false;
    QFutureWatcher<alignment::DiagnosisResult> diagnosisWatcher_;
    QStackedWidget* plots_;
};

}  // namespace rx57::app
