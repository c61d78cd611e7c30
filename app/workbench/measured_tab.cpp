#include "measured_tab.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "app/message_boxes.h"
#include "calc/alignment/ladder_csv_read.h"
#include "calc/circuit/ladder_csv.h"
#include "calc/circuit/port_response.h"
#include "calc/alignment/remedy.h"
#include "calc/alignment/sweep_referral.h"
#include "calc/vna/group_delay.h"
#include "calc/vna/touchstone.h"
#include "chart_picture.h"
#include "czech_text.h"
#include "measured_plot.h"
#include "measured_tables.h"
#include "overlay_plot.h"
#include "save_dialog.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

// As many points as the plot draws of a design across its span.
constexpr int kRemedyPoints = 601;

// The measured delay's aperture, as a share of the sweep: wide enough that
// 0.1 % noise in S21 does not swamp it, narrow enough for the peaks at the
// band's edges.
constexpr double kDelayApertureOfSweep = 0.01;

// Below this under the design's peak the phase of a measured S21 is mostly
// the analyser's noise, and its delay and a difference in dB say nothing.
constexpr double kOverlayDepthDb = 25;

// Deeper than this a reflection is a match the analyser's own calibration
// cannot tell from a perfect one; the lobes' peaks would squash the rest.
constexpr double kDeepestReturnLossDb = 40;

constexpr double kMsPerS = 1e3;

OverlayLook ReturnLossLook()
{
    return {MeasuredTab::tr("Útlum odrazu na vstupu"), MeasuredTab::tr("Odraz [dB]"),
            std::pair(0.0, kDeepestReturnLossDb), true, std::nullopt};
}

OverlayLook DelayLook()
{
    return {MeasuredTab::tr("Skupinové zpoždění"), QStringLiteral("τg [ms]"), std::nullopt, false, std::nullopt};
}

OverlayLook DifferenceLook()
{
    return {MeasuredTab::tr("Rozdíl přenosu: měření − návrh"), MeasuredTab::tr("Rozdíl [dB]"), std::nullopt, false,
            MeasuredTab::tr("měření − návrh")};
}

std::string_view BytesView(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

}  // namespace

MeasuredTab::MeasuredTab(MessageBoxes& boxes, WorkbenchMemory* memory, OfferedDesign offered, QWidget* parent)
    : QWidget(parent), boxes_(boxes), memory_(memory), offered_(std::move(offered))
{
    chartView = new MeasuredPlot;
    returnLossView = new OverlayPlot(ReturnLossLook());
    delayView = new OverlayPlot(DelayLook());
    differenceView = new OverlayPlot(DifferenceLook());
    lbNotices = new QLabel;
    lbNotices->setWordWrap(true);
    lbNotices->hide();
    tbFindings = NewFindingsTable();
    connect(tbFindings, &QTableWidget::currentCellChanged, this, [this](int row) { ShowRemedyOf(row); });
    connect(&diagnosisWatcher_, &QFutureWatcher<alignment::DiagnosisResult>::finished, this, [this] {
        diagnosing_ = false;
        btnDiagnose->setEnabled(comparison_ && lbProblem->isHidden());
        if (diagnosedComparison_ == comparisons_)
            ShowDiagnosis(diagnosisWatcher_.result());
    });
    auto* results = new QVBoxLayout;
    // One plot at a time, so that the tab fits the workbench's least size.
    plots_ = new QStackedWidget;
    plots_->addWidget(chartView);
    plots_->addWidget(returnLossView);
    plots_->addWidget(delayView);
    plots_->addWidget(differenceView);
    results->addWidget(plots_, 3);
    results->addWidget(lbNotices);
    results->addWidget(tbFindings, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(NewSideColumn());
    layout->addLayout(results, 1);
    if (memory_) {
        memory_->Bind(cbPlot, "measured.plot");
        memory_->Bind(cbValues, "measured.values");
    }
    plots_->setCurrentIndex(cbPlot->currentIndex());
    connect(cbPlot, &QComboBox::currentIndexChanged, plots_, &QStackedWidget::setCurrentIndex);
    connect(cbValues, &QComboBox::currentIndexChanged, this, [this] { ChooseRemedies(); });
    Compare();
}

MeasuredTab::~MeasuredTab() { diagnosisWatcher_.waitForFinished(); }

QWidget* MeasuredTab::NewSideColumn()
{
    btnOpenSweep = new QPushButton(tr("Otevřít měření…"));
    connect(btnOpenSweep, &QPushButton::clicked, this, [this] {
        if (const QString path = AskForFile(tr("Otevřít měření"), tr("Touchstone (*.s2p *.S2P);;Všechny soubory (*)"));
            !path.isEmpty())
            OpenSweep(path);
    });
    btnOpenDesign = new QPushButton(tr("Otevřít návrh…"));
    connect(btnOpenDesign, &QPushButton::clicked, this, [this] {
        if (const QString path = AskForFile(tr("Otevřít návrh"), tr("Zapojení CSV (*.csv);;Všechny soubory (*)"));
            !path.isEmpty())
            OpenDesign(path);
    });
    btnDiagnose = new QPushButton(tr("Diagnostikovat"));
    connect(btnDiagnose, &QPushButton::clicked, this, [this] { Diagnose(); });
    cbPlot = new QComboBox;
    cbPlot->addItems({tr("Graf: přenos S21"), tr("Graf: útlum odrazu"), tr("Graf: skupinové zpoždění"),
                      tr("Graf: rozdíl S21")});
    cbValues = new QComboBox;
    cbValues->addItems(
        {tr("Náhrady z řady E24"), tr("Náhrady z řady E12"), tr("Náhrady: dvojice E12 paralelně")});
    cbValues->setCurrentIndex(2);
    btnSaveChart = new QPushButton(tr("Uložit obrázek…"));
    connect(btnSaveChart, &QPushButton::clicked, this, [this] {
        SaveThroughDialog(this, boxes_, memory_,
                          {tr("Uložit obrázek"), tr("mereni.png"), tr("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"),
                           [this](const QString& path) { return SaveChart(path); }});
    });
    lbSweep = new QLabel(tr("Měření: žádné"));
    lbDesign = new QLabel;
    for (QLabel* label : {lbSweep, lbDesign})
        label->setWordWrap(true);
    tbFigures = NewMeasuredFiguresTable();
    lbProblem = new QLabel;
    lbProblem->setWordWrap(true);
    lbProblem->setStyleSheet(QStringLiteral("QLabel { color: #b00020; }"));
    lbProblem->hide();
    auto* side = new QWidget;
    // The figures' names and both columns read whole, where the window has room.
    side->setMinimumWidth(250);
    side->setMaximumWidth(340);
    auto* column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : std::initializer_list<QWidget*>{btnOpenSweep, lbSweep, btnOpenDesign, lbDesign, tbFigures,
                                                           lbProblem, btnDiagnose, cbValues, cbPlot, btnSaveChart})
        column->addWidget(widget);
    column->addStretch();
    return side;
}

std::optional<QByteArray> MeasuredTab::ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        boxes_.ShowError(this, tr("Soubor %1 nelze otevřít: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        boxes_.ShowError(this, tr("Soubor %1 nelze přečíst: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return bytes;
}

void MeasuredTab::OpenSweep(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return;
    const QByteArray name = QFileInfo(path).fileName().toUtf8();
    vna::TouchstoneResult read = vna::ReadTouchstone(BytesView(*bytes), vna::PortsFromFileName(BytesView(name)));
    if (!read.sweep) {
        boxes_.ShowError(this, tr("Měření ze souboru %1 nelze načíst, nic nebylo změněno. %2")
                                   .arg(path, read.error ? FromUtf8(vna::TouchstoneErrorText(*read.error)) : QString()));
        return;
    }
    sweep_ = std::move(read.sweep);
    lbSweep->setText(tr("Měření: %1").arg(QFileInfo(path).fileName()));
    Compare();
}

void MeasuredTab::OpenDesign(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return;
    alignment::LadderCsvResult read = alignment::ReadLadderCsv(BytesView(*bytes));
    if (!read.circuit) {
        boxes_.ShowError(this, tr("Návrh ze souboru %1 nelze načíst, nic nebylo změněno. %2")
                                   .arg(path, read.error ? FromUtf8(alignment::LadderCsvErrorText(*read.error)) : QString()));
        return;
    }
    openedDesign_ = std::move(read.circuit);
    Compare();
    lbDesign->setText(tr("Návrh: %1").arg(QFileInfo(path).fileName()));
}

QString MeasuredTab::AskForFile(const QString& title, const QString& filter)
{
    const QString path = QFileDialog::getOpenFileName(this, title, memory_ ? memory_->Folder() : QString(), filter);
    if (!path.isEmpty() && memory_)
        memory_->SetFolder(QFileInfo(path).absolutePath());
    return path;
}

void MeasuredTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (openedDesign_ || !offered_)
        return;
    const std::optional<circuit::Circuit> offered = offered_();
    if (offered.has_value() != design_.has_value() ||
        (offered && circuit::LadderCsv(*offered) != circuit::LadderCsv(*design_)))
        Compare();
}

// Both curves on the sweep's own frequencies, as the figures are read.
void MeasuredTab::Compare()
{
    ++comparisons_;
    design_ = openedDesign_ ? openedDesign_ : offered_ ? offered_() : std::nullopt;
    if (!openedDesign_)
        lbDesign->setText(design_ ? tr("Návrh: z karty „Návrh“") : tr("Návrh: žádný, otevřete soubor zapojení"));
    comparison_.reset();
    diagnosis_.reset();
    ShowFindings(*tbFindings, {});
    lbNotices->hide();
    lbProblem->hide();
    if (!sweep_ || !design_ || sweep_->points.empty()) {
        ShowMeasuredFigures(*tbFigures, nullptr);
        chartView->Clear();
        for (OverlayPlot* plot : {returnLossView, delayView, differenceView})
            plot->Clear();
        btnDiagnose->setEnabled(false);
        return;
    }
    comparison_ = alignment::CompareWithDesign(*design_, *sweep_);
    // The plots show what the figures are read from: the sweep as the design's ports see it.
    referred_ = alignment::ReferToDesign(*design_, *sweep_).sweep;
    if (const std::optional<std::string> notice = alignment::ReferralNotice(comparison_->referral)) {
        lbNotices->setText(FromUtf8(*notice));
        lbNotices->show();
    }
    ShowMeasuredFigures(*tbFigures, &*comparison_);
    const double loHz = sweep_->points.front().hz, hiHz = sweep_->points.back().hz;
    referenceHz_ = comparison_->designed.centreHz.value_or((loHz + hiHz) / 2);
    loOffsetHz_ = loHz - referenceHz_;
    hiOffsetHz_ = hiHz - referenceHz_;
    ShowOverlays();
    if (const std::optional<std::string> reason = alignment::NotOfTheDesign(*comparison_))
        ShowProblem(FromUtf8(*reason));
    btnDiagnose->setEnabled(!diagnosing_ && lbProblem->isHidden());
}

void MeasuredTab::Diagnose()
{
    if (diagnosing_ || !comparison_ || !lbProblem->isHidden())
        return;
    diagnosing_ = true;
    diagnosedComparison_ = comparisons_;
    btnDiagnose->setEnabled(false);
    lbNotices->setText(tr("Diagnostika běží…"));
    lbNotices->show();
    diagnosisWatcher_.setFuture(QtConcurrent::run(
        [design = *design_, sweep = *sweep_, values = ChosenRemedyValues()] {
            alignment::DiagnosisOptions options;
            options.values = values;
            return alignment::Diagnose(design, sweep, options);
        }));
}

void MeasuredTab::ShowDiagnosis(alignment::DiagnosisResult result)
{
    lbNotices->hide();
    if (result.problem != alignment::DiagnosisProblem::None) {
        ShowProblem(FromUtf8(alignment::DiagnosisProblemText(result.problem)));
        btnDiagnose->setEnabled(false);
        return;
    }
    QStringList notices;
    for (const std::string& notice : alignment::DiagnosisNotices(result))
        notices << FromUtf8(notice);
    lbNotices->setText(notices.join(QLatin1Char('\n')));
    lbNotices->setVisible(!notices.isEmpty());
    ShowFindings(*tbFindings, result.parts);
    diagnosis_ = std::move(result);
}

void MeasuredTab::ShowRemedyOf(int row)
{
    if (!diagnosis_ || row < 0 || row >= static_cast<int>(diagnosis_->parts.size()) ||
        !diagnosis_->parts[std::size_t(row)].significant) {
        chartView->ShowAfterRemedy({});
        return;
    }
    chartView->ShowAfterRemedy(alignment::PredictedResponse(*diagnosis_, diagnosis_->parts[std::size_t(row)],
                                                            referenceHz_, loOffsetHz_, hiOffsetHz_, kRemedyPoints));
}

response::ValueChoice MeasuredTab::ChosenRemedyValues() const
{
    static constexpr response::ValueChoice kChoices[] = {response::ValueChoice::E24, response::ValueChoice::E12,
                                                         response::ValueChoice::E12Pair};
    return kChoices[std::clamp(cbValues->currentIndex(), 0, 2)];
}

void MeasuredTab::ChooseRemedies()
{
    if (!diagnosis_)
        return;
    for (alignment::Finding& part : diagnosis_->parts)
        if (part.significant)
            alignment::ChooseRemedy(part, diagnosis_->fitted, ChosenRemedyValues());
    const int row = tbFindings->currentRow();
    ShowFindings(*tbFindings, diagnosis_->parts);
    if (row >= 0)
        tbFindings->selectRow(row);
}

// Every plot on the sweep's own frequencies, as the figures are read.
void MeasuredTab::ShowOverlays()
{
    std::vector<response::CurvePoint> designed, measured;
    QList<QPointF> designedReturnLoss, measuredReturnLoss, designedDelay, measuredDelay, difference;
    const std::vector<double> delaysS = vna::GroupDelayOfS21(
        referred_.points, vna::HalfApertureFor(referred_.points.size(), kDelayApertureOfSweep));
    const double deepestDb = -comparison_->designed.insertionLossDb.value_or(0) - kOverlayDepthDb;
    for (std::size_t i = 0; i < referred_.points.size(); ++i) {
        const vna::SweepPoint& point = referred_.points[i];
        const double offsetHz = point.hz - referenceHz_;
        const circuit::PortResponse at = circuit::PortResponseAt(*design_, referenceHz_, offsetHz);
        designed.push_back({offsetHz, at.s21Db});
        designedReturnLoss.append(QPointF(offsetHz, circuit::ReturnLossDb(at)));
        // A reading of exactly zero has no level in dB to draw; a file of
        // S21 alone holds nothing but zeros for S11.
        const double measuredDb = std::abs(point.s21) > 0 ? 20 * std::log10(std::abs(point.s21)) : -std::numeric_limits<double>::infinity();
        if (std::isfinite(measuredDb))
            measured.push_back({offsetHz, measuredDb});
        if (std::abs(point.s11) > 0)
            measuredReturnLoss.append(QPointF(offsetHz, -20 * std::log10(std::abs(point.s11))));
        if (at.s21Db < deepestDb)
            continue;
        designedDelay.append(QPointF(offsetHz, at.groupDelayS * kMsPerS));
        if (measuredDb >= deepestDb && std::isfinite(delaysS[i])) {
            measuredDelay.append(QPointF(offsetHz, delaysS[i] * kMsPerS));
            difference.append(QPointF(offsetHz, measuredDb - at.s21Db));
        }
    }
    chartView->Show(designed, measured, loOffsetHz_, hiOffsetHz_);
    // Outside the passband everything is reflected, and the delay and a
    // difference are noise: these plots span the band and as much again.
    const double bandHz = comparison_->designed.bandwidth6Hz.value_or(hiOffsetHz_ - loOffsetHz_);
    const double loHz = std::max(loOffsetHz_, -bandHz), hiHz = std::min(hiOffsetHz_, bandHz);
    returnLossView->Show(designedReturnLoss, measuredReturnLoss, loHz, hiHz);
    delayView->Show(designedDelay, measuredDelay, loHz, hiHz);
    differenceView->Show({}, difference, loHz, hiHz);
}

void MeasuredTab::ShowProblem(const QString& text)
{
    lbProblem->setText(text);
    lbProblem->show();
}

std::optional<QString> MeasuredTab::SaveChart(const QString& path) const
{
    return SaveChartPicture(*plots_->currentWidget(), path, tr("RX57 – měření filtru"));
}

}  // namespace rx57::app
