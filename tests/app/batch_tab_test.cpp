// The "Krystaly" tab driven through its table, its keys and its buttons,
// against the batch design the core computes and the file the store keeps.
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/workbench/batch_cells.h"
#include "app/workbench/batch_inputs.h"
#include "app/workbench/batch_tab.h"
#include "app/workbench/batch_table_model.h"
#include "app/workbench/batch_table_view.h"
#include "app/workbench/vna_fit_view.h"
#include "app/workbench/vna_import_panel.h"
#include "app/workbench/ladder_view.h"
#include "app/workbench/workbench_memory.h"
#include "calc/batch/batch_csv.h"
#include "calc/batch/batch_summary.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "settle.h"
#include "tests/support/crystal_sweep_file.h"

using rx57::app::BatchTab;
using rx57::app::RecordingBoxes;
using rx57::app::WorkbenchMemory;
namespace batch = rx57::batch;

namespace {

// Twenty readings of the main window's oscillator as a spreadsheet copies
// them: tab-separated, decimal commas, a few hertz apart.
QString TwentyRows(bool header)
{
    // Without the header the rows depend on the table's default column order, which starts id, fs,
    // f20, f30. The header variant names the same four columns, so both texts must give the same
    // batch.
    QString text = header ? QStringLiteral("id\tfs_khz\tf20_khz\tf30_khz\n") : QString();
    // 7 shares no factor with 20, so (k * 7) % 20 takes each value 0 to 19 once: the fs values all
    // differ, come unsorted and span 19 * 0.0137 = 0.2603 kHz. K4 gets 28 % 20 = 8, so fs =
    // 4432.2096.
    for (int k = 1; k <= 20; ++k) {
        const double fs = 4432.100 + 0.0137 * ((k * 7) % 20);
        // f20 lies 1.140 to 1.146 kHz above fs and f30 lies 0.810 above it, so each row keeps the
        // order fs < f30 < f20 and is not flagged as out of order.
        const double f20 = fs + 1.140 + 0.003 * (k % 3);
        const double f30 = fs + 0.810;
        // The first arg fills %1, which leaves %2 to %4 for the three-string arg. Four decimals
        // hold these values in full, and the rows end in CR LF, so the paste has to cope with both
        // characters.
        text += QStringLiteral("K%1\t%2\t%3\t%4\r\n")
                    .arg(k)
                    .arg(QString::number(fs, 'f', 4).replace(u'.', u','),
                         QString::number(f20, 'f', 4).replace(u'.', u','),
                         QString::number(f30, 'f', 4).replace(u'.', u','));
    }
    return text;
}

// Reads a batch file through the core's own CSV reader, so the tests compare crystals and not the
// file's layout. It serves for the store and for an exported file alike.
std::vector<batch::MeasuredCrystal> ReadStore(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as an empty batch, so a size of 0 from here does not
    // prove that the file exists.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The string_view below points into these bytes, so they need a name that outlives the call.
    const QByteArray bytes = file.readAll();
    const batch::BatchCsvResult read = batch::ReadBatchCsv(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Content that does not parse ends the whole run: returned as an empty list, it would pass for
    // an empty batch in the tests that expect one.
    if (read.error)
        qFatal("the store wrote a file it cannot read: %s", batch::BatchCsvErrorText(*read.error).c_str());
    return read.crystals;
}

// The raw bytes, for the tests that demand an untouched store: a file rewritten with equal
// crystals but other text would still show up as a change. A file that does not open gives empty
// bytes.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs until the tab has no design pending. Labels, placement and curves belong to the finished
// design, so they are compared after this call; rows and store are in places read without it.
void Settle(const BatchTab& tab)
{
    rx57::app::SettleWhile([&] { return tab.DesignPending(); });
}

// Goes the user's way, through the system clipboard and Ctrl+V on the table, so the key handling
// is tested along with the parsing. The clipboard keeps the text until cleanup.
void Paste(BatchTab& tab, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(tab.table, Qt::Key_V, Qt::ControlModifier);
    Settle(tab);
}

// Types into the cell's editor and commits it with Enter, as a user does.
void EditCell(BatchTab& tab, int row, int column, const QString& text)
{
    // Row and column count from zero here, while the tab's messages count rows from one.
    const QModelIndex index = tab.model->index(row, column);
    tab.table->setCurrentIndex(index);
    tab.table->edit(index);
    // The open editor is a child of the table's viewport, not of the table's model or the tab, and
    // exists after edit() has opened it. Without one the keys below would have no target, so the
    // run stops.
    auto* editor = tab.table->viewport()->findChild<QLineEdit*>();
    if (!editor)
        qFatal("no editor for the cell");
    // The old text is deleted by a key of its own because the new text may be empty: keyClicks
    // with an empty string types nothing and would leave the old value standing.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits on the next pass of the event loop, and a refusal
    // is shown on the pass after it, once the editor has closed.
    QCoreApplication::processEvents();
    Settle(tab);
}

// The texts of one column from top to bottom. A cell without an item gives an empty string, so the
// list has one entry per row.
QStringList Column(const QTableWidget& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

}  // namespace

// Each test opens a tab on a store in its own temporary folder, drives it by keys and buttons,
// then checks three places against each other: the tab's model, the file read back from disk and a
// design the core computes from the same crystals.
class BatchTabTest : public QObject {
    Q_OBJECT

private:
    // Members are destroyed in reverse order, so the tab goes first, then the boxes it refers to,
    // then the folder its store lies in. Keep tab_ declared last.
    std::unique_ptr<QTemporaryDir> dir_;
    // Stands in for message boxes: it records errors and questions and gives the prepared answer,
    // so that no dialog waits for a user.
    RecordingBoxes boxes_;
    std::unique_ptr<BatchTab> tab_;

    QString StorePath() const { return dir_->filePath(QStringLiteral("krystaly.csv")); }

    // Starts a session on the store at this path, without a workbench memory. The new tab is built
    // before the previous one is destroyed, and a reference from an earlier call is invalid
    // afterwards; reset tab_ first where the old session must have ended.
    BatchTab& Open(const QString& path)
    {
        tab_ = std::make_unique<BatchTab>(boxes_, nullptr, std::filesystem::path(path.toStdString()));
        return *tab_;
    }

private slots:
    // Runs before each test and before each data row, so every case starts with no store file and
    // no recorded message.
    void init()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        boxes_.Clear();
    }

    void cleanup()
    {
        // The tab is closed while its folder still exists; the clipboard is emptied last so that
        // no pasted rows reach the next test.
        tab_.reset();
        dir_.reset();
        QGuiApplication::clipboard()->clear();
    }

    void pastedRowsAreStoredAndPlaced_data()
    {
        QTest::addColumn<bool>("header");
        QTest::newRow("twenty rows, no header, decimal commas") << false;
        QTest::newRow("twenty rows under a header of CSV names") << true;
    }

    void pastedRowsAreStoredAndPlaced()
    {
        QFETCH(bool, header);
        BatchTab& tab = Open(StorePath());
        Paste(tab, TwentyRows(header));
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u'\n')));
        QCOMPARE(tab.model->rowCount(), 20);
        // Rows keep the order of the paste although their frequencies are unsorted: index 3 is the
        // fourth line, K4.
        QCOMPARE(tab.model->index(3, 0).data().toString(), QStringLiteral("K4"));
        const std::vector<batch::MeasuredCrystal> stored = ReadStore(StorePath());
        QCOMPARE(stored.size(), std::size_t(20));
        QCOMPARE(stored[3].id, std::string("K4"));
        // The value read from disk is compared with the one in the table, so the store must write
        // enough digits to give the reading back.
        QCOMPARE(*stored[3].f30Khz, tab.Crystals()[3].f30Khz.value());

        // The request the tab's default inputs stand for, written out here.
        batch::BatchRequest request;
        // Built on the crystals from the file, not on the tab's own, so a loss in storing would
        // also show as a different design.
        request.batch = stored;
        request.defaults = {10, 4, 100'000};
        request.crystals = 5;
        request.bandwidthHz = 2400;  // the main window's table design, as rx57-report --batch without --type
        const batch::BatchOutcome expected = batch::DesignFromBatch(request);
        QVERIFY2(expected.design, expected.problem.c_str());
        const std::vector<batch::PlacementRow> rows = batch::PlacementRows(*expected.design);

        QCOMPARE(tab.tbPlacement->rowCount(), 5);
        // Column 4 is the trimmer. One of the five places, and no more, has to be reported as
        // needing none.
        QCOMPARE(Column(*tab.tbPlacement, 4).count(QStringLiteral("bez trimru")), 1);
        for (int row = 0; row < 5; ++row) {
            const batch::PlacementRow& want = rows[std::size_t(row)];
            // The column counter follows the order of the list below, which has to match the
            // table's: position, id, fs, Lm, trimmer.
            int column = 0;
            for (const std::string* text : {&want.position, &want.id, &want.fsKhz, &want.lmH, &want.trim})
                QCOMPARE(tab.tbPlacement->item(row, column++)->text(), QString::fromStdString(*text));
        }
        // Index 0 is the chosen set, the same one that heads the table of sets.
        QCOMPARE(tab.lbChosen->text(), QString::fromStdString(batch::SetText(*expected.design, 0)));
        // Every set shown with what it builds, the chosen first.
        const std::vector<batch::SetRow> sets = batch::SetRows(*expected.design);
        QCOMPARE(tab.tbSets->rowCount(), int(sets.size()));
        for (int row = 0; row < int(sets.size()); ++row) {
            const batch::SetRow& want = sets[std::size_t(row)];
            int column = 0;
            for (const std::string* text : {&want.ids, &want.fsSpread, &want.lmSpread, &want.bandwidth6, &want.ripple,
                                            &want.loss, &want.largestPull})
                QCOMPARE(tab.tbSets->item(row, column++)->text(), QString::fromStdString(*text));
        }
        QVERIFY(tab.lbReach->isHidden());
        // The schematic names the chosen crystals and the plot has both filters.
        QCOMPARE(tab.ladderView->Ladder().size(), expected.design->built.circuit.elements.size());
        QVERIFY(!tab.BuiltCurve().empty());
        // Both curves need the same number of points; an equal count is checked here, not the
        // values.
        QCOMPARE(tab.BuiltCurve().size(), tab.IdealCurve().size());
        QVERIFY(tab.lbBandwidth6[0]->text().endsWith(QStringLiteral(" kHz")));

        // The whole paste is one step: a single undo takes the twenty rows back, clears the
        // placement and empties the stored batch as well.
        tab.btnUndo->click();
        Settle(tab);
        QCOMPARE(tab.model->rowCount(), 0);
        QCOMPARE(ReadStore(StorePath()).size(), std::size_t(0));
        QCOMPARE(tab.tbPlacement->rowCount(), 0);
    }

    void tooSmallBatchShowsTheProblem()
    {
        BatchTab& tab = Open(StorePath());
        // Sections 0 to 2 are the first three lines. Three crystals are fewer than the five the
        // default filter asks for, so there is no design.
        Paste(tab, TwentyRows(false).section(u'\n', 0, 2));
        QCOMPARE(tab.model->rowCount(), 3);
        // Here the tab's own request goes to the core, so the label is held to the core's sentence
        // for just these inputs.
        const batch::BatchOutcome expected = batch::DesignFromBatch(tab.Request());
        QVERIFY(!expected.design);
        QCOMPARE(tab.lbProblem->text(), QString::fromStdString(expected.problem));
        QVERIFY(tab.lbProblem->text().contains(QStringLiteral("3 krystalů")));
        QCOMPARE(tab.tbPlacement->rowCount(), 0);
        // A batch without a design must leave no schematic and nothing to save, or a ladder from
        // no valid set could reach a file.
        QVERIFY(tab.ladderView->Ladder().empty());
        QVERIFY(!tab.btnSaveLadder->isEnabled());
    }

    void cellEditIsStoredAndUndone()
    {
        BatchTab& tab = Open(StorePath());
        Paste(tab, TwentyRows(false));
        // The second row, K2, gets a new fs. It is typed with a decimal comma and must come back
        // as 4432.5, with a point, in the cell.
        EditCell(tab, 1, 1, QStringLiteral("4432,5"));
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u'\n')));
        QCOMPARE(tab.Crystals()[1].fsKhz, 4432.5);
        QCOMPARE(ReadStore(StorePath())[1].fsKhz, 4432.5);
        QCOMPARE(tab.model->index(1, 1).data().toString(), QStringLiteral("4432.5"));
        tab.btnUndo->click();
        Settle(tab);
        // Undo brings back K2's pasted fs, 4432.100 + 14 * 0.0137 = 4432.2918, and leaves the
        // paste alone: the row count stays at 20.
        QVERIFY(ReadStore(StorePath())[1].fsKhz != 4432.5);
        QCOMPARE(tab.model->rowCount(), 20);
    }

    void badCellIsRefused_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Each case holds a zero-based row and column and the start of the expected message, so
        // row index 2 is named as row 3.
        QTest::newRow("row 3 fs not a number") << 2 << 1 << QStringLiteral("4432,x")
                                                << QStringLiteral("Řádek 3, sloupec fs [kHz]: „4432,x“ není číslo.");
        QTest::newRow("row 5 Q zero") << 4 << 7 << QStringLiteral("0")
                                      << QStringLiteral("Řádek 5, sloupec Q: hodnota „0“ musí být větší než nula.");
        // An empty cell is not wrong in itself: f30 is refused because f20 would be left without
        // its partner. The message is given up to the column name, which is enough for the prefix
        // check.
        QTest::newRow("row 20 f30 emptied, f20 alone")
            << 19 << 3 << QString() << QStringLiteral("Řádek 20, sloupec f30 [kHz]: ");
        // Ids are unique within a batch, and the message names the row that already holds the id.
        QTest::newRow("row 2 takes the id of row 1")
            << 1 << 0 << QStringLiteral("K1") << QStringLiteral("Řádek 2, sloupec id: krystal „K1“ už je v dávce na řádku 1.");
    }

    void badCellIsRefused()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, text);
        QFETCH(QString, message);
        BatchTab& tab = Open(StorePath());
        Paste(tab, TwentyRows(false));
        // Taken after the paste and before the edit, so both the file and the cell can be compared
        // with the state the refusal must keep.
        const QByteArray before = FileBytes(StorePath());
        const std::vector<batch::MeasuredCrystal> crystals = tab.Crystals();
        EditCell(tab, row, column, text);
        QCOMPARE(boxes_.errors.size(), 1);
        QVERIFY2(boxes_.errors.front().startsWith(message), qPrintable(boxes_.errors.front()));
        // The cell has to show the old value formatted as before, not the refused text left over
        // from the editor.
        QCOMPARE(tab.model->index(row, column).data().toString(), rx57::app::BatchCellText(crystals[std::size_t(row)], column));
        QCOMPARE(FileBytes(StorePath()), before);
        // The refused edit is nothing to undo: the paste is.
        tab.btnUndo->click();
        // An empty table shows that this one undo removed the paste. Had the refused edit been
        // recorded, twenty rows would remain.
        QCOMPARE(tab.model->rowCount(), 0);
    }

    void addAndDeleteAreUndone()
    {
        BatchTab& tab = Open(StorePath());
        tab.btnAdd->click();
        Settle(tab);
        QCOMPARE(tab.model->rowCount(), 1);
        QCOMPARE(ReadStore(StorePath()).size(), std::size_t(1));
        // Sections 1 to 4 are K2 to K5. They go below the row just added, so the table holds the
        // added row, K2, K3, K4, K5.
        Paste(tab, TwentyRows(false).section(u'\n', 1, 4));
        QCOMPARE(tab.model->rowCount(), 5);
        // One selected cell stands for its row, whichever column it is in. Rows 1 and 3 are K2 and
        // K4, and the rows are not adjacent, so a removal that let the indices shift would take
        // the wrong crystal.
        tab.table->selectionModel()->select(tab.model->index(1, 2), QItemSelectionModel::Select);
        tab.table->selectionModel()->select(tab.model->index(3, 0), QItemSelectionModel::Select);
        tab.btnDelete->click();
        Settle(tab);
        QCOMPARE(tab.model->rowCount(), 3);
        const std::vector<batch::MeasuredCrystal> stored = ReadStore(StorePath());
        QCOMPARE(stored.size(), std::size_t(3));
        // The added row, K3 and K5 are left, so index 1 is now K3.
        QCOMPARE(stored[1].id, std::string("K3"));
        tab.btnUndo->click();
        // No Settle before this read: the store must be up to date when the click returns, even if
        // a design is still pending.
        QCOMPARE(ReadStore(StorePath()).size(), std::size_t(5));
        tab.btnRedo->click();
        QCOMPARE(ReadStore(StorePath()).size(), std::size_t(3));
    }

    void badImportShowsLineAndColumnAndChangesNothing()
    {
        BatchTab& tab = Open(StorePath());
        Paste(tab, TwentyRows(false));
        const QByteArray before = FileBytes(StorePath());
        const QString bad = dir_->filePath(QStringLiteral("spatne.csv"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("id;fs_khz;lm_h\nA1;4432,1;0,1\nA2;4432,2;0,1x\n") > 0);
        file.close();
        tab.ImportFile(bad);
        QCOMPARE(boxes_.errors.size(), 1);
        QVERIFY2(boxes_.errors.front().contains(QStringLiteral("Řádek 3, sloupec 3")), qPrintable(boxes_.errors.front()));
        QVERIFY(boxes_.errors.front().contains(bad));
        QCOMPARE(tab.model->rowCount(), 20);
        QCOMPARE(FileBytes(StorePath()), before);

        // A good file replaces the batch, as one change to undo.
        QFile good(dir_->filePath(QStringLiteral("dobre.csv")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        QVERIFY(good.write("id;fs_khz;lm_h\nA1;4432,1;0,1\nA2;4432,2;0,1\n") > 0);
        good.close();
        // The answer is the caption of the button to press; it has to be set before ImportFile,
        // which asks during the call.
        boxes_.answer = QStringLiteral("Nahradit dávku");
        tab.ImportFile(good.fileName());
        QCOMPARE(tab.model->rowCount(), 2);
        QCOMPARE(ReadStore(StorePath()).size(), std::size_t(2));
        // One undo must restore the twenty rows, so removing the old batch and adding the new one
        // count as a single change.
        tab.btnUndo->click();
        QCOMPARE(ReadStore(StorePath()).size(), std::size_t(20));
    }

    // Over a batch the user is asked; into an empty table nothing is asked.
    void importOverABatchAsksToReplaceOrAdd_data()
    {
        const auto ids = [](std::initializer_list<const char*> list) {
            QStringList texts;
            for (const char* id : list)
                texts.append(QString::fromUtf8(id));
            return texts;
        };
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("ids");
        // The file holds K1 and A1, so replacing drops K2 and K3.
        QTest::newRow("replace") << QStringLiteral("Nahradit dávku") << ids({"K1", "A1"});
        // K1 comes again with the file's reading, in its own place.
        QTest::newRow("add") << QStringLiteral("Přidat do dávky") << ids({"K1", "K2", "K3", "A1"});
        // Cancelling is a third outcome beside the two ways to import and must leave the batch as
        // it was.
        QTest::newRow("cancel") << QStringLiteral("Zrušit") << ids({"K1", "K2", "K3"});
    }

    void importOverABatchAsksToReplaceOrAdd()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, ids);
        BatchTab& tab = Open(StorePath());
        // The empty fields between the tabs skip f20 and f30, so 0.1 lands in the Lm column.
        Paste(tab, QStringLiteral("K1\t4432.1\t\t\t0.1\nK2\t4432.2\t\t\t0.1\nK3\t4432.3\t\t\t0.1\n"));
        QCOMPARE(tab.model->rowCount(), 3);
        const QString path = dir_->filePath(QStringLiteral("nove.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("id;fs_khz;lm_h\nK1;4432,15;0,1\nA1;4432,4;0,1\n") > 0);
        file.close();
        boxes_.answer = answer;
        tab.ImportFile(path);
        QCOMPARE(boxes_.questions.size(), 1);
        QVERIFY2(boxes_.questions.front().contains(path), qPrintable(boxes_.questions.front()));
        QStringList got;
        for (const batch::MeasuredCrystal& crystal : tab.model->Crystals())
            got.append(QString::fromStdString(crystal.id));
        QCOMPARE(got, ids);
        // 4432.15 is the file's reading of K1; the paste had 4432.1. It comes first after
        // replacing and after adding. A cancelled import leaves no step, so undoing here would
        // already take the paste away.
        if (answer != QStringLiteral("Zrušit")) {
            QCOMPARE(tab.model->Crystals().front().fsKhz, 4432.15);
            tab.btnUndo->click();
            QCOMPARE(tab.model->rowCount(), 3);
        }

        // Clears the recorded question, so the count below covers the import into the empty table
        // alone.
        boxes_.Clear();
        tab.btnUndo->click();  // the paste: the table is empty
        QCOMPARE(tab.model->rowCount(), 0);
        tab.ImportFile(path);
        QCOMPARE(boxes_.questions.size(), 0);
        QCOMPARE(tab.model->rowCount(), 2);
    }

    // Kept, marked and named: readings the builder may really have taken.
    void readingsOutOfOrderAreFlaggedAndNamed()
    {
        BatchTab& tab = Open(StorePath());
        // K1 reads 4432.19 < 4433.0 < 4433.33, the usual order fs < f30 < f20. K2's fs of 4433.40
        // lies above both others, so that row is flagged.
        Paste(tab, QStringLiteral("K1\t4432.19\t4433.33\t4433.0\nK2\t4433.40\t4433.33\t4433.0\n"));
        QCOMPARE(tab.model->rowCount(), 2);
        QVERIFY(!tab.lbReadings->isHidden());
        QVERIFY2(tab.lbReadings->text().contains(QStringLiteral("řádek 2 (K2)")), qPrintable(tab.lbReadings->text()));
        QVERIFY(!tab.lbReadings->text().contains(QStringLiteral("K1")));
        // Columns 1 to 3 are fs, f20 and f30. The mark covers all three, since the order is broken
        // between them and not in one cell.
        for (int column = 1; column <= 3; ++column) {
            QVERIFY(!tab.model->index(0, column).data(Qt::BackgroundRole).isValid());
            QVERIFY(tab.model->index(1, column).data(Qt::BackgroundRole).isValid());
        }
        // Named again when the stored batch comes back in the next session.
        BatchTab& again = Open(StorePath());
        QVERIFY(!again.lbReadings->isHidden());
        QVERIFY(again.lbReadings->text().contains(QStringLiteral("řádek 2 (K2)")));
        // With fs = 4432.2 the order of K2 is right again, and both the label and the mark have to
        // go without reopening the tab.
        EditCell(again, 1, 1, QStringLiteral("4432.2"));
        QVERIFY(again.lbReadings->isHidden());
        QVERIFY(!again.model->index(1, 1).data(Qt::BackgroundRole).isValid());
    }

    void vnaSweepsComeInAsOneChangeAndShowTheirFit()
    {
        const QString memoryPath = dir_->filePath(QStringLiteral("workbench.ini"));
        // The tab gets a plain pointer to the memory, so the memory is created before the tab and
        // released after it.
        auto memory = std::make_unique<WorkbenchMemory>(boxes_, nullptr, memoryPath.toStdString());
        tab_ = std::make_unique<BatchTab>(boxes_, memory.get(), std::filesystem::path(StorePath().toStdString()));
        BatchTab& tab = *tab_;
        Paste(tab, TwentyRows(false));
        // The true values each sweep is made from: k = 3 gives fs = 4 433 120 Hz and Lm = 0.08 *
        // 1.03 = 0.0824 H. The fit is checked against these further down.
        const auto crystalOf = [](int k) {
            return rx57::test::KnownCrystal{4'433'000.0 + 40 * k, 0.08 * (1 + 0.01 * k), 20, 3.8e-12};
        };
        const auto write = [&](const QString& path, const std::string& text) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(text.data(), qint64(text.size())) == qint64(text.size()));
        };
        // K3 measured again replaces its row; X1 and X2 are new; the broken
        // file is refused by name and line while the others come in.
        QStringList paths;
        for (const auto& [name, k] : {std::pair{QStringLiteral("X1.s2p"), 1}, {QStringLiteral("K3.s2p"), 3},
                                      {QStringLiteral("X2.s2p"), 2}}) {
            const rx57::test::KnownCrystal x = crystalOf(k);
            paths << dir_->filePath(name);
            // The sweep covers 2400 Hz around fs in 401 points, one every 6 Hz, while fs is later
            // demanded to within 1 Hz: the fit has to find it between the points.
            write(paths.back(), rx57::test::KnownCrystalTouchstone(x, 50, x.fsHz - 1200, x.fsHz + 1200, 401));
        }
        paths << dir_->filePath(QStringLiteral("vadny.s2p"));
        write(paths.back(), "# Hz S RI R 50\n4433000 0.1 0 nula 0 0.9 0 0.1 0\n");
        tab.vnaImport->ImportFiles(paths);
        Settle(tab);
        QCOMPARE(boxes_.errors.size(), 1);
        QVERIFY2(boxes_.errors.front().contains(QStringLiteral("vadny.s2p: Řádek 2")), qPrintable(boxes_.errors.front()));
        // Twenty pasted rows plus X1 and X2. K3 takes its existing row at index 2, and the new
        // ones follow in the order of the paths, at 20 and 21.
        QCOMPARE(tab.model->rowCount(), 22);
        const std::vector<batch::MeasuredCrystal> stored = ReadStore(StorePath());
        QCOMPARE(stored.size(), std::size_t(22));
        QCOMPARE(stored[2].id, std::string("K3"));
        // The pasted K3 had frequencies alone, so an Lm in its row shows that the sweep's fit
        // replaced it; it may differ from the true value by up to 1 %.
        QVERIFY(stored[2].lmH && std::abs(*stored[2].lmH / crystalOf(3).lmH - 1) < 0.01);
        QVERIFY(std::abs(stored[2].fsKhz * 1e3 - crystalOf(3).fsHz) < 1);
        QCOMPARE(stored[21].id, std::string("X2"));
        QVERIFY(!stored[21].c0Pf);  // the sweep does not reach fp

        // One import is one step to undo.
        tab.btnUndo->click();
        QCOMPARE(tab.model->rowCount(), 20);
        // Undo has to restore the replaced K3 as well as remove the new rows, so its Lm is gone
        // again.
        QVERIFY(!ReadStore(StorePath())[2].lmH);
        tab.btnRedo->click();
        QCOMPARE(tab.model->rowCount(), 22);

        // The fit shown is the selected crystal's.
        tab.table->setCurrentIndex(tab.model->index(21, 0));
        // X2 came from a sweep and therefore has a fit to show; the button follows the current
        // row.
        QVERIFY(tab.vnaImport->btnShowFit->isEnabled());
        tab.vnaImport->btnShowFit->click();
        rx57::app::VnaFitView* view = tab.vnaImport->FitView();
        QVERIFY(view && view->isVisible());
        QVERIFY(view->Shown());
        QCOMPARE(view->Shown()->id, std::string("X2"));
        QVERIFY(view->lbValues->text().contains(QStringLiteral("Lm = ")));
        QCOMPARE(view->magnitude->series().size(), 2);

        // The fixture's R0 is remembered.
        tab.vnaImport->edFixtureR->setValue(12.5);
        // Ends the session, the tab before the memory it points to, before the same ini file is
        // opened by the next one.
        tab_.reset();
        memory.reset();
        WorkbenchMemory again(boxes_, nullptr, memoryPath.toStdString());
        // Without a store path this tab has no batch to load, so what it shows comes from the
        // memory.
        BatchTab reopened(boxes_, &again, std::nullopt);
        QCOMPARE(reopened.vnaImport->edFixtureR->value(), 12.5);
    }

    void exportReadsBackAsTheBatch()
    {
        BatchTab& tab = Open(StorePath());
        Paste(tab, TwentyRows(false));
        const QString path = dir_->filePath(QStringLiteral("export.csv"));
        // An empty result means success; otherwise it holds the error. SaveLadder below follows
        // the same rule.
        QCOMPARE(tab.ExportFile(path), std::nullopt);
        const std::vector<batch::MeasuredCrystal> exported = ReadStore(path);
        QCOMPARE(exported.size(), std::size_t(20));
        QCOMPARE(exported[7].fsKhz, tab.Crystals()[7].fsKhz);
        const QString ladder = dir_->filePath(QStringLiteral("zapojeni.csv"));
        QCOMPARE(tab.SaveLadder(ladder), std::nullopt);
        QVERIFY(FileBytes(ladder).startsWith("element,name,"));
        // A field starting with K after a comma shows that a crystal went into the ladder under
        // its pasted id.
        QVERIFY(FileBytes(ladder).contains(",K"));
    }

    void batchSurvivesARestart()
    {
        Open(StorePath());
        Paste(*tab_, TwentyRows(false));
        EditCell(*tab_, 0, 0, QStringLiteral("Prvni"));
        // The first session is closed before the second reads the store, as in a real restart.
        tab_.reset();
        BatchTab& again = Open(StorePath());
        QCOMPARE(again.model->rowCount(), 20);
        QCOMPARE(again.model->index(0, 0).data().toString(), QStringLiteral("Prvni"));
        // Nothing waits here: the reopened tab must have its placement filled as soon as it is
        // constructed.
        QCOMPARE(again.tbPlacement->rowCount(), 5);
        // The test does not show the tab, so isVisible would be false in any case; isVisibleTo
        // asks whether the label would appear once the tab is shown.
        QVERIFY(!again.lbStore->isVisibleTo(&again));
    }

    void unwritableStoreIsShownOnceAndKeepsTheTable()
    {
        // A regular file where the folder should be: no privilege creates it.
        QFile blocker(dir_->filePath(QStringLiteral("soubor")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QString path = dir_->filePath(QStringLiteral("soubor/krystaly.csv"));
        BatchTab& tab = Open(path);
        Paste(tab, TwentyRows(false));
        QCOMPARE(tab.model->rowCount(), 20);
        // The failed write is reported in the tab's label and not in a message box, while the
        // pasted rows stay in the table.
        QVERIFY(tab.lbStore->isVisibleTo(&tab));
        QVERIFY2(tab.lbStore->text().contains(path), qPrintable(tab.lbStore->text()));
        QVERIFY(tab.lbStore->text().startsWith(QStringLiteral("Soubor ")));
        // A second change means a second failed write: it must not raise a box, lose a row or stop
        // the design of the five-crystal filter.
        tab.btnAdd->click();
        Settle(tab);
        QCOMPARE(tab.model->rowCount(), 21);
        QVERIFY(boxes_.errors.isEmpty());
        QCOMPARE(tab.tbPlacement->rowCount(), 5);
    }

    void unreadableBatchIsSetAsideAndShown()
    {
        QFile file(StorePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("id,fs_khz,lm_h\nK1,abc,0.1\n") > 0);
        file.close();
        BatchTab& tab = Open(StorePath());
        QCOMPARE(tab.model->rowCount(), 0);
        QVERIFY(tab.lbStore->isVisibleTo(&tab));
        QVERIFY2(tab.lbStore->text().contains(StorePath()), qPrintable(tab.lbStore->text()));
        // The label has to name the file and the line, so the user can find the reading that
        // stopped the batch from loading.
        QVERIFY(tab.lbStore->text().contains(QStringLiteral("Řádek 2")));
    }

    void inputsAreRemembered()
    {
        // Two sessions share this file; the first ends with the inner block, where the tab is
        // destroyed before the memory.
        const std::filesystem::path memoryPath = dir_->filePath(QStringLiteral("workbench.ini")).toStdString();
        {
            WorkbenchMemory memory(boxes_, nullptr, memoryPath);
            BatchTab tab(boxes_, &memory, std::nullopt);
            tab.inputs->edDeltaC->setValue(12.5);
            tab.inputs->sbCrystals->setValue(6);
            tab.inputs->cbType->setCurrentIndex(4);
            tab.inputs->edB->setValue(2.7);
            // Lets events queued by the changed inputs be handled before the session closes.
            QCoreApplication::processEvents();
        }
        WorkbenchMemory memory(boxes_, nullptr, memoryPath);
        BatchTab tab(boxes_, &memory, std::nullopt);
        QCOMPARE(tab.inputs->edDeltaC->value(), 12.5);
        QCOMPARE(tab.inputs->sbCrystals->value(), 6);
        QCOMPARE(tab.inputs->cbType->currentIndex(), 4);
        // Type index 4 is the table-based response, which has no use for the level; the restored
        // choice must disable that box just as a click would.
        QVERIFY(!tab.inputs->cbLevel->isEnabled());
        const batch::BatchRequest request = tab.Request();
        QCOMPARE(request.defaults.deltaCPf, 12.5);
        QCOMPARE(request.crystals, std::size_t(6));
        // The input is in kilohertz and the request in hertz: 2.7 becomes 2700.
        QCOMPARE(request.bandwidthHz, 2700.0);
        QVERIFY(request.synthesis);
        QCOMPARE(request.synthesis->type, rx57::synthesis::ResponseType::Tables);
        QVERIFY(boxes_.errors.isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc output has to be included below, after
// the full class definition.
RX57_GUI_TEST(BatchTabTest)
#include "batch_tab_test.moc"
