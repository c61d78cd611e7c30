#include "response_tab.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include <cmath>

#include "app/message_boxes.h"
#include "calc/study/figure_text.h"
#include "calc/study/figure_rows.h"
#include "calc/study/study_files.h"
#include "calc/units.h"
#include "capacitor_table.h"
#include "delay_plot.h"
#include "matching_panel.h"
#include "print_design_sheet.h"
#include "s21_plot_frame.h"
#include "sheet/sheet_of_study.h"
#include "chart_picture.h"
#include "czech_text.h"
#include "warning_label.h"
#include "decimal_point.h"
#include "save_dialog.h"
#include "side_column.h"
#include "settings/whole_file.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

constexpr int kResponsePlotPoints = 1001;
constexpr double kPlotFloorDb = -90;

// Asked for when shown, not kept: the language is chosen after static
// initialization.
QString ResponseNothingYetText()
{
    return ResponseTab::tr("Zatím nebyl vypočten žádný filtr. Zadejte hodnoty krystalu v hlavním "
                           "okně a stiskněte „Výpočet filtru“.");
}

QString ResponseNoDesignText()
{
    return ResponseTab::tr("Zadané hodnoty nedávají žádný filtr. Opravte je v hlavním okně "
                           "a stiskněte „Výpočet filtru“.");
}

QString ResponseNotSimulableText()
{
    return ResponseTab::tr("Tento návrh nelze simulovat: hodnoty filtru nejsou kladné "
                           "(zkontrolujte pořadí zadaných kmitočtů).");
}

const QString kNone = QStringLiteral("—");
constexpr QSize kChartMinimum(360, 270);

QString NothingToSave(const QString& path)
{
    return ResponseTab::tr("Soubor %1 nebyl uložen: není vypočten filtr, který lze simulovat.").arg(path);
}

// Rows of a caption and a value that the user can select and copy. In a
// narrow window a value goes below its caption rather than cutting either.
QFormLayout* NewValueRows(const std::vector<std::pair<QString, QLabel**>>& rows)
{
    auto* form = NewWrappingForm();
    for (const auto& [caption, value] : rows) {
        *value = new QLabel(kNone);
        (*value)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(caption, *value);
    }
    return form;
}

}  // namespace

ResponseTab::~ResponseTab() = default;

ResponseTab::ResponseTab(MessageBoxes& boxes, WorkbenchMemory* memory, QWidget* parent)
    : QWidget(parent), boxes_(boxes), memory_(memory)
{
    QWidget* side = NewSidePanel();
    chart_ = NewChart();
    chartView = new QChartView(chart_);
    chartView->setRenderHint(QPainter::Antialiasing);
    // Below this the axis titles and the legend entries are cut short.
    chartView->setMinimumSize(kChartMinimum);

    delayView = new DelayPlot;
    plots_ = new QWidget;
    auto* plots = new QVBoxLayout(plots_);
    plots->setContentsMargins(0, 0, 0, 0);
    plots->addWidget(chartView, 3);
    plots->addWidget(delayView, 2);

    lbState_ = new QLabel(ResponseNothingYetText());
    lbState_->setAlignment(Qt::AlignCenter);
    lbState_->setWordWrap(true);
    pages_ = new QStackedWidget;
    pages_->addWidget(lbState_);
    pages_->addWidget(plots_);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pages_, 3);
    layout->addWidget(NewSideColumn(side), 2);

    if (memory) {
        memory->Bind(edC0, "response.c0Pf");
        memory->Bind(edQ, "response.q");
        memory->Bind(cbValues, "response.values");
        memory->Bind(cbVariant, "response.termination");
        matchingPanel->Remember(*memory, "response");
    }
    const auto recompute = [this] { Recompute(); };
    connect(edC0, &QDoubleSpinBox::valueChanged, this, recompute);
    connect(edQ, &QDoubleSpinBox::valueChanged, this, recompute);
    connect(cbValues, &QComboBox::currentIndexChanged, this, recompute);
    connect(cbVariant, &QComboBox::currentIndexChanged, this, recompute);
    matchingPanel->OnChanged(recompute);
    Recompute();
}

QWidget* ResponseTab::NewSidePanel()
{
    edC0 = NewNumberBox(0, 100, 1, 0.5, 4, " pF");
    edQ = NewNumberBox(100, 10'000'000, 0, 10'000, 100'000, "");
    cbValues = NewValueChoiceBox();
    cbVariant = new QComboBox;
    cbVariant->addItems({tr("R na obou koncích"), tr("CG na zem, zakončení RG")});

    auto* inputs = NewWrappingForm();
    inputs->addRow(tr("Kapacita držáku C0:"), edC0);
    inputs->addRow(tr("Činitel jakosti Q:"), edQ);
    inputs->addRow(tr("Hodnoty kondenzátorů:"), cbValues);
    inputs->addRow(tr("Zakončení:"), cbVariant);

    matchingPanel = new MatchingPanel;

    auto* crystal = new QGroupBox(tr("Krystal při zvolených C0 a Q"));
    crystal->setLayout(NewValueRows({{tr("Dynamická indukčnost Lm:"), &lbLm},
                                     {tr("Dynamická kapacita Cm:"), &lbCm},
                                     {tr("Dynamický odpor Rm:"), &lbRm},
                                     {tr("Paralelní rezonance fp:"), &lbFp},
                                     {tr("Odstup fp − fs:"), &lbGap}}));

    tbCapacitors = NewCapacitorTable();
    tbCapacitors->setMinimumHeight(4 * tbCapacitors->fontMetrics().height());

    // The captions the design sheet prints with the same figures.
    const study::FigureRows names = study::TableDesignFigures({}, 0);
    figureValues_.resize(names.size());
    std::vector<std::pair<QString, QLabel**>> figureRows;
    for (std::size_t row = 0; row < names.size(); ++row)
        figureRows.emplace_back(FromUtf8(names[row].first) + QLatin1Char(':'), &figureValues_[row]);
    QFormLayout* figures = NewValueRows(figureRows);
    passband_ = std::make_unique<PassbandRows>(*figures);

    btnSavePlot = new QPushButton(tr("Uložit graf…"));
    btnSaveData = new QPushButton(tr("Uložit data…"));
    btnSaveLadder = new QPushButton(tr("Uložit zapojení…"));
    connect(btnSavePlot, &QPushButton::clicked, this, [this] { SavePlotAsked(); });
    connect(btnSaveData, &QPushButton::clicked, this, [this] { SaveDataAsked(); });
    connect(btnSaveLadder, &QPushButton::clicked, this, [this] { SaveLadderAsked(); });
    btnSaveSpice = new QPushButton(tr("Uložit SPICE…"));
    btnSaveSheet = new QPushButton(tr("Uložit PDF…"));
    btnPrintSheet = new QPushButton(tr("Tisk…"));
    connect(btnSaveSpice, &QPushButton::clicked, this, [this] { SaveSpiceAsked(); });
    connect(btnSaveSheet, &QPushButton::clicked, this, [this] { SaveSheetAsked(); });
    connect(btnPrintSheet, &QPushButton::clicked, this, [this] { PrintSheetAsked(); });
    // Two a row, so the column stays narrow enough for the plot beside it.
    auto* buttons = new QGridLayout;
    buttons->addWidget(btnSavePlot, 0, 0);
    buttons->addWidget(btnSaveData, 0, 1);
    buttons->addWidget(btnSaveLadder, 1, 0, 1, 2);
    buttons->addWidget(btnSaveSpice, 2, 0);
    buttons->addWidget(btnSaveSheet, 2, 1);
    buttons->addWidget(btnPrintSheet, 3, 0, 1, 2);

    auto* side = new QWidget;
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(inputs);
    column->addWidget(crystal);
    column->addWidget(tbCapacitors, 1);
    column->addLayout(figures);
    lbWidth = NewCautionLabel();
    btnDesignForCrystal = new QPushButton(tr("Navrhnout pro tento krystal"));
    btnDesignForCrystal->setToolTip(tr("Otevře „Návrh“ se stejným krystalem, počtem krystalů a šířkou "
                                       "pásma -6 dB."));
    connect(btnDesignForCrystal, &QPushButton::clicked, this, [this] {
        if (designAsked_ && design_)
            designAsked_(values_, design_->design->crystals, edC0->value(), edQ->value());
    });
    btnDesignForCrystal->hide();
    column->addWidget(lbWidth);
    column->addWidget(btnDesignForCrystal);
    column->addWidget(matchingPanel);
    column->addLayout(buttons);
    return side;
}

QChart* ResponseTab::NewChart()
{
    auto* chart = new QChart;
    chart->setTitle(tr("Přenos S21"));
    // The axes write "." as every other number of the workbench, whatever the locale.
    chart->setLocalizeNumbers(false);
    s21_ = new QLineSeries;
    s21_->setName(QStringLiteral("S21"));
    s21_->setPen(QPen(QColor(30, 90, 180), 2));
    // An area series does not own its edge series: they are its children.
    bandwidth_ = new QAreaSeries;
    bandwidth_->setUpperSeries(new QLineSeries(bandwidth_));
    bandwidth_->setLowerSeries(new QLineSeries(bandwidth_));
    bandwidth_->setName(tr("šířka B"));
    bandwidth_->setColor(QColor(120, 170, 230, 70));
    bandwidth_->setBorderColor(QColor(120, 170, 230, 120));
    chart->addSeries(bandwidth_);
    chart->addSeries(s21_);
    axisX_ = new QValueAxis;
    axisX_->setTitleText(tr("Odchylka od fs [kHz]"));
    axisY_ = new QValueAxis;
    axisY_->setTitleText(QStringLiteral("S21 [dB]"));
    axisY_->setRange(kPlotFloorDb, 0);
    axisY_->setTickCount(10);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(axisX_, Qt::AlignBottom);
    chart->addAxis(axisY_, Qt::AlignLeft);
    const struct {
        const char* name;
        Qt::PenStyle style;
        QColor colour;
    } edges[] = {{"-3 dB", Qt::DashLine, QColor(200, 120, 0)},
                 {"-6 dB", Qt::SolidLine, QColor(200, 30, 30)},
                 {"-60 dB", Qt::DotLine, QColor(90, 90, 90)}};
    for (const auto& edge : edges) {
        for (int side = 0; side < 2; ++side) {
            auto* marker = new QLineSeries;
            marker->setName(QString::fromUtf8(edge.name));
            marker->setPen(QPen(edge.colour, 1.2, edge.style));
            chart->addSeries(marker);
            edgeMarkers_.push_back(marker);
        }
    }
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    // One legend entry per edge level, not one per line. The levels alone
    // name them: with "hrany" before each, the legend no longer fits a
    // small screen and Qt cuts "-6 dB" and "-60 dB" to the same text.
    for (std::size_t i = 1; i < edgeMarkers_.size(); i += 2)
        for (QLegendMarker* marker : chart->legend()->markers(edgeMarkers_[i]))
            marker->setVisible(false);
    return chart;
}

std::vector<QPushButton*> ResponseTab::SaveButtons() const
{
    return {btnSavePlot, btnSaveData, btnSaveLadder, btnSaveSpice, btnSaveSheet, btnPrintSheet};
}

std::optional<circuit::Circuit> ResponseTab::SimulatedCircuit() const
{
    if (!study_.HasDesign() || study_.sweep.empty())
        return std::nullopt;
    return study_.simulated;
}

std::optional<double> ResponseTab::FsHz() const
{
    return design_ ? std::optional(values_.FsHz()) : std::nullopt;
}

std::optional<double> ResponseTab::BandwidthHz() const
{
    return design_ ? std::optional(values_.BandwidthHz()) : std::nullopt;
}

const std::vector<double>& ResponseTab::DelayMs() const { return delayView->DelayMs(); }

void ResponseTab::ShowDesign(const DesignValues& design, const WorkingValues& values)
{
    design_ = design;
    values_ = values;
    Recompute();
}

void ResponseTab::ShowNoDesign()
{
    design_.reset();
    values_ = {};
    toldNoDesign_ = true;
    Recompute();
}

study::StudyOptions ResponseTab::Options() const
{
    study::StudyOptions options;
    options.c0Pf = edC0->value();
    options.q = edQ->value();
    options.values = ChosenValues(*cbValues);
    options.termination = static_cast<response::Termination>(cbVariant->currentIndex());
    options.matching = matchingPanel->Parts();
    options.matched = matchingPanel->On();
    options.points = kResponsePlotPoints;
    return options;
}

void ResponseTab::Recompute()
{
    if (!design_) {
        study_ = {};
        ShowNothing(toldNoDesign_ ? ResponseNoDesignText() : ResponseNothingYetText());
        return;
    }
    study_ = study::Study(study::TableDesign{*design_, values_}, Options());
    if (!study_.HasDesign()) {
        ShowNothing(ResponseNotSimulableText());
        return;
    }
    matchingPanel->ShowSections(study_.matchedForms);

    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(study_.sweep.size()));
    // True values: the stopband leaves the plot at its frame (SaveChartPicture
    // cuts it there in an SVG too) instead of lying along the floor.
    for (const study::StudyPoint& point : study_.sweep)
        points.append(S21Point(point.offsetHz, point.s21Db));
    s21_->replace(points);
    // A ladder's passband lies above fs: the requested width is shown about
    // the centre the filter actually has.
    const double centre = KhzOfHz(study_.figures.centreOffsetHz.value_or(0));
    const double halfB = study_.bandwidthHz / 2000;
    bandwidth_->upperSeries()->replace({QPointF(centre - halfB, 0), QPointF(centre + halfB, 0)});
    bandwidth_->lowerSeries()->replace(
        {QPointF(centre - halfB, kPlotFloorDb), QPointF(centre + halfB, kPlotFloorDb)});
    axisX_->setRange(KhzOfHz(study_.loOffsetHz), KhzOfHz(study_.hiOffsetHz));
    MarkEdges();
    ShowWidthShortfall();
    ShowCapacitors();
    for (std::size_t row = 0; row < study_.figureRows.size(); ++row)
        figureValues_[row]->setText(FromUtf8(study_.figureRows[row].second));
    ShowCrystal();
    delayView->Show(study_);
    passband_->Show(study_.passbandRows);
    for (QPushButton* button : SaveButtons())
        button->setEnabled(true);
    pages_->setCurrentWidget(plots_);
}

void ResponseTab::OnDesignAsked(DesignAsked asked) { designAsked_ = std::move(asked); }

void ResponseTab::ShowWidthShortfall()
{
    const std::optional<std::string> text =
        study_.figures.bandwidth6Hz && design_
            ? study::WidthShortfallText(*study_.figures.bandwidth6Hz, values_.BandwidthHz())
            : std::nullopt;
    lbWidth->setText(text ? FromUtf8(*text) : QString());
    lbWidth->setVisible(text.has_value());
    btnDesignForCrystal->setVisible(text.has_value());
}

void ResponseTab::ShowNothing(const QString& why)
{
    lbWidth->hide();
    btnDesignForCrystal->hide();
    matchingPanel->Clear();
    delayView->Clear();
    s21_->clear();
    bandwidth_->upperSeries()->clear();
    bandwidth_->lowerSeries()->clear();
    for (QLineSeries* marker : edgeMarkers_)
        marker->clear();
    tbCapacitors->setRowCount(0);
    for (QLabel* value : figureValues_)
        value->setText(kNone);
    passband_->Show({});
    for (QLabel* value : {lbLm, lbCm, lbRm, lbFp, lbGap})
        value->setText(kNone);
    for (QPushButton* button : SaveButtons())
        button->setEnabled(false);
    lbState_->setText(why);
    pages_->setCurrentWidget(lbState_);
}

void ResponseTab::ShowCrystal()
{
    const std::optional<CrystalData>& crystal = study_.crystal;
    if (!crystal) {
        for (QLabel* value : {lbLm, lbCm, lbRm, lbFp, lbGap})
            value->setText(kNone);
        return;
    }
    lbLm->setText(Decimal(study_.lmH, 6) + QStringLiteral(" H"));
    lbCm->setText(Decimal(crystal->cmF * 1e15, 3) + QStringLiteral(" fF"));
    lbRm->setText(Decimal(crystal->rmOhm, 1) + QStringLiteral(" ohm"));
    lbFp->setText(Kilohertz(crystal->fpHz));
    lbGap->setText(Kilohertz(crystal->fpHz ? std::optional<double>(*crystal->fpHz - study_.fsHz) : std::nullopt));
}

void ResponseTab::MarkEdges()
{
    const response::Figures& figures = study_.figures;
    const std::optional<std::pair<double, double>> levels[] = {figures.edges3, figures.edges6, figures.edges60};
    for (std::size_t level = 0; level < std::size(levels); ++level) {
        for (int side = 0; side < 2; ++side) {
            QLineSeries* marker = edgeMarkers_[level * 2 + static_cast<std::size_t>(side)];
            if (!levels[level]) {
                marker->clear();
                continue;
            }
            const double x = KhzOfHz(side == 0 ? levels[level]->first : levels[level]->second);
            marker->replace({QPointF(x, kPlotFloorDb), QPointF(x, 0)});
        }
    }
}

void ResponseTab::ShowCapacitors()
{
    std::vector<CapacitorRow> rows;
    for (const study::CapacitorRow& capacitor : study_.capacitors)
        rows.push_back({FromUtf8(capacitor.name), capacitor.calculatedPf, FromUtf8(capacitor.usedText)});
    app::ShowCapacitors(*tbCapacitors, rows);
}

QStringList ResponseTab::FigureTexts() const
{
    QStringList texts;
    for (const QLabel* value : figureValues_)
        texts.append(value->text());
    texts += passband_->Texts();
    for (const QLabel* value : {lbLm, lbCm, lbRm, lbFp, lbGap})
        texts.append(value->text());
    return texts;
}

QString ResponseTab::StateText() const { return lbState_->text(); }

std::optional<QString> ResponseTab::SavePlot(const QString& path) const
{
    if (study_.sweep.empty())
        return NothingToSave(path);
    return SaveChartPicture(*chartView, path, window()->windowTitle());
}

std::optional<QString> ResponseTab::SaveData(const QString& path) const
{
    if (study_.sweep.empty())
        return NothingToSave(path);
    return settings::WriteWholeFile(path, study::CurveCsv(study_));
}

std::optional<QString> ResponseTab::SaveLadder(const QString& path) const
{
    if (study_.sweep.empty())
        return NothingToSave(path);
    return settings::WriteWholeFile(path, study::LadderCsv(study_));
}

std::optional<QString> ResponseTab::SaveSpice(const QString& path) const
{
    if (study_.sweep.empty())
        return NothingToSave(path);
    return settings::WriteWholeFile(path, study::SpiceNetlist(study_));
}

std::optional<QString> ResponseTab::SaveSheet(const QString& path) const
{
    if (study_.sweep.empty())
        return NothingToSave(path);
    return sheet::SaveDesignSheetPdf(path, sheet::SheetOfStudy(study_.sheet, QDate::currentDate()));
}

void ResponseTab::SaveSpiceAsked()
{
    SaveThroughDialog(this, boxes_, memory_,
                      {tr("Uložit SPICE"), tr("filtr.cir"),
                       tr("Netlist SPICE (*.cir)"),
                       [this](const QString& path) { return SaveSpice(path); }});
}

void ResponseTab::SaveSheetAsked()
{
    SaveThroughDialog(this, boxes_, memory_,
                      {tr("Uložit PDF"), tr("navrh.pdf"), tr("Dokument PDF (*.pdf)"),
                       [this](const QString& path) { return SaveSheet(path); }});
}

void ResponseTab::PrintSheetAsked()
{
    if (!study_.sweep.empty())
        PrintDesignSheet(this, sheet::SheetOfStudy(study_.sheet, QDate::currentDate()));
}

void ResponseTab::SavePlotAsked()
{
    SaveThroughDialog(this, boxes_, memory_,
                      {tr("Uložit graf"), tr("prubeh.png"),
                       tr("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"),
                       [this](const QString& path) { return SavePlot(path); }});
}

void ResponseTab::SaveDataAsked()
{
    SaveThroughDialog(this, boxes_, memory_,
                      {tr("Uložit data"), tr("prubeh.csv"), tr("Data CSV (*.csv)"),
                       [this](const QString& path) { return SaveData(path); }});
}

void ResponseTab::SaveLadderAsked()
{
    SaveThroughDialog(this, boxes_, memory_,
                      {tr("Uložit zapojení"), tr("zapojeni.csv"),
                       tr("Zapojení CSV (*.csv)"),
                       [this](const QString& path) { return SaveLadder(path); }});
}

}  // namespace rx57::app
