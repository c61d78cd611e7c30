// "Tolerance": will the filter work when built? The design one of the other
// tabs shows, built again and again from parts drawn within their
// tolerances in the background: the share of builds that meet the user's
// target, where their curves lie, how their figures spread and which part's
// spread matters most.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "calc/tolerance/tolerance.h"
#include "tolerance_request.h"
#include "tolerance_sources.h"
#include "workbench_tab.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;

namespace rx57::app {

class EnvelopePlot;
class HistogramPlot;
class ToleranceInputs;
class ToleranceRun;
class WorkbenchMemory;

class ToleranceTab : public QWidget, public WorkbenchTab {
public:
    // The tabs it reads the designs from outlive it. With a memory, the
    // inputs start as the user last left them and every change is stored.
    ToleranceTab(const ToleranceSources& sources, WorkbenchMemory* memory = nullptr, QWidget* parent = nullptr);
    // Cancels an analysis still running and waits for it.
    ~ToleranceTab() override;

    // The source tabs may still be working on the design: it is read once
    // they are done, and only while this tab is shown.
    void ShowDesign(const DesignValues& design, const WorkingValues& values) override;
    void ShowNoDesign() override;

    // For tests: an analysis is running, or the tab is about to start one.
    bool Busy() const;
    // The analysis shown and the request it is of; nothing while none is shown.
    const std::optional<tolerance::Analysis>& ShownAnalysis() const { return shown_; }
    const std::optional<tolerance::Request>& AnalysedRequest() const { return request_; }
    int ResultsShown() const { return resultsShown_; }
    int RunsStarted() const;
    QString StateText() const;

    QComboBox* cbSource;  // in the order of ToleranceSource
    ToleranceInputs* inputs;
    QProgressBar* progress;
    QPushButton* btnCancel;
    QPushButton* btnRun;  // starts again what was cancelled
    QLabel* lbYield;
    QLabel* lbInterval;
    QLabel* lbNominal;   // whether the design itself meets the target
    QLabel* lbTopParts;  // the parts that spread the bandwidth most
    EnvelopePlot* envelopeView;
    HistogramPlot* bandwidthView;
    HistogramPlot* rippleView;
    QTableWidget* tbPercentiles;
    QTableWidget* tbSensitivities;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* NewSidePanel();
    QWidget* NewResults();
    ToleranceSource Source() const;
    // Reads the chosen design and the inputs, and starts an analysis when
    // either differs from the one asked last.
    void Refresh();
    void Start();
    void CancelAsked();
    void Finished(const std::variant<tolerance::Analysis, tolerance::Problem>& outcome);
    void ShowAnalysis(const tolerance::Analysis& analysis);
    void ShowPercentiles(const tolerance::Analysis& analysis);
    void ShowSensitivities(const tolerance::Analysis& analysis);
    // `message` in the place of the results, which are dropped.
    void ShowMessage(const QString& message);
    void ShowProgress();
    void SetRunning(bool running);

    ToleranceSources sources_;
    std::optional<ToleranceQuestion> question_;
    std::optional<tolerance::Request> request_;
    std::optional<tolerance::Analysis> shown_;
    int resultsShown_ = 0;
    // The run the progress bar counts the builds of, as ToleranceRun numbers them.
    int shownRun_ = 0;

    QTimer* refreshTimer_;
    // Runs from a box's first key to its last; the inputs are read when it ends.
    QTimer* typingPause_;
    QTimer* progressTimer_;
    QStackedWidget* pages_;
    QLabel* lbState_;
    QWidget* results_;  // scrolls on a small screen
    // Declared last: destroyed first, it waits for the run while the rest still stands.
    std::unique_ptr<ToleranceRun> run_;
};

}  // namespace rx57::app
