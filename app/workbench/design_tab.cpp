/*
 * Turns the inputs of the tab into a study and puts that study into the figures, table, schematic,
 * plots and files. A change of an input starts a zero-length timer, whose timeout calls Recompute.
 * That either reuses the synthesis already held or hands a request to StudyRun, and both ways end
 * in Show, which stores the study and fills the widgets through ShowFilter or ShowProblem. Saving
 * and printing read the stored study_, not the inputs, so they match what was last shown.
 */
#include "design_tab.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/message_boxes.h"
#include "calc/study/study_files.h"
#include "capacitor_table.h"
#include "comparison_plot.h"
#include "czech_text.h"
#include "delay_plot.h"
#include "design_inputs.h"
#include "ladder_view.h"
#include "matching_panel.h"
#include "print_design_sheet.h"
#include "save_dialog.h"
#include "sheet/ladder_labels.h"
#include "sheet/sheet_of_study.h"
#include "side_column.h"
#include "settings/whole_file.h"
#include "study_run.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

constexpr int kDesignPlotPoints = 1001;

// Used by the constructor and by ShowFilter, so both write the same title. Being a function, it
// calls tr() when the title is set and not during static initialisation.
QString DesignComputedValuesTitle() { return DesignTab::tr("Simulace návrhu (vypočtené hodnoty)"); }

}  // namespace

DesignTab::DesignTab(MessageBoxes& boxes, WorkbenchMemory* memory, MeasuredPageSource measuredPage, QWidget* parent)
    : QWidget(parent), boxes_(boxes), memory_(memory), measuredPage_(std::move(measuredPage))
{
    inputs = new DesignInputs;
    // Comes before OnChanged is hooked up below: synthesisTimer_, which that handler starts, does
    // not exist yet.
    if (memory)
        inputs->Remember(*memory);
    auto* inputBox = new QGroupBox(tr("Zadání"));
    (new QVBoxLayout(inputBox))->addWidget(inputs);

    figures_ = new QWidget;
    QFormLayout* figureRowsLayout = NewWrappingForm(figures_);
    figureRowsLayout->setContentsMargins(0, 0, 0, 0);
    // Pairs each row's text with the address of the member that is to point to its value label.
    // QT_TRANSLATE_NOOP only marks the text for extraction; the tr() in the loop translates it.
    const struct {
        const char* name;
        QLabel** value;
    } figureRows[] = {
        {QT_TRANSLATE_NOOP("DesignTab", "Zakončení R:"), &lbTermination},
        {QT_TRANSLATE_NOOP("DesignTab", "Střed pásma:"), &lbCentre},
        {QT_TRANSLATE_NOOP("DesignTab", "Šířka pásma -3 dB:"), &lbBandwidth3},
        {QT_TRANSLATE_NOOP("DesignTab", "Šířka pásma -6 dB:"), &lbBandwidth6},
        {QT_TRANSLATE_NOOP("DesignTab", "Zvlnění v propustném pásmu:"), &lbRipple},
        {QT_TRANSLATE_NOOP("DesignTab", "Vložný útlum:"), &lbLoss},
    };
    for (const auto& figure : figureRows) {
        *figure.value = new QLabel(QStringLiteral("—"));
        (*figure.value)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figureRowsLayout->addRow(tr(figure.name), *figure.value);
    }
    passband_ = std::make_unique<PassbandRows>(*figureRowsLayout);
    lbMessage = new QLabel;
    lbMessage->setWordWrap(true);
    lbMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Shows one page at a time: the figures of a filter, or the message in their place when there
    // is none.
    result_ = new QStackedWidget;
    result_->addWidget(figures_);
    result_->addWidget(lbMessage);
    // The figures are those of the computed values, as the synthesis
    // measured them; a matched filter's are of the parts fitted.
    resultBox_ = new QGroupBox(DesignComputedValuesTitle());
    (new QVBoxLayout(resultBox_))->addWidget(result_);
    matchingPanel = new MatchingPanel;

    btnSaveLadder = new QPushButton(tr("Uložit zapojení…"));
    connect(btnSaveLadder, &QPushButton::clicked, this, [this] { SaveLadderAsked(); });
    btnSaveSpice = new QPushButton(tr("Uložit SPICE…"));
    btnSaveSheet = new QPushButton(tr("Uložit PDF…"));
    btnPrintSheet = new QPushButton(tr("Tisk…"));
    connect(btnSaveSpice, &QPushButton::clicked, this, [this] {
        SaveThroughDialog(this, boxes_, memory_,
                          {tr("Uložit SPICE"), tr("filtr.cir"),
                           tr("Netlist SPICE (*.cir)"),
                           [this](const QString& path) { return SaveSpice(path); }});
    });
    connect(btnSaveSheet, &QPushButton::clicked, this, [this] {
        SaveThroughDialog(this, boxes_, memory_,
                          {tr("Uložit PDF"), tr("navrh.pdf"), tr("Dokument PDF (*.pdf)"),
                           [this](const QString& path) { return SaveSheet(path); }});
    });
    connect(btnPrintSheet, &QPushButton::clicked, this, [this] {
        // Printing has no failure text to return as the saves have, so without a design the click
        // does nothing.
        if (study_.HasDesign())
            PrintDesignSheet(this, Sheet());
    });
    btnShowDelay = new QPushButton(tr("Zobrazit zpoždění"));
    btnShowDelay->setCheckable(true);
    auto* buttons = new QGridLayout;
    buttons->addWidget(btnShowDelay, 0, 0, 1, 2);
    buttons->addWidget(btnSaveLadder, 1, 0, 1, 2);
    buttons->addWidget(btnSaveSpice, 2, 0);
    buttons->addWidget(btnSaveSheet, 2, 1);
    buttons->addWidget(btnPrintSheet, 3, 0, 1, 2);

    tbCapacitors = NewCapacitorTable();
    // A long ladder has forty capacitors: more of them in view.
    tbCapacitors->verticalHeader()->setDefaultSectionSize(tbCapacitors->fontMetrics().height() + 6);
    tbCapacitors->setMinimumHeight(4 * tbCapacitors->fontMetrics().height());
    auto* sideContent = new QWidget;
    auto* side = new QVBoxLayout(sideContent);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(inputBox);
    side->addWidget(resultBox_);
    side->addWidget(tbCapacitors, 1);
    side->addWidget(matchingPanel);
    side->addLayout(buttons);

    ladderView = new LadderView;
    QScrollArea* schematic = NewSchematicArea(ladderView);

    chartView = new ComparisonPlot;
    delayView = new DelayPlot;
    // The schematic leaves no height for a second plot on a small screen:
    // the delay takes the place of S21 at the user's choice.
    plots_ = new QStackedWidget;
    plots_->addWidget(chartView);
    plots_->addWidget(delayView);
    connect(btnShowDelay, &QPushButton::toggled, this, [this](bool delay) {
        // The two plots are unrelated pointer types, so one is cast to QWidget* to give the
        // conditional a common type.
        plots_->setCurrentWidget(delay ? static_cast<QWidget*>(delayView) : chartView);
    });
    auto* main = new QVBoxLayout;
    main->addWidget(schematic);
    main->addWidget(plots_, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(NewSideColumn(sideContent));
    layout->addLayout(main, 1);

    // With an interval of 0 the timer fires once control is back in the event loop, and starting
    // it again while it waits does not add a second timeout. The several inputs that
    // DesignForCrystal sets in a row therefore lead to one Recompute.
    synthesisTimer_ = new QTimer(this);
    synthesisTimer_->setSingleShot(true);
    synthesisTimer_->setInterval(0);
    connect(synthesisTimer_, &QTimer::timeout, this, [this] { Recompute(); });
    // The inputs come from the request that was run, not from the widgets, which may have changed
    // meanwhile. std::get throws for any other kind of source; Recompute, which makes the only
    // call to Start here, passes a SynthesisRequest.
    studyRun_ = new StudyRun(
        [this](study::DesignStudy studied, const study::DesignSource& source) {
            Show(std::move(studied), std::get<study::SynthesisRequest>(source).inputs);
        },
        this);
    inputs->OnChanged([this] { synthesisTimer_->start(); });
    inputs->OnFollowAsked([this] {
        // values_ is what ShowDesign last stored, and ShowNoDesign resets it. Without a positive
        // Fs there is no crystal to go back to.
        if (values_.Fs > 0)
            inputs->TakeCrystal(values_, true);
    });
    if (memory)
        matchingPanel->Remember(*memory, "design");
    // The matching changes only what is simulated, not the synthesis; one
    // still waiting shows the new matching when it runs.
    matchingPanel->OnChanged([this] {
        if (!synthesisTimer_->isActive())
            Recompute();
    });
    // Last, because Show writes to widgets created all through this constructor. Run at once and
    // not in the background, so study_ is filled before the constructor returns.
    Recompute(true);
}

// Defaulted here and not in the header, where PassbandRows is only declared: the unique_ptr needs
// the complete type to delete it.
DesignTab::~DesignTab() = default;

const std::vector<double>& DesignTab::DelayMs() const { return delayView->DelayMs(); }

QStringList DesignTab::PassbandTexts() const { return passband_->Texts(); }

// ShowFilter enables these together and ShowProblem disables them together; a new button that
// needs a design belongs in this list.
std::vector<QPushButton*> DesignTab::SaveButtons() const
{
    return {btnSaveLadder, btnSaveSpice, btnSaveSheet, btnPrintSheet};
}

void DesignTab::ShowDesign(const DesignValues& design, const WorkingValues& values)
{
    // Kept for later as well: each Recompute passes the pair on as the design to compare with, and
    // values_ is what the inputs return to when following is asked for.
    design_ = design;
    values_ = values;
    inputs->TakeCrystal(values);
    // The comparison follows a new design even when the crystal stays the same.
    synthesisTimer_->start();
}

void DesignTab::DesignForCrystal(const WorkingValues& values, int crystals, double c0Pf, double q)
{
    // The crystal goes in first, so the count, C0 and Q given here stand whatever this call sets.
    // design_ and values_ are left alone: the comparison stays with the design last shown. No
    // timer is started here; the new study relies on OnChanged.
    inputs->TakeCrystal(values, true);
    inputs->sbCrystals->setValue(crystals);
    inputs->edC0->setValue(c0Pf);
    inputs->edQ->setValue(q);
    inputs->cbLevel->setCurrentIndex(0);  // -6 dB, as the main window's B
}

void DesignTab::ShowNoDesign()
{
    // Both are reset together, since values_ belongs to design_. If the inputs are still those of
    // the last synthesis, the study that follows reuses it and only loses the comparison.
    design_.reset();
    values_ = {};
    synthesisTimer_->start();
}

// The timer covers the wait between a change and Recompute, StudyRun the time from there to the
// result. Either alone would leave a gap in which the old study looks current.
bool DesignTab::SynthesisPending() const { return synthesisTimer_->isActive() || studyRun_->Busy(); }

std::optional<circuit::Circuit> DesignTab::UsedCircuit() const
{
    return study_.HasDesign() ? std::optional(study_.used) : std::nullopt;
}

std::optional<circuit::Circuit> DesignTab::SimulatedCircuit() const
{
    return study_.HasDesign() ? std::optional(study_.simulated) : std::nullopt;
}

// Everything a study needs is read from the widgets here, before any background work starts.
// Whether a synthesis is needed depends on the inputs alone: the options and the compared design
// are not part of the test.
void DesignTab::Recompute(bool now)
{
    study::SynthesisRequest request{inputs->Inputs(), std::nullopt, std::nullopt};
    if (design_)
        request.comparedWith = study::TableDesign{*design_, values_};
    study::StudyOptions options;
    options.values = inputs->Values();
    options.matching = matchingPanel->Parts();
    options.matched = matchingPanel->On();
    options.points = kDesignPlotPoints;
    // synthesizedFrom_ is empty before the first result, which compares unequal and so forces a
    // synthesis. It is also set when a synthesis found no filter, so unchanged inputs do not
    // repeat a failed one. It moves on only in Show: a matching changed while a synthesis runs
    // comes past this test and goes to StudyRun with the new options.
    if (synthesizedFrom_ == request.inputs) {
        // No synthesis: well within a frame. A synthesis still running
        // for inputs since changed back is of no use any more.
        studyRun_->Cancel();
        // Copied, not moved: study_ stays whole until Show replaces it.
        request.synthesized = study_.synthesis;
        Show(study::Study(request, options), request.inputs);
        return;
    }
    // Counts syntheses asked for, including those cancelled before they end.
    ++syntheses_;
    if (now) {
        Show(study::Study(request, options), request.inputs);
        return;
    }
    studyRun_->Start(std::move(request), options);
}

// The one place that writes study_ and synthesizedFrom_. `from` must be the inputs `studied` was
// made from, or Recompute would later reuse a synthesis for the wrong inputs.
void DesignTab::Show(study::DesignStudy studied, const synthesis::SynthesisInputs& from)
{
    study_ = std::move(studied);
    synthesizedFrom_ = from;
    if (study_.HasDesign())
        ShowFilter();
    else
        ShowProblem();
}

void DesignTab::ShowFilter()
{
    std::vector<CapacitorRow> rows;
    for (const study::CapacitorRow& capacitor : study_.capacitors)
        rows.push_back({FromUtf8(capacitor.name), capacitor.calculatedPf, FromUtf8(capacitor.usedText)});
    ShowCapacitors(*tbCapacitors, rows);
    // The sheet's schematic: matched, with the sections.
    ladderView->Show(sheet::LadderLabels(study_.sheet.exact, study_.sheet.capacitors));
    matchingPanel->ShowSections(study_.matchedForms);
    chartView->Show(study_.S21Curve(), study_.comparison, study_.loOffsetHz, study_.hiOffsetHz);
    // The delay of the fitted parts, as the curve above; its figures across
    // the -3 dB band of that curve.
    delayView->Show(study_);
    passband_->Show(study_.passbandRows);
    // The figures are those of the computed values, as the synthesis
    // measured them; a matched filter's are of the parts fitted.
    resultBox_->setTitle(matchingPanel->On() ? tr("Simulace s přizpůsobením (použité hodnoty)")
                                             : DesignComputedValuesTitle());
    // Paired with study_.figureRows by position, so the order here must be the order of the rows
    // there. The loop stops at the shorter of the two, so a seventh row would not run past this
    // array.
    QLabel* const labels[] = {lbTermination, lbCentre, lbBandwidth3, lbBandwidth6, lbRipple, lbLoss};
    for (std::size_t row = 0; row < study_.figureRows.size() && row < std::size(labels); ++row)
        labels[row]->setText(FromUtf8(study_.figureRows[row].second));
    result_->setCurrentWidget(figures_);
    for (QPushButton* button : SaveButtons())
        button->setEnabled(true);
}

// Empties every view that ShowFilter fills, so nothing of an earlier filter stands beside the
// message. The six figure labels keep their old text, hidden behind the message page, until
// ShowFilter writes them again.
void DesignTab::ShowProblem()
{
    matchingPanel->Clear();
    // The synthesis names the widest bandwidth it could reach in the message.
    lbMessage->setText(FromUtf8(study_.message));
    result_->setCurrentWidget(lbMessage);
    tbCapacitors->setRowCount(0);
    ladderView->Clear();
    chartView->Clear();
    delayView->Clear();
    passband_->Show({});
    for (QPushButton* button : SaveButtons())
        button->setEnabled(false);
}

namespace {

// The buttons are disabled while there is no design, but the save methods are public and can be
// called without them.
QString NoFilter(const QString& path)
{
    return DesignTab::tr("Soubor %1 nelze uložit: není navržen žádný filtr.").arg(path);
}

}  // namespace

std::optional<QString> DesignTab::SaveLadder(const QString& path) const
{
    if (!study_.HasDesign())
        return NoFilter(path);
    return settings::WriteWholeFile(path, study::LadderCsv(study_));
}

std::optional<QString> DesignTab::SaveSpice(const QString& path) const
{
    // The netlist runs over the plotted sweep, so an empty sweep is refused with the same text as
    // a missing design. SaveLadder asks only for the design.
    if (!study_.HasDesign() || study_.sweep.empty())
        return NoFilter(path);
    return settings::WriteWholeFile(path, study::SpiceNetlist(study_));
}

std::optional<QString> DesignTab::SaveSheet(const QString& path) const
{
    if (!study_.HasDesign() || study_.sweep.empty())
        return NoFilter(path);
    return sheet::SaveDesignSheetPdf(path, Sheet());
}

sheet::DesignSheet DesignTab::Sheet() const
{
    // Built afresh for each save or print, so it carries the date of that day. The callers check
    // HasDesign first.
    sheet::DesignSheet designed = sheet::SheetOfStudy(study_.sheet, QDate::currentDate());
    // The source is optional, and calling an empty std::function throws. When it returns nothing,
    // the sheet has no measured page.
    if (measuredPage_)
        designed.measured = measuredPage_();
    return designed;
}

void DesignTab::SaveLadderAsked()
{
    SaveThroughDialog(this, boxes_, memory_,
                      {tr("Uložit zapojení"), tr("zapojeni.csv"), tr("Data CSV (*.csv)"),
                       [this](const QString& path) { return SaveLadder(path); }});
}

}  // namespace rx57::app
