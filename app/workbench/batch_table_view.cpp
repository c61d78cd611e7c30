/*
 * Lets single cells be selected while paste and delete act through the callbacks in keys_.
 * SelectedRows reduces the selected cells to row numbers.
 */
#include "batch_table_view.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

namespace rx57::app {

BatchTableView::BatchTableView(Keys keys, QWidget* parent) : QTableView(parent), keys_(std::move(keys))
{
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

std::vector<int> BatchTableView::SelectedRows() const
{
    std::vector<int> rows;
    // A row comes once for each selected cell, so cells in rows 3, 1 and 3 end as 1, 3. Sorting
    // must come first, as unique drops only neighbouring duplicates.
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.push_back(index.row());
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QSize BatchTableView::sizeHint() const
{
    // Two rows ask for the height of 6, seven for 7 and twenty for 8; no model counts as 0 rows
    // and so gives 6.
    const int rows = std::clamp(model() ? model()->rowCount() : 0, 6, 8);
    return {verticalHeader()->sizeHint().width() + horizontalHeader()->length() +
                verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
            horizontalHeader()->sizeHint().height() + rows * verticalHeader()->defaultSectionSize() + 2 * frameWidth()};
}

void BatchTableView::keyPressEvent(QKeyEvent* event)
{
    const std::pair<QKeySequence::StandardKey, const std::function<void()>*> handled[] = {
        {QKeySequence::Paste, &keys_.paste},
        {QKeySequence::Delete, &keys_.remove},
    };
    // A key whose callback is empty falls through to QTableView, which also handles moving between
    // cells and starting an edit.
    for (const auto& [key, action] : handled)
        if (event->matches(key) && *action) {
            (*action)();
            event->accept();
            return;
        }
    QTableView::keyPressEvent(event);
}

}  // namespace rx57::app
