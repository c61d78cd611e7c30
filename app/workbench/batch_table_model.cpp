/*
 * Serves the batch to the table cell by cell and passes typed text to the edit handler. Nothing in
 * setData touches crystals_; the rows change only through SetCrystals, which also sends the
 * signals that make the views redraw. Display, editing and the unchanged-text check share
 * BatchCellText, so they agree on what a cell says.
 */
#include "batch_table_model.h"

#include <QColor>
#include <QCoreApplication>

#include "batch_cells.h"
#include "calc/batch/batch_crystals.h"

namespace rx57::app {

namespace {

// Compares exactly, with no tolerance. A field missing here would leave its cell showing the old
// value after a change.
bool SameCrystal(const batch::MeasuredCrystal& a, const batch::MeasuredCrystal& b)
{
    return a.id == b.id && a.fsKhz == b.fsKhz && a.f20Khz == b.f20Khz && a.f30Khz == b.f30Khz && a.lmH == b.lmH &&
           a.c0Pf == b.c0Pf && a.rmOhm == b.rmOhm && a.q == b.q;
}

}  // namespace

BatchTableModel::BatchTableModel(EditHandler edit, QObject* parent) : QAbstractTableModel(parent), edit_(std::move(edit))
{
}

void BatchTableModel::SetCrystals(const std::vector<batch::MeasuredCrystal>& crystals)
{
    // An edited cell keeps the view's current cell and selection; only a
    // change of the rows resets them.
    if (crystals.size() != crystals_.size()) {
        // The assignment must stand between the two calls, because views drop their indexes and
        // read the row count anew when the reset ends.
        beginResetModel();
        crystals_ = crystals;
        endResetModel();
        return;
    }
    for (std::size_t row = 0; row < crystals.size(); ++row) {
        if (SameCrystal(crystals[row], crystals_[row]))
            continue;
        // Stored before the signal, since a view may call data() while handling it.
        crystals_[row] = crystals[row];
        emit dataChanged(index(int(row), 0), index(int(row), kBatchColumns - 1));
    }
}

int BatchTableModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(crystals_.size());
}

int BatchTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kBatchColumns; }

QVariant BatchTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const batch::MeasuredCrystal& crystal = crystals_.at(std::size_t(index.row()));
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return BatchCellText(crystal, index.column());
    // The three readings of a crystal out of order are marked, not refused:
    // the builder may have read them so.
    const bool reading = index.column() >= 1 && index.column() <= 3;
    if (reading && !batch::ReadingsInOrder(crystal)) {
        if (role == Qt::BackgroundRole)
            return QColor(255, 220, 200);
        if (role == Qt::ToolTipRole)
            return QCoreApplication::translate("BatchTableModel",
                                               "Čtení nejsou v obvyklém pořadí fs < f30 < f20: zkontrolujte je.");
    }
    return {};
}

QVariant BatchTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Sections count from 0, so row 0 is headed 1.
    return orientation == Qt::Horizontal ? BatchColumnTitle(section) : QVariant(section + 1);
}

Qt::ItemFlags BatchTableModel::flags(const QModelIndex& index) const
{
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool BatchTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const QString text = value.toString();
    // An editor opened and closed without typing stops here and never reaches the handler.
    if (text == BatchCellText(crystals_.at(std::size_t(index.row())), index.column()))
        return false;
    return edit_(index.row(), index.column(), text);
}

}  // namespace rx57::app
