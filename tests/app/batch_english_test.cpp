// The "Krystaly" and "Tolerance" tabs in English, as `rx57 --lang en` shows
// them: every state a builder passes through, from the empty batch to a
// tolerance run on the filter built of it, with no Czech left on screen and
// the core's sentences (the file's refusals, the summary rx57-report prints)
// in English too.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/workbench/batch_tab.h"
#include "app/workbench/batch_table_view.h"
#include "app/workbench/tolerance_inputs.h"
#include "app/workbench/tolerance_tab.h"
#include "app/workbench/workbench.h"
#include "calc/batch/batch_summary.h"
#include "english.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "settle.h"
#include "type_into.h"

using rx57::app::BatchTab;
using rx57::app::RecordingBoxes;
using rx57::app::ToleranceTab;
using rx57::app::Workbench;

namespace {

// Far beyond what a few hundred builds take on one slow core, so that only a hang fails.
constexpr int kBatchEnglishRunTimeoutMs = 120'000;

QString NineMegahertzReel() { return QStringLiteral(RX57_EXAMPLES_DIR "/krystaly-9mhz.csv"); }

void SettleBatch(const BatchTab& tab)
{
    rx57::app::SettleWhile([&] { return tab.DesignPending(); });
}

// The Czech a widget tree shows, each text once whichever state showed it:
// all of it named at the end, after the texts checked word for word.
void CollectCzech(const QWidget& root, QStringList& czech)
{
    for (const QString& text : rx57::app::test::CzechTextsShown(root))
        if (!czech.contains(text))
            czech.append(text);
}

QStringList Headers(const QTableWidget& table)
{
    QStringList headers;
    for (int column = 0; column < table.columnCount(); ++column)
        headers.append(table.horizontalHeaderItem(column)->text());
    return headers;
}

}  // namespace

class BatchEnglishTest : public QObject {
    Q_OBJECT

private:
    RecordingBoxes boxes_;
    std::unique_ptr<Workbench> window_;

    Workbench& NewWindow()
    {
        window_ = std::make_unique<Workbench>(boxes_, nullptr, std::nullopt);
        return *window_;
    }

private slots:
    void initTestCase() { rx57::app::test::SpeakEnglish(); }

    void init() { boxes_.Clear(); }

    void cleanup()
    {
        window_.reset();
        QGuiApplication::clipboard()->clear();
    }

    // The batch empty, refused from a file and from the clipboard, then
    // designed: the tab, its refusals and the core's summary in English.
    void theCrystalsTabSpeaksEnglish()
    {
        QStringList czech;
        Workbench& window = NewWindow();
        window.tabs->setCurrentWidget(window.batchTab);
        window.show();
        BatchTab& tab = *window.batchTab;
        QCOMPARE(tab.lbProblem->text(), QStringLiteral("The batch is empty: paste measured crystals into the table "
                                                       "(Ctrl+V) or import them from a CSV file."));
        CollectCzech(tab, czech);

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString bad = dir.filePath(QStringLiteral("bad.csv"));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("id;fs_khz;lm_h\nQ1;8999,5;0,0394\nQ2;abc;0,0412\n");
        file.close();
        tab.ImportFile(bad);
        QGuiApplication::clipboard()->setText(QStringLiteral("K1\t4432,19\tx\t4433\n"));
        QTest::keyClick(tab.table, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(boxes_.errors,
                 QStringList({QStringLiteral("The batch of crystals cannot be loaded from file %1, nothing was "
                                             "changed. Line 3, column 2 (fs_khz): “abc” is not a number.")
                                  .arg(bad),
                              QStringLiteral("The pasted rows cannot be added: row 1, column 3 (f20_khz): “x” is "
                                             "not a number. Without a header the columns are taken in the order id, "
                                             "fs, f20, f30, Lm, C0, Rm, Q.")}));
        boxes_.Clear();

        tab.ImportFile(NineMegahertzReel());
        SettleBatch(tab);
        QCOMPARE(boxes_.errors, QStringList());
        QVERIFY(tab.Outcome().design.has_value());
        QCOMPARE(Headers(*tab.tbPlacement),
                 QStringList({QStringLiteral("Place"), QStringLiteral("Crystal"), QStringLiteral("fs [kHz]"),
                              QStringLiteral("Lm [H]"), QStringLiteral("Trimmer")}));
        QCOMPARE(tab.tbSets->horizontalHeaderItem(0)->text(), QStringLiteral("Crystals"));
        static const QRegularExpression chosen(QStringLiteral("^Q\\d+(, Q\\d+){4}: fs within \\d+ Hz, Lm within "
                                                              "\\d+\\.\\d\\d mH$"));
        QVERIFY2(chosen.match(tab.lbChosen->text()).hasMatch(), qPrintable(tab.lbChosen->text()));
        CollectCzech(tab, czech);

        // What rx57-report --batch prints of the same design: English, the
        // placement's headings over the columns its rows fill.
        const std::vector<std::string> summary = rx57::batch::BatchSummary(*tab.Outcome().design);
        for (const std::string& line : summary)
            if (rx57::app::test::ReadsCzech(QString::fromStdString(line)))
                czech.append(QStringLiteral("rx57-report --batch: ") + QString::fromStdString(line));
        const auto heading = std::ranges::find(summary, "Place   Crystal     fs [kHz]     Lm [H]      Trimmer");
        QVERIFY(heading != summary.end());
        const std::string& firstRow = *(heading + 1);
        QCOMPARE(firstRow.substr(0, 8), std::string("X1      "));
        QCOMPARE(firstRow.at(8), 'Q');

        // A crystal whose readings are out of order: kept, marked, and the
        // batch then designs nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("Z1\t8999,6\t9000,5\t9001,0\n"));
        QTest::keyClick(tab.table, Qt::Key_V, Qt::ControlModifier);
        SettleBatch(tab);
        QCOMPARE(tab.lbReadings->text(), QStringLiteral("Readings out of the usual order fs < f30 < f20: row 13 (Z1). "
                                                        "The rows stay in the batch; check them."));
        QCOMPARE(tab.lbProblem->text(), QStringLiteral("Crystal “Z1” has no positive motional inductance: check its "
                                                       "frequencies f20 and f30 (f20 must be above f30) or lm_h."));
        CollectCzech(tab, czech);

        QVERIFY2(czech.isEmpty(), qPrintable(czech.join(u'\n')));
    }

    // No design to analyse, then the batch's filter analysed: the state
    // line, the results and their tables in English.
    void theToleranceTabSpeaksEnglish()
    {
        QStringList czech;
        Workbench& window = NewWindow();
        window.tabs->setCurrentWidget(window.toleranceTab);
        ToleranceTab& tab = *window.toleranceTab;
        tab.cbSource->setCurrentIndex(2);
        QCOMPARE(tab.cbSource->currentText(), QStringLiteral("Crystals"));
        rx57::test::Type(tab.inputs->sbTrials, QStringLiteral("200"));
        QTest::keyClick(tab.inputs->sbTrials, Qt::Key_Return);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kBatchEnglishRunTimeoutMs);
        QCOMPARE(tab.StateText(), QStringLiteral("Nothing to analyse: no filter has been built yet from the batch on "
                                                 "the “Crystals” tab. Paste the measured crystals there."));
        CollectCzech(tab, czech);

        // The batch read in on its own tab, then back to this one.
        window.tabs->setCurrentWidget(window.batchTab);
        window.batchTab->ImportFile(NineMegahertzReel());
        SettleBatch(*window.batchTab);
        window.tabs->setCurrentWidget(window.toleranceTab);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kBatchEnglishRunTimeoutMs);
        QVERIFY(tab.ShownAnalysis().has_value());
        QVERIFY2(tab.lbYield->text().startsWith(QStringLiteral("Yield ")), qPrintable(tab.lbYield->text()));
        static const QRegularExpression interval(QStringLiteral("^95 % confidence interval: [\\d.]+ to [\\d.]+ %\n"
                                                                "\\d+ good of 200 builds$"));
        QVERIFY2(interval.match(tab.lbInterval->text()).hasMatch(), qPrintable(tab.lbInterval->text()));
        QCOMPARE(tab.progress->text(), QStringLiteral("200 of 200"));
        QCOMPARE(Headers(*tab.tbSensitivities),
                 QStringList({QStringLiteral("Part"), QStringLiteral("What varies"), QStringLiteral("Bandwidth spread"),
                              QStringLiteral("Centre spread")}));
        CollectCzech(tab, czech);

        QVERIFY2(czech.isEmpty(), qPrintable(czech.join(u'\n')));
    }
};

RX57_GUI_TEST(BatchEnglishTest)
#include "batch_english_test.moc"
