// Undo and redo by keys in "Krystaly" of the real workbench: wherever the
// focus is in the tab, one press is one step, and the other tabs and a
// cell being edited keep the keys.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <memory>

#include "app/workbench/batch_tab.h"
#include "app/workbench/batch_table_model.h"
#include "app/workbench/batch_table_view.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/design_tab.h"
#include "app/workbench/workbench.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "settle.h"

using rx57::app::BatchTab;
using rx57::app::RecordingBoxes;
using rx57::app::Workbench;

namespace {

using WidgetOf = QWidget* (*)(BatchTab&);

struct UndoKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int stepsForward;  // -1 undoes a step, 1 redoes one
};

const UndoKey kUndoKeys[] = {
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, -1},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, 1},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 1},
};

// Three rows added, one of them taken back by a click on "Zpět": a step
// left to redo and two to undo, so a key pressed twice shows.
constexpr int kRowsAdded = 3;
constexpr int kRowsAfterClick = kRowsAdded - 1;

void SettleBatch(const BatchTab& tab)
{
    rx57::app::SettleWhile([&] { return tab.DesignPending(); });
}

}  // namespace

Q_DECLARE_METATYPE(WidgetOf)

class BatchUndoKeysTest : public QObject {
    Q_OBJECT

private:
    RecordingBoxes boxes_;
    std::unique_ptr<Workbench> window_;

    BatchTab& Tab() { return *window_->batchTab; }

private slots:
    void init()
    {
        boxes_.Clear();
        // Without a file: the batch lives only as long as the window.
        window_ = std::make_unique<Workbench>(boxes_);
        window_->tabs->setCurrentWidget(window_->batchTab);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        BatchTab& tab = Tab();
        for (int row = 0; row < kRowsAdded; ++row)
            QTest::mouseClick(tab.btnAdd, Qt::LeftButton);
        SettleBatch(tab);
        QTest::mouseClick(tab.btnUndo, Qt::LeftButton);
        SettleBatch(tab);
        QCOMPARE(tab.model->rowCount(), kRowsAfterClick);
        QCOMPARE(QApplication::focusWidget(), tab.btnUndo);
    }

    void cleanup()
    {
        window_.reset();
        QCOMPARE(boxes_.errors, QStringList());
    }

    void eachKeyTakesOneStepWhereverTheFocusIsInTheTab_data()
    {
        QTest::addColumn<WidgetOf>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("rows");
        const std::pair<const char*, WidgetOf> places[] = {
            {"\"Zpět\" just clicked", [](BatchTab& tab) -> QWidget* { return tab.btnUndo; }},
            {"the batch's table", [](BatchTab& tab) -> QWidget* { return tab.table; }},
            {"\"Přidat\"", [](BatchTab& tab) -> QWidget* { return tab.btnAdd; }},
            {"the placement table", [](BatchTab& tab) -> QWidget* { return tab.tbPlacement; }},
        };
        for (const auto& [place, focused] : places)
            for (const UndoKey& key : kUndoKeys)
                QTest::addRow("%s on %s", key.name, place)
                    << focused << int(key.key) << int(key.modifiers) << kRowsAfterClick + key.stepsForward;
    }

    void eachKeyTakesOneStepWhereverTheFocusIsInTheTab()
    {
        QFETCH(WidgetOf, focused);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, rows);
        BatchTab& tab = Tab();
        QWidget* target = focused(tab);
        target->setFocus();
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        SettleBatch(tab);
        QCOMPARE(tab.model->rowCount(), rows);
        QCOMPARE(tab.undoStack->index(), rows);
    }

    void theOtherTabsKeepTheKeys()
    {
        window_->tabs->setCurrentWidget(window_->designTab);
        QWidget* elsewhere = window_->designTab->inputs->cbType;
        elsewhere->setFocus();
        QCOMPARE(QApplication::focusWidget(), elsewhere);
        for (const UndoKey& key : kUndoKeys)
            QTest::keyClick(elsewhere, key.key, key.modifiers);
        QCOMPARE(Tab().undoStack->index(), kRowsAfterClick);
        QCOMPARE(Tab().model->rowCount(), kRowsAfterClick);
    }

    void aCellBeingEditedUndoesItsOwnText()
    {
        BatchTab& tab = Tab();
        const QModelIndex cell = tab.model->index(0, 0);
        const QString before = cell.data().toString();
        tab.table->setCurrentIndex(cell);
        tab.table->edit(cell);
        auto* editor = tab.table->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(QApplication::focusWidget(), editor);
        QTest::keyClicks(editor, QStringLiteral("X"));
        QVERIFY(editor->text() != before);
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(editor->text(), before);
        QCOMPARE(tab.undoStack->index(), kRowsAfterClick);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(tab.model->rowCount(), kRowsAfterClick);
    }
};

RX57_GUI_TEST(BatchUndoKeysTest)
#include "batch_undo_keys_test.moc"
