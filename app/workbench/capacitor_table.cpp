#include "capacitor_table.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

#include "czech_text.h"

namespace rx57::app {

QTableWidget* NewCapacitorTable()
{
    auto* table = new QTableWidget(0, 3);
    table->setHorizontalHeaderLabels({QCoreApplication::translate("CapacitorTable", "Kondenzátor"),
                                      QCoreApplication::translate("CapacitorTable", "Vypočteno"),
                                      QCoreApplication::translate("CapacitorTable", "Použito")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

void ShowCapacitors(QTableWidget& table, const std::vector<CapacitorRow>& rows)
{
    table.setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        const CapacitorRow& capacitor = rows[static_cast<std::size_t>(row)];
        table.setItem(row, 0, new QTableWidgetItem(capacitor.name));
        table.setItem(row, 1, new QTableWidgetItem(Decimal(capacitor.calculatedPf, 2) + QStringLiteral(" pF")));
        table.setItem(row, 2, new QTableWidgetItem(capacitor.usedText));
    }
}

QComboBox* NewValueChoiceBox()
{
    auto* box = new QComboBox;
    box->addItems({QCoreApplication::translate("CapacitorTable", "vypočtené"),
                   QCoreApplication::translate("CapacitorTable", "nejbližší řady E24"),
                   QCoreApplication::translate("CapacitorTable", "nejbližší řady E12"),
                   QCoreApplication::translate("CapacitorTable", "dvojice E12 paralelně")});
    return box;
}

response::ValueChoice ChosenValues(const QComboBox& box)
{
    return static_cast<response::ValueChoice>(box.currentIndex());
}

}  // namespace rx57::app
