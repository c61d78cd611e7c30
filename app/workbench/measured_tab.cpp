#include "measured_tab.h"

#include <QBuffer>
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
#include <string_view>
#include <utility>

#include "app/message_boxes.h"
#include "calc/alignment/ladder_csv_read.h"
#include "calc/circuit/ladder_csv.h"
#include "calc/circuit/port_response.h"
#include "calc/vna/touchstone.h"
#include "czech_text.h"
#include "measured_plot.h"
#include "measured_tables.h"
#include "return_loss_plot.h"
#include "save_dialog.h"
#include "settings/whole_file.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

// As many points as the plot draws of a design across its span.
constexpr int kRemedyPoints = 601;

std::string_view BytesView(const QByteArray& bytes) { return {bytes.constData(), std::size_t(bytes.size())}; }

}  // namespace

MeasuredTab::MeasuredTab(MessageBoxes& boxes, WorkbenchMemory* memory, OfferedDesign offered, QWidget* parent)
    : QWidget(parent), boxes_(boxes), memory_(memory), offered_(std::move(offered))
{
    chartView = new MeasuredPlot;
    returnLossView = new ReturnLossPlot;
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
    results->addWidget(plots_, 3);
    results->addWidget(lbNotices);
    results->addWidget(tbFindings, 2);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(NewSideColumn());
    layout->addLayout(results, 1);
    Compare();
}

MeasuredTab::~MeasuredTab() { diagnosisWatcher_.waitForFinished(); }

QWidget* MeasuredTab::NewSideColumn()
{
    btnOpenSweep = new QPushButton(QStringLiteral("Otevřít měření…"));
    connect(btnOpenSweep, &QPushButton::clicked, this, [this] {
        if (const QString path = AskForFile(QStringLiteral("Otevřít měření"),
                                            QStringLiteral("Touchstone (*.s2p *.S2P);;Všechny soubory (*)"));
            !path.isEmpty())
            OpenSweep(path);
    });
    btnOpenDesign = new QPushButton(QStringLiteral("Otevřít návrh…"));
    connect(btnOpenDesign, &QPushButton::clicked, this, [this] {
        if (const QString path = AskForFile(QStringLiteral("Otevřít návrh"),
                                            QStringLiteral("Zapojení CSV (*.csv);;Všechny soubory (*)"));
            !path.isEmpty())
            OpenDesign(path);
    });
    btnDiagnose = new QPushButton(QStringLiteral("Diagnostikovat"));
    connect(btnDiagnose, &QPushButton::clicked, this, [this] { Diagnose(); });
    btnShowReturnLoss = new QPushButton(QStringLiteral("Zobrazit útlum odrazu"));
    btnShowReturnLoss->setCheckable(true);
    connect(btnShowReturnLoss, &QPushButton::toggled, this, [this](bool returnLoss) {
        plots_->setCurrentWidget(returnLoss ? static_cast<QWidget*>(returnLossView) : chartView);
    });
    btnSaveChart = new QPushButton(QStringLiteral("Uložit obrázek…"));
    connect(btnSaveChart, &QPushButton::clicked, this, [this] {
        SaveThroughDialog(this, boxes_, memory_,
                          {QStringLiteral("Uložit obrázek"), QStringLiteral("mereni.png"),
                           QStringLiteral("Obrázek PNG (*.png)"), [this](const QString& path) { return SaveChart(path); }});
    });
    lbSweep = new QLabel(QStringLiteral("Měření: žádné"));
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
                                                           lbProblem, btnDiagnose, btnShowReturnLoss, btnSaveChart})
        column->addWidget(widget);
    column->addStretch();
    return side;
}

std::optional<QByteArray> MeasuredTab::ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        boxes_.ShowError(this, QStringLiteral("Soubor %1 nelze otevřít: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        boxes_.ShowError(this, QStringLiteral("Soubor %1 nelze přečíst: %2").arg(path, file.errorString()));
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
        boxes_.ShowError(this, QStringLiteral("Měření ze souboru %1 nelze načíst, nic nebylo změněno. %2")
                                   .arg(path, read.error ? FromUtf8(vna::TouchstoneErrorText(*read.error)) : QString()));
        return;
    }
    sweep_ = std::move(read.sweep);
    lbSweep->setText(QStringLiteral("Měření: %1").arg(QFileInfo(path).fileName()));
    Compare();
}

void MeasuredTab::OpenDesign(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadFile(path);
    if (!bytes)
        return;
    alignment::LadderCsvResult read = alignment::ReadLadderCsv(BytesView(*bytes));
    if (!read.circuit) {
        boxes_.ShowError(this, QStringLiteral("Návrh ze souboru %1 nelze načíst, nic nebylo změněno. %2")
                                   .arg(path, read.error ? FromUtf8(alignment::LadderCsvErrorText(*read.error)) : QString()));
        return;
    }
    openedDesign_ = std::move(read.circuit);
    Compare();
    lbDesign->setText(QStringLiteral("Návrh: %1").arg(QFileInfo(path).fileName()));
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
        lbDesign->setText(design_ ? QStringLiteral("Návrh: z karty „Návrh“")
                                  : QStringLiteral("Návrh: žádný, otevřete soubor zapojení"));
    comparison_.reset();
    diagnosis_.reset();
    ShowFindings(*tbFindings, {});
    lbNotices->hide();
    lbProblem->hide();
    if (!sweep_ || !design_ || sweep_->points.empty()) {
        ShowMeasuredFigures(*tbFigures, nullptr);
        chartView->Clear();
        returnLossView->Clear();
        btnDiagnose->setEnabled(false);
        return;
    }
    comparison_ = alignment::CompareWithDesign(*design_, *sweep_);
    ShowMeasuredFigures(*tbFigures, &*comparison_);
    const double loHz = sweep_->points.front().hz, hiHz = sweep_->points.back().hz;
    referenceHz_ = comparison_->designed.centreHz.value_or((loHz + hiHz) / 2);
    loOffsetHz_ = loHz - referenceHz_;
    hiOffsetHz_ = hiHz - referenceHz_;
    std::vector<response::CurvePoint> designed, measured;
    QList<QPointF> designedReturnLoss, measuredReturnLoss;
    for (const vna::SweepPoint& point : sweep_->points) {
        const double offsetHz = point.hz - referenceHz_;
        const circuit::PortResponse at = circuit::PortResponseAt(*design_, referenceHz_, offsetHz);
        designed.push_back({offsetHz, at.s21Db});
        designedReturnLoss.append(QPointF(offsetHz, circuit::ReturnLossDb(at)));
        // A reading of exactly zero has no level in dB to draw; a file of
        // S21 alone holds nothing but zeros for S11.
        if (std::abs(point.s21) > 0)
            measured.push_back({offsetHz, 20 * std::log10(std::abs(point.s21))});
        if (std::abs(point.s11) > 0)
            measuredReturnLoss.append(QPointF(offsetHz, -20 * std::log10(std::abs(point.s11))));
    }
    chartView->Show(designed, measured, loOffsetHz_, hiOffsetHz_);
    // Outside the passband everything is reflected: the plot spans the band and as much again.
    const double bandHz = comparison_->designed.bandwidth6Hz.value_or(hiOffsetHz_ - loOffsetHz_);
    returnLossView->Show(designedReturnLoss, measuredReturnLoss, std::max(loOffsetHz_, -bandHz),
                         std::min(hiOffsetHz_, bandHz));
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
    lbNotices->setText(QStringLiteral("Diagnostika běží…"));
    lbNotices->show();
    diagnosisWatcher_.setFuture(QtConcurrent::run(
        [design = *design_, sweep = *sweep_] { return alignment::Diagnose(design, sweep); }));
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

void MeasuredTab::ShowProblem(const QString& text)
{
    lbProblem->setText(text);
    lbProblem->show();
}

std::optional<QString> MeasuredTab::SaveChart(const QString& path) const
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !plots_->currentWidget()->grab().save(&buffer, "PNG"))
        return QStringLiteral("Obrázek grafu %1 nelze vytvořit.").arg(path);
    return settings::WriteWholeFile(path, png);
}

}  // namespace rx57::app
