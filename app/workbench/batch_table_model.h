// The batch behind the "Krystaly" tab's table. It holds only a valid batch:
// an edit is handed to the tab, which checks it and makes it an undoable
// change, and the model shows whatever batch the tab gives it.
#pragma once

#include <QAbstractTableModel>
#include <functional>
#include <vector>

#include "calc/batch/measured_crystal.h"

namespace rx57::app {

class BatchTableModel : public QAbstractTableModel {
public:
    // True when the edit of a cell was taken.
    using EditHandler = std::function<bool(int row, int column, const QString& text)>;

    explicit BatchTableModel(EditHandler edit, QObject* parent = nullptr);

    const std::vector<batch::MeasuredCrystal>& Crystals() const { return crystals_; }
    void SetCrystals(const std::vector<batch::MeasuredCrystal>& crystals);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    EditHandler edit_;
    std::vector<batch::MeasuredCrystal> crystals_;
};

}  // namespace rx57::app
