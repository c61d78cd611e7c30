// The batch's table, taking the keys of a spreadsheet: Ctrl+V pastes rows,
// Delete removes the selected rows. Handled by the table itself, so they
// work wherever the window has focus in the table, with no shortcut
// competing with the other tabs. Undo and redo are the whole tab's keys
// (undo_keys.h), not the table's: one press, one step.
#pragma once

#include <QTableView>
#include <functional>

namespace rx57::app {

class BatchTableView : public QTableView {
public:
    struct Keys {
        std::function<void()> paste, remove;
    };

    explicit BatchTableView(Keys keys, QWidget* parent = nullptr);

    // The rows any selected cell is in, ascending.
    std::vector<int> SelectedRows() const;

    // Every column whole and up to eight rows: the side column is as wide
    // as this where the window allows, and scrolls the rest.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Keys keys_;
};

}  // namespace rx57::app
