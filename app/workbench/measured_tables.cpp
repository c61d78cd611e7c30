#include "measured_tables.h"

#include <QHeaderView>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <optional>

#include "czech_text.h"

namespace rx57::app {

namespace {

enum MeasuredFigureRow { kRowCentre, kRowWidth3, kRowWidth6, kRowWidth60, kRowRipple, kRowLoss, kRowShape,
                         kRowReturnLoss, kMeasuredFigureRows };

const std::array<QString, kMeasuredFigureRows> kMeasuredFigureNames = {
    QStringLiteral("Střed"),         QStringLiteral("Šířka -3 dB"),   QStringLiteral("Šířka -6 dB"),
    QStringLiteral("Šířka -60 dB"),  QStringLiteral("Zvlnění"),       QStringLiteral("Vložný útlum"),
    QStringLiteral("Činitel tvaru"), QStringLiteral("Nejhorší útlum odrazu")};

std::array<QString, kMeasuredFigureRows> MeasuredFigureTexts(const alignment::FilterFigures& figures)
{
    return {Kilohertz(figures.centreHz),
            Kilohertz(figures.bandwidth3Hz),
            Kilohertz(figures.bandwidth6Hz),
            Kilohertz(figures.bandwidth60Hz),
            Decibels(figures.rippleDb),
            Decibels(figures.insertionLossDb),
            figures.shapeFactor ? Decimal(*figures.shapeFactor, 2) : QStringLiteral("—"),
            Decibels(figures.worstReturnLossDb)};
}

QTableWidgetItem* ReadOnlyItem(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    return item;
}

QString QuantityShown(alignment::DiagnosedQuantity quantity)
{
    switch (quantity) {
    case alignment::DiagnosedQuantity::CapacitancePf:
        return QStringLiteral("C (pF)");
    case alignment::DiagnosedQuantity::FsHz:
        return QStringLiteral("fs (Hz)");
    case alignment::DiagnosedQuantity::Q:
        return QStringLiteral("Q");
    }
    return {};
}

// A capacitor to the hundredth of a pF a builder can buy, fs to the tenth
// of a hertz a counter reads, Q whole.
int DecimalsOf(alignment::DiagnosedQuantity quantity)
{
    switch (quantity) {
    case alignment::DiagnosedQuantity::CapacitancePf:
        return 2;
    case alignment::DiagnosedQuantity::FsHz:
        return 1;
    case alignment::DiagnosedQuantity::Q:
        return 0;
    }
    return 2;
}

// A crystal's shift in hertz, as its trim is reckoned: 300 Hz of 9 MHz is
// a fault that reads as 0.0 %. The rest in per cent, signed, as they grew
// or shrank. A change that rounds to nothing is shown without the sign of
// the noise.
QString ChangeShown(const alignment::Finding& finding)
{
    const bool hertz = finding.quantity == alignment::DiagnosedQuantity::FsHz;
    const double change = hertz ? finding.estimated - finding.designed : finding.changePct;
    const double shown = std::abs(change) < 0.05 ? 0.0 : change;
    const QString sign = shown > 0 ? QStringLiteral("+") : QString();
    return sign + Decimal(shown, 1) + (hertz ? QStringLiteral(" Hz") : QStringLiteral(" %"));
}

}  // namespace

QTableWidget* NewMeasuredFiguresTable()
{
    auto* table = new QTableWidget(kMeasuredFigureRows, 2);
    table->setHorizontalHeaderLabels({QStringLiteral("návrh"), QStringLiteral("měření")});
    for (int row = 0; row < kMeasuredFigureRows; ++row)
        table->setVerticalHeaderItem(row, new QTableWidgetItem(kMeasuredFigureNames[std::size_t(row)]));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    ShowMeasuredFigures(*table, nullptr);
    return table;
}

void ShowMeasuredFigures(QTableWidget& table, const alignment::Comparison* comparison)
{
    const alignment::FilterFigures none;
    const auto designed = MeasuredFigureTexts(comparison ? comparison->designed : none);
    const auto measured = MeasuredFigureTexts(comparison ? comparison->measured : none);
    for (int row = 0; row < kMeasuredFigureRows; ++row) {
        table.setItem(row, 0, ReadOnlyItem(designed[std::size_t(row)]));
        table.setItem(row, 1, ReadOnlyItem(measured[std::size_t(row)]));
    }
}

QTableWidget* NewFindingsTable()
{
    auto* table = new QTableWidget(0, kFindingColumns);
    table->setHorizontalHeaderLabels({QStringLiteral("část"), QStringLiteral("veličina"), QStringLiteral("návrh"),
                                      QStringLiteral("odhad"), QStringLiteral("změna"), QStringLiteral("významná"),
                                      QStringLiteral("co udělat")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(true);
    return table;
}

void ShowFindings(QTableWidget& table, const std::vector<alignment::Finding>& findings)
{
    table.clearContents();
    table.setRowCount(static_cast<int>(findings.size()));
    for (int row = 0; row < table.rowCount(); ++row) {
        const alignment::Finding& finding = findings[std::size_t(row)];
        const int decimals = DecimalsOf(finding.quantity);
        const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
        table.setItem(row, kFindingPart, ReadOnlyItem(FromUtf8(finding.name), left));
        table.setItem(row, kFindingQuantity, ReadOnlyItem(QuantityShown(finding.quantity), left));
        table.setItem(row, kFindingDesigned, ReadOnlyItem(Decimal(finding.designed, decimals)));
        table.setItem(row, kFindingEstimated, ReadOnlyItem(Decimal(finding.estimated, decimals)));
        table.setItem(row, kFindingChange, ReadOnlyItem(ChangeShown(finding)));
        table.setItem(row, kFindingSignificant,
                      ReadOnlyItem(finding.significant ? QStringLiteral("ano") : QStringLiteral("ne"), left));
        table.setItem(row, kFindingRemedy,
                      ReadOnlyItem(finding.significant ? FromUtf8(alignment::FindingText(finding)) : QString(), left));
    }
    table.resizeRowsToContents();
}

}  // namespace rx57::app
