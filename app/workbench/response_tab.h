// "Průběh": the simulated transmission of the main window's last design and
// its group delay, its figures and the capacitors it uses; the design as a
// SPICE netlist and as a printable sheet.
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
#include "workbench_tab.h"

class QAreaSeries;
class QChart;
class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineSeries;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QValueAxis;

namespace rx57::app {

class MessageBoxes;
class WorkbenchMemory;
class DelayPlot;
class MatchingPanel;
class PassbandRows;

class ResponseTab : public QWidget, public WorkbenchTab {
    Q_DECLARE_TR_FUNCTIONS(ResponseTab)

public:
    // With a memory, the inputs start as the user last left them and every
    // change is stored, and the save dialogs open in the folder last saved to.
    explicit ResponseTab(MessageBoxes& boxes, WorkbenchMemory* memory = nullptr, QWidget* parent = nullptr);
    ~ResponseTab() override;

    void ShowDesign(const DesignValues& design, const WorkingValues& values) override;
    void ShowNoDesign() override;

    // "Navrhnout pro tento krystal": the main window's crystal and B, the
    // design's number of crystals and the tab's C0 and Q, for "Návrh".
    using DesignAsked = std::function<void(const WorkingValues& values, int crystals, double c0Pf, double q)>;
    void OnDesignAsked(DesignAsked asked);

    // Each returns a failure text, or nothing when the file was written;
    // without a simulated curve nothing is written.
    std::optional<QString> SavePlot(const QString& path) const;  // .png or .svg
    std::optional<QString> SaveData(const QString& path) const;  // CSV
    // The design as the ladder CSV of `rx57-report --ladder`, with the
    // tab's C0, Q, values and terminations.
    std::optional<QString> SaveLadder(const QString& path) const;
    // The netlist `ngspice -b` runs over the plotted sweep.
    std::optional<QString> SaveSpice(const QString& path) const;
    // The one-page design sheet as a PDF.
    std::optional<QString> SaveSheet(const QString& path) const;

    // What the tab shows now, for tests and the benchmark.
    const study::DesignStudy& Study() const { return study_; }
    std::vector<response::CurvePoint> Curve() const { return study_.S21Curve(); }
    // The group delay at each point of Curve(), in ms.
    const std::vector<double>& DelayMs() const;
    const response::Figures& CurrentFigures() const { return study_.figures; }
    bool HasDesign() const { return design_.has_value(); }
    // The circuit the curve is of: the design as fitted, between its own
    // terminations or, matched, between Z0 with the sections.
    std::optional<circuit::Circuit> SimulatedCircuit() const;
    // The crystal's fs the curve's offsets are taken from, and the -6 dB
    // bandwidth the design was calculated for; nothing without a design.
    std::optional<double> FsHz() const;
    std::optional<double> BandwidthHz() const;
    QStringList FigureTexts() const;
    QString StateText() const;

    QDoubleSpinBox* edC0;
    QDoubleSpinBox* edQ;
    QComboBox* cbValues;
    QComboBox* cbVariant;
    QTableWidget* tbCapacitors;
    QChartView* chartView;
    DelayPlot* delayView;  // the group delay and S11 under the S21 plot, on the same axis
    MatchingPanel* matchingPanel;
    QPushButton* btnSavePlot;
    QPushButton* btnSaveData;
    QPushButton* btnSaveLadder;
    QPushButton* btnSaveSpice;
    QPushButton* btnSaveSheet;
    QPushButton* btnPrintSheet;
    // Where the simulated -6 dB width misses B: by how much, and the way to
    // a design that meets it. Hidden otherwise.
    QLabel* lbWidth;
    QPushButton* btnDesignForCrystal;
    // The crystal behind the design at the tab's C0 and Q.
    QLabel* lbLm;
    QLabel* lbCm;
    QLabel* lbRm;
    QLabel* lbFp;
    QLabel* lbGap;  // fp - fs

private:
    QWidget* NewSidePanel();
    QChart* NewChart();
    std::vector<QPushButton*> SaveButtons() const;
    // The study's options as the inputs stand.
    study::StudyOptions Options() const;
    void Recompute();
    // Clears every curve, figure and table and disables the saves: `why`
    // takes the curve's place.
    void ShowNothing(const QString& why);
    void ShowCrystal();
    void ShowWidthShortfall();
    void ShowCapacitors();
    void MarkEdges();
    void SavePlotAsked();
    void SaveDataAsked();
    void SaveLadderAsked();
    void SaveSpiceAsked();
    void SaveSheetAsked();
    void PrintSheetAsked();

    MessageBoxes& boxes_;
    WorkbenchMemory* memory_;
    DesignAsked designAsked_;
    std::optional<DesignValues> design_;
    // Set once the main window has said that it has no design.
    bool toldNoDesign_ = false;
    WorkingValues values_;
    // What the tab shows: one study per change of the design or an input.
    study::DesignStudy study_;

    QStackedWidget* pages_;
    QWidget* plots_;
    std::unique_ptr<PassbandRows> passband_;
    QLabel* lbState_;
    QChart* chart_;
    QLineSeries* s21_;
    QAreaSeries* bandwidth_;
    std::vector<QLineSeries*> edgeMarkers_;
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    std::vector<QLabel*> figureValues_;
};

}  // namespace rx57::app
