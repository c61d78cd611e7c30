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
#include "calc/circuit/chosen_values.h"
#include "calc/circuit/circuit_response.h"
#include "calc/circuit/ladder_csv.h"
#include "calc/circuit/matching.h"
#include "calc/circuit/port_response.h"
#include "calc/response/design_circuit.h"
#include "capacitor_table.h"
#include "comparison_plot.h"
#include "czech_text.h"
#include "delay_plot.h"
#include "design_sheet_content.h"
#include "print_design_sheet.h"
#include "sheet_figures.h"
#include "sheet_sources.h"
#include "design_inputs.h"
#include "ladder_labels.h"
#include "ladder_view.h"
#include "matching_panel.h"
#include "netlist_file.h"
#include "save_dialog.h"
#include "side_column.h"
#include "whole_file.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

constexpr int kPlotPoints = 1001;
// The figures of a matched filter come from a finer sweep than the plot:
// the synthesis measured the unmatched one as finely.
constexpr int kAnalysisPoints = 6001;

const QString kComputedValuesTitle = QStringLiteral("Simulace návrhu (vypočtené hodnoty)");


}  // namespace

DesignTab::DesignTab(MessageBoxes& boxes, WorkbenchMemory* memory, QWidget* parent)
    : QWidget(parent), boxes_(boxes), memory_(memory)
{
    inputs = new DesignInputs;
    if (memory)
        inputs->Remember(*memory);
    auto* inputBox = new QGroupBox(QStringLiteral("Zadání"));
    (new QVBoxLayout(inputBox))->addWidget(inputs);

    figures_ = new QWidget;
    QFormLayout* figureRowsLayout = NewWrappingForm(figures_);
    figureRowsLayout->setContentsMargins(0, 0, 0, 0);
    const struct {
        const char* name;
        QLabel** value;
    } figureRows[] = {
        {"Zakončení R:", &lbTermination},         {"Střed pásma:", &lbCentre},
        {"Šířka pásma -3 dB:", &lbBandwidth3},    {"Šířka pásma -6 dB:", &lbBandwidth6},
        {"Zvlnění v propustném pásmu:", &lbRipple}, {"Vložný útlum:", &lbLoss},
    };
    for (const auto& figure : figureRows) {
        *figure.value = new QLabel(QStringLiteral("—"));
        (*figure.value)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figureRowsLayout->addRow(QString::fromUtf8(figure.name), *figure.value);
    }
    passband_ = std::make_unique<PassbandRows>(*figureRowsLayout);
    lbMessage = new QLabel;
    lbMessage->setWordWrap(true);
    lbMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result_ = new QStackedWidget;
    result_->addWidget(figures_);
    result_->addWidget(lbMessage);
    // The figures are those of the computed values, as the synthesis
    // measured them; a matched filter's are of the parts fitted.
    resultBox_ = new QGroupBox(kComputedValuesTitle);
    (new QVBoxLayout(resultBox_))->addWidget(result_);
    matchingPanel = new MatchingPanel;

    btnSaveLadder = new QPushButton(QStringLiteral("Uložit zapojení…"));
    connect(btnSaveLadder, &QPushButton::clicked, this, [this] { SaveLadderAsked(); });
    btnSaveSpice = new QPushButton(QStringLiteral("Uložit SPICE…"));
    btnSaveSheet = new QPushButton(QStringLiteral("Uložit PDF…"));
    btnPrintSheet = new QPushButton(QStringLiteral("Tisk…"));
    connect(btnSaveSpice, &QPushButton::clicked, this, [this] {
        SaveThroughDialog(this, boxes_, memory_,
                          {QStringLiteral("Uložit SPICE"), QStringLiteral("filtr.cir"),
                           QStringLiteral("Netlist SPICE (*.cir)"),
                           [this](const QString& path) { return SaveSpice(path); }});
    });
    connect(btnSaveSheet, &QPushButton::clicked, this, [this] {
        SaveThroughDialog(this, boxes_, memory_,
                          {QStringLiteral("Uložit PDF"), QStringLiteral("navrh.pdf"), QStringLiteral("Dokument PDF (*.pdf)"),
                           [this](const QString& path) { return SaveSheet(path); }});
    });
    connect(btnPrintSheet, &QPushButton::clicked, this, [this] {
        if (const std::optional<SheetSource> source = SheetSourceNow())
            PrintDesignSheet(this, MakeDesignSheet(*source, QDate::currentDate()));
    });
    btnShowDelay = new QPushButton(QStringLiteral("Zobrazit zpoždění"));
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
        plots_->setCurrentWidget(delay ? static_cast<QWidget*>(delayView) : chartView);
    });
    auto* main = new QVBoxLayout;
    main->addWidget(schematic);
    main->addWidget(plots_, 1);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(NewSideColumn(sideContent));
    layout->addLayout(main, 1);

    synthesisTimer_ = new QTimer(this);
    synthesisTimer_->setSingleShot(true);
    synthesisTimer_->setInterval(0);
    connect(synthesisTimer_, &QTimer::timeout, this, [this] { Synthesize(); });
    inputs->OnChanged([this] { synthesisTimer_->start(); });
    if (memory)
        matchingPanel->Remember(*memory, "design");
    // The matching changes only what is simulated, not the synthesis; one
    // still waiting shows the new matching when it runs.
    matchingPanel->OnChanged([this] {
        if (outcome_.filter && !SynthesisPending())
            ShowFilter(*outcome_.filter, inputs->Inputs().fsHz);
    });
    Synthesize();
}

DesignTab::~DesignTab() = default;

const std::vector<double>& DesignTab::DelayMs() const { return delayView->DelayMs(); }

QStringList DesignTab::PassbandTexts() const { return passband_->Texts(); }

std::vector<QPushButton*> DesignTab::SaveButtons() const
{
    return {btnSaveLadder, btnSaveSpice, btnSaveSheet, btnPrintSheet};
}

void DesignTab::ShowDesign(const DesignValues& design, const WorkingValues& values)
{
    design_ = design;
    values_ = values;
    inputs->TakeCrystal(values);
    // The comparison follows a new design even when the crystal stays the same.
    synthesisTimer_->start();
}

void DesignTab::ShowNoDesign()
{
    design_.reset();
    values_ = {};
    synthesisTimer_->start();
}

bool DesignTab::SynthesisPending() const { return synthesisTimer_->isActive(); }

void DesignTab::Synthesize()
{
    ++syntheses_;
    const synthesis::SynthesisInputs in = inputs->Inputs();
    outcome_ = synthesis::Synthesize(in);
    if (outcome_.filter)
        ShowFilter(*outcome_.filter, in.fsHz);
    else
        ShowProblem();
}

void DesignTab::ShowFilter(const synthesis::SynthesizedFilter& filter, double fsHz)
{
    const response::ValueChoice choice = inputs->Values();
    used_ = circuit::WithChosenValues(filter.circuit, choice);
    const std::vector<circuit::ChosenCapacitor> chosen = circuit::ChosenCapacitors(filter.circuit, choice);
    std::vector<CapacitorRow> rows;
    for (const circuit::ChosenCapacitor& capacitor : chosen)
        rows.push_back({FromUtf8(capacitor.name), capacitor.calculatedPf, FromUtf8(capacitor.usedText)});
    ShowCapacitors(*tbCapacitors, rows);
    ladderView->Show(LadderLabels(filter.circuit, chosen));

    const double centreOffsetHz = filter.achieved.centreHz - fsHz;
    const auto [lo, hi] = SynthesisPlotSpanHz(filter, inputs->Inputs());
    curve_ = SynthesisCurve(*used_, filter, inputs->Inputs());
    response::Figures edges = response::Analyse(curve_);
    centreHz_ = fsHz + edges.centreOffsetHz.value_or(centreOffsetHz);
    matchingPanel->ShowSections(*used_, centreHz_, choice);
    const std::optional<circuit::Matching> matching = matchingPanel->Chosen(choice);
    simulated_ = matching ? circuit::WithMatching(*used_, *matching, centreHz_) : *used_;
    if (matching) {
        curve_ = circuit::SweepCircuit(*simulated_, fsHz, lo, hi, kPlotPoints);
        edges = response::Analyse(circuit::SweepCircuit(*simulated_, fsHz, lo, hi, kAnalysisPoints));
    }
    tableCurve_ = TableDesignCurve(fsHz, lo, hi);
    chartView->Show(curve_, tableCurve_, lo, hi);
    // The delay of the fitted parts, as the curve above; its figures across
    // the -3 dB band of that curve.
    delayView->Show(*simulated_, fsHz, curve_, lo / 1000, hi / 1000);
    passband_->Show(DesignPassband(*simulated_, fsHz, edges, centreOffsetHz));

    if (matching) {
        ShowMatchedFigures(edges, fsHz, matching->systemOhm);
    } else {
        resultBox_->setTitle(kComputedValuesTitle);
        const FigureRows figures = SynthesisFigures(filter);
        QLabel* const labels[] = {lbTermination, lbCentre, lbBandwidth3, lbBandwidth6, lbRipple, lbLoss};
        for (std::size_t row = 0; row < figures.size(); ++row)
            labels[row]->setText(figures[row].second);
    }
    result_->setCurrentWidget(figures_);
    for (QPushButton* button : SaveButtons())
        button->setEnabled(true);
}

void DesignTab::ShowMatchedFigures(const response::Figures& figures, double fsHz, double systemOhm)
{
    resultBox_->setTitle(QStringLiteral("Simulace s přizpůsobením (použité hodnoty)"));
    const FigureRows rows = MatchedSynthesisFigures(figures, fsHz, systemOhm);
    QLabel* const labels[] = {lbTermination, lbCentre, lbBandwidth3, lbBandwidth6, lbRipple, lbLoss};
    for (std::size_t row = 0; row < rows.size(); ++row)
        labels[row]->setText(rows[row].second);
}

void DesignTab::ShowProblem()
{
    used_.reset();
    simulated_.reset();
    matchingPanel->Clear();
    curve_.clear();
    tableCurve_.clear();
    // The synthesis names the widest bandwidth it could reach in the message.
    lbMessage->setText(FromUtf8(outcome_.message));
    result_->setCurrentWidget(lbMessage);
    tbCapacitors->setRowCount(0);
    ladderView->Clear();
    chartView->Clear();
    delayView->Clear();
    passband_->Show(std::nullopt);
    for (QPushButton* button : SaveButtons())
        button->setEnabled(false);
}

std::vector<response::CurvePoint> DesignTab::TableDesignCurve(double fsHz, double loOffsetHz,
                                                              double hiOffsetHz) const
{
    if (!design_)
        return {};
    const synthesis::SynthesisInputs in = inputs->Inputs();
    const response::ResponseInputs table{in.c0Pf, in.q, inputs->Values(), response::Termination::R};
    const std::optional<circuit::Circuit> circuit = response::DesignCircuit(*design_, values_, table);
    if (!circuit)
        return {};
    return circuit::SweepCircuit(*circuit, fsHz, loOffsetHz, hiOffsetHz, kPlotPoints);
}

std::optional<QString> DesignTab::SaveLadder(const QString& path) const
{
    if (!simulated_)
        return QStringLiteral("Soubor %1 nelze uložit: není navržen žádný filtr.").arg(path);
    const std::string csv = circuit::LadderCsv(*simulated_);
    return WriteWholeFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

std::optional<QString> DesignTab::SaveSpice(const QString& path) const
{
    if (!simulated_ || curve_.empty())
        return QStringLiteral("Soubor %1 nelze uložit: není navržen žádný filtr.").arg(path);
    return SaveNetlist(path, *simulated_, inputs->Inputs().fsHz, curve_);
}

std::optional<SheetSource> DesignTab::SheetSourceNow() const
{
    if (!outcome_.filter || curve_.empty())
        return std::nullopt;
    SheetSource source = SynthesisSheetSource(inputs->Inputs(), *outcome_.filter, inputs->Values(),
                                              {curve_.front().offsetHz, curve_.back().offsetHz});
    source.centreHz = centreHz_;
    if (const std::optional<circuit::Matching> matching = matchingPanel->Chosen(source.values))
        MatchSynthesisSheet(source, *matching, centreHz_);
    return source;
}

std::optional<QString> DesignTab::SaveSheet(const QString& path) const
{
    const std::optional<SheetSource> source = SheetSourceNow();
    if (!source)
        return QStringLiteral("Soubor %1 nelze uložit: není navržen žádný filtr.").arg(path);
    return SaveDesignSheetPdf(path, MakeDesignSheet(*source, QDate::currentDate()));
}

void DesignTab::SaveLadderAsked()
{
    SaveThroughDialog(this, boxes_, memory_,
                      {QStringLiteral("Uložit zapojení"), QStringLiteral("zapojeni.csv"), QStringLiteral("Data CSV (*.csv)"),
                       [this](const QString& path) { return SaveLadder(path); }});
}

}  // namespace rx57::app
