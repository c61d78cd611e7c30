/*
 * Keeps a background yield analysis in step with the design another tab shows and the inputs
 * beside it. Changes of the design, its source or the inputs start one of two single-shot timers,
 * and both end in Refresh, which calls Start when the question differs from the last one asked.
 * Start turns the question into a request for run_; the outcome comes back through Finished, which
 * fills the results page or puts a message in its place. question_, request_ and shown_ hold what
 * was asked, what was handed to the run and what is on screen.
 */
#include "tolerance_tab.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "calc/circuit/circuit_response.h"
#include "calc/units.h"
#include "czech_text.h"
#include "envelope_plot.h"
#include "histogram_plot.h"
#include "side_column.h"
#include "tolerance_inputs.h"
#include "tolerance_run.h"
#include "tolerance_texts.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

// A number typed key by key is whole only at its last key: "4000" would
// start runs of 4, 40 and 400 builds on the way, each cancelling the one
// before. It runs when the user presses Enter or leaves the box, or once
// no key has come for this long.
constexpr int kTypingPauseMs = 800;
// The bar is polled, 20 times a second, however many builds finish in between.
constexpr int kProgressMs = 50;
// The sentence lines above the table: the parts a builder would buy closer.
constexpr std::size_t kTopParts = 3;

// Asked for when shown: the language is chosen after the statics are made.
QString ComputingText()
{
    return QCoreApplication::translate("ToleranceTab", "Počítám sestavení filtru z náhodně vybraných součástek…");
}
QString CancelledText()
{
    return QCoreApplication::translate("ToleranceTab", "Výpočet byl zrušen. Spustíte jej znovu tlačítkem „Spočítat“ "
                                                       "nebo změnou kteréhokoli vstupu.");
}

// Starts without rows; the Show… methods set their number. The row height comes from the font at
// creation: a text height of 15 px gives rows of 21 px.
QTableWidget* NewTable(const QStringList& headers)
{
    auto* table = new QTableWidget(0, int(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// The caller must put the item into a table, which then owns it and deletes it when another item
// takes its cell.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment);
    return item;
}

}  // namespace

// The order of the steps matters. NewSidePanel and NewResults create the public widgets along with
// their layouts, so both must run before the memory is bound, the signals are connected and the
// first ShowMessage clears the plots and tables.
ToleranceTab::ToleranceTab(const ToleranceSources& sources, WorkbenchMemory* memory, QWidget* parent)
    : QWidget(parent), sources_(sources)
{
    // Made before SetRunning(false) at the end, which reads run_->Progress() through ShowProgress.
    run_ = std::make_unique<ToleranceRun>([this](const ToleranceRun::Outcome& outcome) { Finished(outcome); });
    QWidget* side = NewSidePanel();

    lbState_ = new QLabel;
    lbState_->setAlignment(Qt::AlignCenter);
    lbState_->setWordWrap(true);
    // Plots, tables and the yield need more room than a small screen has
    // (1280 × 1024 at scale 2): there they scroll, as the side columns do,
    // rather than make the whole workbench too large for it.
    auto* resultsArea = new QScrollArea;
    resultsArea->setWidget(NewResults());
    // Without this the inner widget would keep its own size; with it the results fill the window
    // and scroll only once the window is smaller than their minimum.
    resultsArea->setWidgetResizable(true);
    resultsArea->setFrameShape(QFrame::NoFrame);
    results_ = resultsArea;
    pages_ = new QStackedWidget;
    pages_->addWidget(lbState_);
    pages_->addWidget(results_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(NewSideColumn(side));
    layout->addWidget(pages_, 1);

    // Started with 0 ms, it fires when control is back in the event loop. Several changes in a row
    // restart the same timer and so end in a single Refresh.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { Refresh(); });
    // Each change starts it again from the full 800 ms: four keys typed 300 ms apart are read
    // once, 1700 ms after the first.
    typingPause_ = new QTimer(this);
    typingPause_->setSingleShot(true);
    typingPause_->setInterval(kTypingPauseMs);
    // A single-shot timer is already inactive when it fires, so this Refresh is not turned back by
    // its own check of typingPause_.
    connect(typingPause_, &QTimer::timeout, this, [this] { Refresh(); });
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(kProgressMs);
    connect(progressTimer_, &QTimer::timeout, this, [this] { ShowProgress(); });

    // Comes before the connections below, so that values put back from the memory here start
    // neither timer.
    if (memory) {
        memory->Bind(cbSource, "tolerance.source");
        inputs->Remember(*memory);
    }
    inputs->OnChanged([this] { typingPause_->start(); });
    // Enter or leaving a box ends the pause early. With no pause running there is no new value to
    // read, and nothing happens.
    inputs->OnFinished([this] {
        if (!typingPause_->isActive())
            return;
        // Stopped first, because Refresh returns at once while the pause is active.
        typingPause_->stop();
        Refresh();
    });
    connect(cbSource, &QComboBox::currentIndexChanged, this, [this] { refreshTimer_->start(0); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { CancelAsked(); });
    // Calls Start and not Refresh: after a cancel the question is unchanged, and Refresh would
    // take it as already asked.
    connect(btnRun, &QPushButton::clicked, this, [this] { Start(); });
    // Nothing has been read from the source tab yet, so the page opens on the text for a missing
    // design until a Refresh finds one.
    ShowMessage(ToleranceSources::NoDesignText(Source()));
    SetRunning(false);
}

// Defined here, where ToleranceRun is a complete type: the header only declares it, and unique_ptr
// needs the whole type to delete it.
ToleranceTab::~ToleranceTab() = default;

QWidget* ToleranceTab::NewSidePanel()
{
    cbSource = new QComboBox;
    // Source() casts the index of these items to ToleranceSource, so their order must stay that of
    // the enum: Response 0, Design 1, Batch 2.
    cbSource->addItems({QCoreApplication::translate("ToleranceTab", "Průběh"),
                        QCoreApplication::translate("ToleranceTab", "Návrh"),
                        QCoreApplication::translate("ToleranceTab", "Krystaly")});
    cbSource->setToolTip(
        QCoreApplication::translate("ToleranceTab", "Karta, jejíž filtr se sestavuje z náhodně vybraných součástek"));
    auto* source = NewWrappingForm();
    source->addRow(QCoreApplication::translate("ToleranceTab", "Návrh z karty:"), cbSource);

    inputs = new ToleranceInputs;

    progress = new QProgressBar;
    // The bar fills these in itself, %v with its value and %m with its maximum: 250 builds of 1000
    // read "250 z 1000".
    progress->setFormat(QCoreApplication::translate("ToleranceTab", "%v z %m"));
    btnCancel = new QPushButton(QCoreApplication::translate("ToleranceTab", "Zrušit"));
    btnRun = new QPushButton(QCoreApplication::translate("ToleranceTab", "Spočítat"));
    auto* running = new QHBoxLayout;
    running->addWidget(progress, 1);
    running->addWidget(btnCancel);
    running->addWidget(btnRun);

    auto* side = new QWidget;
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(source);
    column->addWidget(inputs);
    column->addLayout(running);
    column->addStretch(1);
    return side;
}

QWidget* ToleranceTab::NewResults()
{
    lbYield = new QLabel;
    QFont large = lbYield->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    lbYield->setFont(large);
    lbYield->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbInterval = new QLabel;
    lbInterval->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lbNominal = new QLabel;
    lbTopParts = new QLabel;
    lbTopParts->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* yield = new QHBoxLayout;
    yield->addWidget(lbYield);
    yield->addSpacing(12);
    yield->addWidget(lbInterval);
    yield->addStretch(1);

    envelopeView = new EnvelopePlot;
    bandwidthView =
        new HistogramPlot(QCoreApplication::translate("ToleranceTab", "Šířka pásma -6 dB"), QStringLiteral("[kHz]"));
    rippleView = new HistogramPlot(QCoreApplication::translate("ToleranceTab", "Zvlnění"), QStringLiteral("[dB]"));

    tbPercentiles = NewTable({QCoreApplication::translate("ToleranceTab", "návrh"), QStringLiteral("p5"),
                              QStringLiteral("p50"), QStringLiteral("p95")});
    // The four figures PercentileRows returns. ShowPercentiles sets the count again from the rows
    // it gets.
    tbPercentiles->setRowCount(4);
    tbPercentiles->setToolTip(QCoreApplication::translate("ToleranceTab", "Méně než p5 má 5 % sestavení, méně "
                                                                          "než p50 polovina, méně než p95 95 % "
                                                                          "sestavení."));
    // Nothing is left to scroll to, as ShowPercentiles sizes the table to hold all its rows and
    // columns.
    tbPercentiles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbPercentiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tbPercentiles->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tbPercentiles->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    tbSensitivities = NewTable({QCoreApplication::translate("ToleranceTab", "Součástka"),
                                QCoreApplication::translate("ToleranceTab", "Co se mění"),
                                QCoreApplication::translate("ToleranceTab", "Rozptyl šířky"),
                                QCoreApplication::translate("ToleranceTab", "Rozptyl středu")});
    tbSensitivities->verticalHeader()->hide();

    auto* spreads = new QVBoxLayout;
    // No label of the results wraps: the scroll area would then give them
    // the height the plots prefer, not the height of the window.
    spreads->addWidget(new QLabel(QCoreApplication::translate("ToleranceTab", "Údaje sestavených filtrů:")));
    spreads->addWidget(tbPercentiles);
    spreads->addStretch(1);
    auto* parts = new QVBoxLayout;
    parts->addWidget(new QLabel(QCoreApplication::translate("ToleranceTab", "Co rozptyl způsobuje nejvíce:")));
    parts->addWidget(lbTopParts);
    parts->addWidget(tbSensitivities, 1);
    auto* histograms = new QVBoxLayout;
    histograms->addWidget(bandwidthView);
    histograms->addWidget(rippleView);

    // The columns share spare width 3:2:3. Above, the envelope takes the first two (5 parts of 8)
    // and the histograms the last (3 of 8); below, the percentiles take 3 parts and the
    // sensitivities 5. The edges of the two rows are therefore not in line.
    auto* grid = new QGridLayout;
    grid->addWidget(envelopeView, 0, 0, 1, 2);
    grid->addLayout(histograms, 0, 2);
    grid->addLayout(spreads, 1, 0);
    grid->addLayout(parts, 1, 1, 1, 2);
    grid->setRowStretch(0, 3);
    grid->setRowStretch(1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 3);

    auto* results = new QWidget;
    auto* column = new QVBoxLayout(results);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(yield);
    column->addWidget(lbNominal);
    column->addLayout(grid, 1);
    return results;
}

// The cast is unchecked. A box without a selection would give -1, which is no ToleranceSource, so
// the box must keep an item selected.
ToleranceSource ToleranceTab::Source() const { return static_cast<ToleranceSource>(cbSource->currentIndex()); }

// The values passed in are not used: Refresh asks sources_ for the design of whichever tab is
// chosen, after the current update has returned to the event loop.
void ToleranceTab::ShowDesign(const DesignValues&, const WorkingValues&) { refreshTimer_->start(0); }

void ToleranceTab::ShowNoDesign() { refreshTimer_->start(0); }

// While the tab was hidden, Refresh returned without reading anything, so the design may have
// changed since. The widget already counts as visible here. An unchanged question starts nothing,
// so switching tabs back and forth keeps the results.
void ToleranceTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Refresh();
}

// Either timer may end in a Start, so both count. While the tab is shown and its source is
// pending, Refresh keeps refreshTimer_ going and this stays true.
bool ToleranceTab::Busy() const
{
    return run_->Busy() || refreshTimer_->isActive() || typingPause_->isActive();
}

int ToleranceTab::RunsStarted() const { return run_->RunsStarted(); }

QString ToleranceTab::StateText() const { return lbState_->text(); }

// The place where the question is read anew. The three checks before Design() leave question_ as
// it was, so a later call still compares with the last question asked. A missing design, in
// contrast, clears it.
void ToleranceTab::Refresh()
{
    // A direct call, from showEvent or from Enter in a box, does the work of one still queued,
    // which would only repeat it.
    refreshTimer_->stop();
    // A value half typed is not asked for: the pause's end reads it whole.
    if (typingPause_->isActive())
        return;
    // A hidden tab would take every core for a result nobody sees: it
    // catches up when shown.
    if (!isVisible())
        return;
    // A study still computing in the background: look again shortly,
    // without spinning the event loop meanwhile.
    if (sources_.Pending(Source())) {
        // The timer is single-shot, so each look arms the next: a study that needs 100 ms more is
        // looked at about five times.
        refreshTimer_->start(20);
        return;
    }
    const std::optional<AnalysedDesign> design = sources_.Design(Source());
    if (!design) {
        // Forgetting the question makes the same design count as new when it comes back. Until
        // then Start finds nothing to run.
        question_.reset();
        request_.reset();
        run_->Cancel();
        SetRunning(false);
        ShowMessage(ToleranceSources::NoDesignText(Source()));
        return;
    }
    // An empty question_ equals no question, so the first design found starts a run. The same
    // design with the same settings leaves the results, or the message after a cancel, as they
    // are.
    ToleranceQuestion question{*design, inputs->Settings()};
    if (question == question_)
        return;
    question_ = std::move(question);
    Start();
}

// Refresh calls this for a new question, btnRun for the one that was cancelled. Without a question
// it does nothing.
void ToleranceTab::Start()
{
    if (!question_)
        return;
    // Must be set before SetRunning(true), which takes the bar's range from its trials. It stays
    // after the run has ended, as ShowAnalysis reads the target and the sweep from it.
    request_ = ToleranceRequest(*question_);
    ShowMessage(ComputingText());
    // The number of this run, by which ShowProgress tells its reports from those of an earlier
    // one.
    shownRun_ = run_->Start(*request_);
    SetRunning(true);
}

// question_ is kept on purpose: a Refresh, for instance when the tab is shown again, then finds
// the same question and does not restart what the user has just stopped. The button does, and so
// does a question that differs.
void ToleranceTab::CancelAsked()
{
    run_->Cancel();
    SetRunning(false);
    ShowMessage(CancelledText());
    // Has to follow SetRunning, which disables the button in both states.
    btnRun->setEnabled(question_.has_value());
}

void ToleranceTab::Finished(const ToleranceRun::Outcome& outcome)
{
    SetRunning(false);
    // An outcome holds either an analysis or a problem, so when the first is not there, std::get
    // finds the second.
    if (const auto* analysis = std::get_if<tolerance::Analysis>(&outcome))
        ShowAnalysis(*analysis);
    else
        ShowMessage(FromUtf8(tolerance::ProblemText(std::get<tolerance::Problem>(outcome))));
}

// Called with true, it needs request_ to be set, as it reads the trials from it unchecked.
void ToleranceTab::SetRunning(bool running)
{
    btnCancel->setEnabled(running);
    // Off while running and also after a finished run, whose question needs no second answer.
    // CancelAsked turns it on again afterwards.
    btnRun->setEnabled(false);
    if (running) {
        progress->setRange(0, request_->trials);
        progress->setValue(0);
        progressTimer_->start();
    } else {
        progressTimer_->stop();
        // One last reading, since the builds finished after the timer's last tick would otherwise
        // be missing from the bar.
        ShowProgress();
    }
}

void ToleranceTab::ShowProgress()
{
    // The count is capped because QProgressBar ignores a value outside its range: 1005 of 1000
    // would leave the bar where it stood instead of filling it.
    const ToleranceRun::ProgressReport report = run_->Progress();
    // A run cancelled for this one may still be winding down: its builds are not this run's.
    if (report.run == shownRun_)
        progress->setValue(std::min(report.done, progress->maximum()));
}

// Every view is emptied, not just hidden behind the message, so no figure of an earlier design is
// left when the results page returns. With shown_ reset, ShownAnalysis() is empty for as long as
// the message stands.
void ToleranceTab::ShowMessage(const QString& message)
{
    shown_.reset();
    lbState_->setText(message);
    pages_->setCurrentWidget(lbState_);
    envelopeView->Clear();
    bandwidthView->Clear();
    rippleView->Clear();
    // Keeps the rows and their labels, whereas the sensitivities lose their rows, as their number
    // depends on the design.
    tbPercentiles->clearContents();
    tbSensitivities->setRowCount(0);
    for (QLabel* label : {lbYield, lbInterval, lbNominal, lbTopParts})
        label->clear();
}

// request_ must be the request this analysis answers: the target marks and the swept curve come
// from it, not from the analysis.
void ToleranceTab::ShowAnalysis(const tolerance::Analysis& analysis)
{
    shown_ = analysis;
    ++resultsShown_;
    const tolerance::Request& request = *request_;
    lbYield->setText(YieldText(analysis.yield));
    lbInterval->setText(YieldIntervalText(analysis.yield));
    lbNominal->setText(analysis.nominalMeetsTarget
                           ? QCoreApplication::translate("ToleranceTab", "Filtr s přesnými hodnotami cíl splňuje.")
                           : QCoreApplication::translate("ToleranceTab", "Cíl nesplňuje ani filtr s přesnými "
                                                                         "hodnotami: upravte návrh nebo cíl."));

    const tolerance::Sweep& sweep = request.sweep;
    envelopeView->Show(analysis.envelope,
                       circuit::SweepCircuit(request.circuit, sweep.referenceHz, sweep.loOffsetHz, sweep.hiOffsetHz,
                                             sweep.points),
                       sweep);
    // The band of accepted widths in kHz. A target of 2400 Hz with 10 % gives a spread of 0.1 and
    // marks at 2.16 and 2.64.
    const double bandwidthKhz = KhzOfHz(request.target.bandwidthHz);
    const double spread = request.target.bandwidthPercent / 100;
    bandwidthView->Show(analysis.bandwidth6Hz.histogram, 1000,
                        {bandwidthKhz * (1 - spread), bandwidthKhz * (1 + spread)});
    // One mark instead of two, as the ripple target is a single value without a percentage around
    // it.
    rippleView->Show(analysis.rippleDb.histogram, 1, {request.target.rippleDb});
    ShowPercentiles(analysis);
    ShowSensitivities(analysis);
    // Comes last, so that the page appears already filled.
    pages_->setCurrentWidget(results_);
}

// Values go into the columns by position, so each row must list them in the order of the header:
// design, p5, p50, p95.
void ToleranceTab::ShowPercentiles(const tolerance::Analysis& analysis)
{
    const std::vector<PercentileRow> rows = PercentileRows(analysis);
    tbPercentiles->setRowCount(int(rows.size()));
    QStringList figures;
    for (int row = 0; row < int(rows.size()); ++row) {
        figures.append(rows[std::size_t(row)].figure);
        for (int column = 0; column < int(rows[std::size_t(row)].values.size()); ++column)
            tbPercentiles->setItem(row, column, Cell(rows[std::size_t(row)].values[column]));
    }
    tbPercentiles->setVerticalHeaderLabels(figures);
    // Whole, without scrolling: four rows of numbers a builder compares at a glance.
    tbPercentiles->resizeColumnsToContents();
    // The outer size is added up from header, cells and the frame on both sides, so the columns
    // must have been resized before. Four rows of 21 px under a header of 24 px with a frame of 1
    // px give 24 + 84 + 2 = 110 px.
    const int frame = 2 * tbPercentiles->frameWidth();
    tbPercentiles->setMinimumWidth(tbPercentiles->verticalHeader()->sizeHint().width() +
                                   tbPercentiles->horizontalHeader()->length() + frame);
    tbPercentiles->setFixedHeight(tbPercentiles->horizontalHeader()->sizeHint().height() +
                                  tbPercentiles->verticalHeader()->length() + frame);
}

// The table keeps the order of the analysis, and the lines above it are simply the first entries
// of the same list. They name the parts that matter most as long as the list comes with the
// largest bandwidth share first.
void ToleranceTab::ShowSensitivities(const tolerance::Analysis& analysis)
{
    const std::vector<tolerance::Sensitivity>& parts = analysis.sensitivities;
    tbSensitivities->setRowCount(int(parts.size()));
    for (int row = 0; row < int(parts.size()); ++row) {
        const tolerance::Sensitivity& part = parts[std::size_t(row)];
        tbSensitivities->setItem(row, 0, Cell(QuantityText(part), Qt::AlignLeft | Qt::AlignVCenter));
        tbSensitivities->setItem(row, 1, Cell(WhatVariesText(part), Qt::AlignLeft | Qt::AlignVCenter));
        tbSensitivities->setItem(row, 2, Cell(ShareText(part.bandwidthShare)));
        tbSensitivities->setItem(row, 3, Cell(ShareText(part.centreShare)));
    }
    // At most three lines: two parts give two, and an empty list gives the sentence that no part
    // varies.
    QStringList lines;
    for (std::size_t row = 0; row < std::min(parts.size(), kTopParts); ++row)
        lines.append(BandwidthShareLine(parts[row]));
    lbTopParts->setText(lines.isEmpty() ? QCoreApplication::translate("ToleranceTab", "Žádná součástka se nemění.")
                                        : lines.join(u'\n'));
}

}  // namespace rx57::app
