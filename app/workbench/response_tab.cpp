#include "response_tab.h"

#include <QAreaSeries>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "app/message_boxes.h"
#include "calc/response/curve_csv.h"
#include "capacitor_table.h"
#include "czech_text.h"
#include "whole_file.h"
#include "calc/circuit/ladder_csv.h"
#include "calc/response/design_circuit.h"
#include "workbench_memory.h"

namespace rx57::app {

namespace {

constexpr int kPlotPoints = 1001;
constexpr double kPlotFloorDb = -90;
// The figures come from a wider, finer sweep than the plot, so the -60 dB
// edges of a gentle filter are found as well.
constexpr double kAnalysisSpanInBandwidths = 12;
constexpr int kAnalysisPoints = 6001;

}  // namespace

ResponseTab::ResponseTab(MessageBoxes& boxes, WorkbenchMemory* memory, QWidget* parent)
    : QWidget(parent), boxes_(boxes)
{

    edC0 = new QDoubleSpinBox;
    edC0->setRange(0, 100);
    edC0->setDecimals(1);
    edC0->setSingleStep(0.5);
    edC0->setValue(4);
    edC0->setSuffix(QStringLiteral(" pF"));
    edQ = new QDoubleSpinBox;
    edQ->setRange(100, 10'000'000);
    edQ->setDecimals(0);
    edQ->setSingleStep(10'000);
    edQ->setValue(100'000);
    cbValues = NewValueChoiceBox();
    cbVariant = new QComboBox;
    cbVariant->addItems({QStringLiteral("R na obou koncích"), QStringLiteral("CG na zem, zakončení RG")});

    auto* inputs = new QFormLayout;
    inputs->addRow(QStringLiteral("Kapacita držáku C0:"), edC0);
    inputs->addRow(QStringLiteral("Činitel jakosti Q:"), edQ);
    inputs->addRow(QStringLiteral("Hodnoty kondenzátorů:"), cbValues);
    inputs->addRow(QStringLiteral("Zakončení:"), cbVariant);

    tbCapacitors = NewCapacitorTable();

    auto* figures = new QGridLayout;
    const QString names[] = {QStringLiteral("Střed (odchylka od fs):"), QStringLiteral("Šířka pásma -3 dB:"),
                             QStringLiteral("Šířka pásma -6 dB:"),      QStringLiteral("Šířka pásma -60 dB:"),
                             QStringLiteral("Činitel tvaru (-60/-6 dB):"), QStringLiteral("Vložný útlum:"),
                             QStringLiteral("Zvlnění v propustném pásmu:"), QStringLiteral("Zakončení:")};
    for (int row = 0; row < static_cast<int>(std::size(names)); ++row) {
        figures->addWidget(new QLabel(names[row]), row, 0);
        figureValues_.push_back(new QLabel(QStringLiteral("—")));
        figures->addWidget(figureValues_.back(), row, 1);
    }

    auto* savePlot = new QPushButton(QStringLiteral("Uložit graf…"));
    auto* saveData = new QPushButton(QStringLiteral("Uložit data…"));
    auto* saveLadder = new QPushButton(QStringLiteral("Uložit zapojení…"));
    connect(savePlot, &QPushButton::clicked, this, [this] { SavePlotAsked(); });
    connect(saveData, &QPushButton::clicked, this, [this] { SaveDataAsked(); });
    connect(saveLadder, &QPushButton::clicked, this, [this] { SaveLadderAsked(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(savePlot);
    buttons->addWidget(saveData);
    buttons->addWidget(saveLadder);

    auto* side = new QVBoxLayout;
    side->addLayout(inputs);
    side->addWidget(tbCapacitors, 1);
    side->addLayout(figures);
    side->addLayout(buttons);

    chart_ = new QChart;
    chart_->setTitle(QStringLiteral("Přenos S21"));
    s21_ = new QLineSeries;
    s21_->setName(QStringLiteral("S21"));
    // An area series does not own its edge series: they are its children.
    bandwidth_ = new QAreaSeries;
    bandwidth_->setUpperSeries(new QLineSeries(bandwidth_));
    bandwidth_->setLowerSeries(new QLineSeries(bandwidth_));
    bandwidth_->setName(QStringLiteral("šířka B"));
    bandwidth_->setColor(QColor(120, 170, 230, 70));
    bandwidth_->setBorderColor(QColor(120, 170, 230, 120));
    chart_->addSeries(bandwidth_);
    chart_->addSeries(s21_);
    axisX_ = new QValueAxis;
    axisX_->setTitleText(QStringLiteral("Odchylka od fs [kHz]"));
    axisY_ = new QValueAxis;
    axisY_->setTitleText(QStringLiteral("S21 [dB]"));
    axisY_->setRange(kPlotFloorDb, 0);
    axisY_->setTickCount(10);
    axisY_->setLabelFormat(QStringLiteral("%d"));
    axisX_->setLabelFormat(QStringLiteral("%.1f"));
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    const struct {
        const char* name;
        Qt::PenStyle style;
        QColor colour;
    } edges[] = {{"hrany -3 dB", Qt::DashLine, QColor(200, 120, 0)},
                 {"hrany -6 dB", Qt::SolidLine, QColor(200, 30, 30)},
                 {"hrany -60 dB", Qt::DotLine, QColor(90, 90, 90)}};
    for (const auto& edge : edges) {
        for (int side = 0; side < 2; ++side) {
            auto* marker = new QLineSeries;
            marker->setName(QString::fromUtf8(edge.name));
            marker->setPen(QPen(edge.colour, 1.2, edge.style));
            chart_->addSeries(marker);
            edgeMarkers_.push_back(marker);
        }
    }
    for (QAbstractSeries* series : chart_->series()) {
        series->attachAxis(axisX_);
        series->attachAxis(axisY_);
    }
    // One legend entry per edge level, not one per line.
    for (std::size_t i = 1; i < edgeMarkers_.size(); i += 2)
        for (QLegendMarker* marker : chart_->legend()->markers(edgeMarkers_[i]))
            marker->setVisible(false);
    chartView = new QChartView(chart_);
    chartView->setRenderHint(QPainter::Antialiasing);

    lbState_ = new QLabel(QStringLiteral("Zatím nebyl vypočten žádný filtr. Zadejte hodnoty krystalu v hlavním "
                                         "okně a stiskněte „Výpočet filtru“."));
    lbState_->setAlignment(Qt::AlignCenter);
    lbState_->setWordWrap(true);
    pages_ = new QStackedWidget;
    pages_->addWidget(lbState_);
    pages_->addWidget(chartView);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(pages_, 3);
    layout->addLayout(side, 2);

    if (memory) {
        memory->Bind(edC0, "response.c0Pf");
        memory->Bind(edQ, "response.q");
        memory->Bind(cbValues, "response.values");
        memory->Bind(cbVariant, "response.termination");
    }
    const auto recompute = [this] { Recompute(); };
    connect(edC0, &QDoubleSpinBox::valueChanged, this, recompute);
    connect(edQ, &QDoubleSpinBox::valueChanged, this, recompute);
    connect(cbValues, &QComboBox::currentIndexChanged, this, recompute);
    connect(cbVariant, &QComboBox::currentIndexChanged, this, recompute);
}

void ResponseTab::ShowDesign(const DesignValues& design, const WorkingValues& values)
{
    design_ = design;
    values_ = values;
    Recompute();
}

response::ResponseInputs ResponseTab::Inputs() const
{
    response::ResponseInputs inputs;
    inputs.c0Pf = edC0->value();
    inputs.q = edQ->value();
    inputs.values = ChosenValues(*cbValues);
    inputs.termination = static_cast<response::Termination>(cbVariant->currentIndex());
    return inputs;
}

void ResponseTab::Recompute()
{
    curve_.clear();
    figures_ = {};
    if (!design_)
        return;
    const std::optional<response::Simulation> simulation = response::Simulation::Build(*design_, values_, Inputs());
    if (!simulation) {
        lbState_->setText(QStringLiteral("Tento návrh nelze simulovat: hodnoty filtru nejsou kladné "
                                         "(zkontrolujte pořadí zadaných kmitočtů)."));
        pages_->setCurrentWidget(lbState_);
        tbCapacitors->setRowCount(0);
        return;
    }
    const double bandwidthHz = simulation->BandwidthHz();
    curve_ = response::Sweep(*simulation, -3 * bandwidthHz, 3 * bandwidthHz, kPlotPoints);
    const double halfSpan = kAnalysisSpanInBandwidths / 2 * bandwidthHz;
    figures_ = response::Analyse(response::Sweep(*simulation, -halfSpan, halfSpan, kAnalysisPoints));

    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(curve_.size()));
    for (const response::CurvePoint& point : curve_)
        points.append(QPointF(point.offsetHz / 1000, std::max(point.s21Db, kPlotFloorDb - 10)));
    s21_->replace(points);
    // A ladder's passband lies above fs: the requested width is shown about
    // the centre the filter actually has.
    const double centre = figures_.centreOffsetHz.value_or(0) / 1000;
    const double halfB = bandwidthHz / 2000;
    bandwidth_->upperSeries()->replace({QPointF(centre - halfB, 0), QPointF(centre + halfB, 0)});
    bandwidth_->lowerSeries()->replace(
        {QPointF(centre - halfB, kPlotFloorDb), QPointF(centre + halfB, kPlotFloorDb)});
    axisX_->setRange(-3 * bandwidthHz / 1000, 3 * bandwidthHz / 1000);
    MarkEdges();
    ShowCapacitors(*simulation);
    ShowFigures();
    figureValues_.back()->setText(Czech(simulation->TerminationOhms(), 0) + QStringLiteral(" ohm"));
    pages_->setCurrentWidget(chartView);
}

void ResponseTab::MarkEdges()
{
    const std::optional<std::pair<double, double>> levels[] = {figures_.edges3, figures_.edges6, figures_.edges60};
    for (std::size_t level = 0; level < std::size(levels); ++level) {
        for (int side = 0; side < 2; ++side) {
            QLineSeries* marker = edgeMarkers_[level * 2 + static_cast<std::size_t>(side)];
            if (!levels[level]) {
                marker->clear();
                continue;
            }
            const double x = (side == 0 ? levels[level]->first : levels[level]->second) / 1000;
            marker->replace({QPointF(x, kPlotFloorDb), QPointF(x, 0)});
        }
    }
}

void ResponseTab::ShowCapacitors(const response::Simulation& simulation)
{
    std::vector<CapacitorRow> rows;
    for (const response::UsedCapacitor& capacitor : simulation.Capacitors())
        rows.push_back({FromUtf8(QuantityName(capacitor.name)), capacitor.calculatedPf, FromUtf8(capacitor.usedText)});
    app::ShowCapacitors(*tbCapacitors, rows);
}

void ResponseTab::ShowFigures()
{
    const response::Figures& f = figures_;
    figureValues_[0]->setText(Kilohertz(f.centreOffsetHz));
    figureValues_[1]->setText(Kilohertz(f.bandwidth3Hz));
    figureValues_[2]->setText(Kilohertz(f.bandwidth6Hz));
    figureValues_[3]->setText(Kilohertz(f.bandwidth60Hz));
    figureValues_[4]->setText(f.shapeFactor ? Czech(*f.shapeFactor, 2) : QStringLiteral("—"));
    figureValues_[5]->setText(Decibels(f.insertionLossDb));
    figureValues_[6]->setText(Decibels(f.rippleDb));
}

std::optional<QString> ResponseTab::SavePlot(const QString& path) const
{
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&bytes);
        svg.setSize(chartView->size());
        svg.setViewBox(QRect(QPoint(0, 0), chartView->size()));
        svg.setTitle(window()->windowTitle());
        QPainter painter(&svg);
        chartView->render(&painter);
    } else if (!chartView->grab().save(&bytes, "PNG")) {
        return QStringLiteral("Graf nelze převést na obrázek.");
    }
    return WriteWholeFile(path, bytes.data());
}

std::optional<QString> ResponseTab::SaveData(const QString& path) const
{
    const std::string csv = response::CurveCsv(curve_);
    return WriteWholeFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

std::optional<QString> ResponseTab::SaveLadder(const QString& path) const
{
    std::optional<circuit::Circuit> circuit;
    if (design_)
        circuit = response::DesignCircuit(*design_, values_, Inputs());
    if (!circuit)
        return QStringLiteral("Soubor %1 nebyl uložen: není vypočten filtr, který lze simulovat.").arg(path);
    const std::string csv = circuit::LadderCsv(*circuit);
    return WriteWholeFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

void ResponseTab::SavePlotAsked()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit graf"), QStringLiteral("prubeh.png"),
                                                      QStringLiteral("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"));
    if (path.isEmpty())
        return;
    if (const auto failure = SavePlot(path))
        boxes_.ShowError(this, *failure);
}

void ResponseTab::SaveDataAsked()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit data"), QStringLiteral("prubeh.csv"),
                                                      QStringLiteral("Data CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (const auto failure = SaveData(path))
        boxes_.ShowError(this, *failure);
}

void ResponseTab::SaveLadderAsked()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit zapojení"),
                                                      QStringLiteral("zapojeni.csv"),
                                                      QStringLiteral("Zapojení CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (const auto failure = SaveLadder(path))
        boxes_.ShowError(this, *failure);
}

}  // namespace rx57::app
