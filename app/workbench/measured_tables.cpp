#include "measured_tables.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <array>
#include <cmath>
#include <optional>

#include "czech_text.h"
#include "measured_texts.h"

namespace rx57::app {

namespace {

QTableWidgetItem* ReadOnlyItem(const QString& text, Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    item->setTextAlignment(alignment);
    return item;
}

}  // namespace

QTableWidget* NewMeasuredFiguresTable()
{
    auto* table = new QTableWidget(kMeasuredFigureRows, 2);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("MeasuredTables", "návrh"),
                                      QCoreApplication::translate("MeasuredTables", "měření")});
    for (int row = 0; row < kMeasuredFigureRows; ++row)
        table->setVerticalHeaderItem(row, new QTableWidgetItem(MeasuredFigureName(MeasuredFigureRow(row))));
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
    // The return loss is read over the design's passband proper, which its
    // caption names.
    table.verticalHeaderItem(kRowReturnLoss)
        ->setText(FromUtf8(alignment::ReturnLossCaption(comparison ? *comparison : alignment::Comparison{})));
    for (int row = 0; row < kMeasuredFigureRows; ++row) {
        table.setItem(row, 0, ReadOnlyItem(designed[std::size_t(row)]));
        table.setItem(row, 1, ReadOnlyItem(measured[std::size_t(row)]));
    }
}

QTableWidget* NewFindingsTable()
{
    auto* table = new QTableWidget(0, kFindingColumns);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("MeasuredTables", "část"),
                                      QCoreApplication::translate("MeasuredTables", "veličina"),
                                      QCoreApplication::translate("MeasuredTables", "návrh"),
                                      QCoreApplication::translate("MeasuredTables", "odhad"),
                                      QCoreApplication::translate("MeasuredTables", "změna"),
                                      QCoreApplication::translate("MeasuredTables", "významná"),
                                      QCoreApplication::translate("MeasuredTables", "co udělat")});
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
                      ReadOnlyItem(finding.significant ? QCoreApplication::translate("MeasuredTables", "ano")
                                                       : QCoreApplication::translate("MeasuredTables", "ne"),
                                   left));
        table.setItem(row, kFindingRemedy,
                      ReadOnlyItem(finding.significant ? FromUtf8(alignment::FindingText(finding)) : QString(), left));
    }
    table.resizeRowsToContents();
}

}  // namespace rx57::app
