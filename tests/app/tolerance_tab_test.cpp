// The "Tolerance" tab driven through its boxes and buttons on the real
// workbench, against the tolerance analysis the core computes for the same
// design, the same spreads and the same seed.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <variant>

#include "app/workbench/batch_tab.h"
#include "app/workbench/comparison_plot.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/envelope_plot.h"
#include "app/workbench/tolerance_inputs.h"
#include "app/workbench/tolerance_tab.h"
#include "app/workbench/workbench.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/tolerance/tolerance.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "s21_off_the_plot.h"
#include "type_into.h"

using rx57::app::RecordingBoxes;
using rx57::app::ToleranceTab;
using rx57::app::Workbench;
namespace tolerance = rx57::tolerance;

namespace {

// Far beyond what 5000 builds take on one slow core, so that only a hang fails.
constexpr int kAnalysisTimeoutMs = 120'000;

using rx57::test::Type;

// What a user sets in the tab, the core's defaults where a row leaves them.
struct Asked {
    tolerance::Spreads spreads;
    // How far the bandwidth may stray, in percent, then the limits for ripple and loss in dB;
    // RequestFor() passes them on as the target.
    double bandwidthPercent = 5, rippleDb = 1.5, lossDb = 6;
    int trials = 1000;
    // An int because it is typed into a spin box; RequestFor() widens it to the core's 64 bits.
    int seed = 57;
};

// Each value typed and confirmed with Enter, as a user goes down the boxes.
void Fill(ToleranceTab& tab, const Asked& asked)
{
    rx57::app::ToleranceInputs& in = *tab.inputs;
    // Return finishes the editing of a box, which is what lets a number count as entered.
    const auto enter = [](QAbstractSpinBox* box, const QString& text) {
        Type(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    // QString::number() writes a double with at most six significant digits, so 0.25 is typed as
    // "0.25". A value in Asked that needs more digits would be rounded here but not in the
    // expected request, and the two would no longer agree.
    enter(in.edCapacitor, QString::number(asked.spreads.capacitorPercent));
    // The list holds the normal distribution at index 1; theInputsComeBackInTheNextSession()
    // relies on the same order.
    in.cbDistribution->setCurrentIndex(asked.spreads.distribution == tolerance::Spread::Normal ? 1 : 0);
    enter(in.edFsSigma, QString::number(asked.spreads.fsSigmaHz));
    enter(in.edLm, QString::number(asked.spreads.lmPercent));
    enter(in.edC0, QString::number(asked.spreads.c0Pf));
    enter(in.sbTrials, QString::number(asked.trials));
    enter(in.sbSeed, QString::number(asked.seed));
    enter(in.edBandwidth, QString::number(asked.bandwidthPercent));
    enter(in.edRipple, QString::number(asked.rippleDb));
    enter(in.edLoss, QString::number(asked.lossDb));
}

// Built here from the core's header alone, not from the tab's own helper.
tolerance::Request RequestFor(const rx57::circuit::Circuit& circuit, double referenceHz, double bandwidthHz,
                              const Asked& asked)
{
    tolerance::Request request;
    request.circuit = circuit;
    // The sweep depends on the circuit, the reference frequency and the bandwidth, so all three
    // have to be those of the tab under test for the figures to match.
    request.sweep = tolerance::SweepFor(circuit, referenceHz, bandwidthHz);
    request.spreads = asked.spreads;
    // Filled by position: bandwidth in Hz, its tolerance in percent, ripple in dB, loss in dB.
    request.target = {bandwidthHz, asked.bandwidthPercent, asked.rippleDb, asked.lossDb};
    request.trials = asked.trials;
    request.seed = std::uint64_t(asked.seed);
    return request;
}

tolerance::Analysis Analysed(const tolerance::Request& request)
{
    // Runs in the calling thread and returns when done. A problem ends the whole test program,
    // since QVERIFY's bare return does not compile in a function that returns a value.
    auto outcome = tolerance::Analyse(request);
    if (!std::holds_alternative<tolerance::Analysis>(outcome))
        qFatal("the core gave no analysis: %s", tolerance::ProblemText(std::get<tolerance::Problem>(outcome)).c_str());
    return std::get<tolerance::Analysis>(outcome);
}

QStringList Row(const QTableWidget& table, int row)
{
    // A cell without an item becomes an empty text, so an index in the list stays the table's
    // column.
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts.append(table.item(row, column) ? table.item(row, column)->text() : QString());
    return texts;
}

// Writes a decimal point whatever the locale, with the decimals padded: Fixed(2.4, 3) is "2.400".
QString Fixed(double value, int decimals) { return QString::number(value, 'f', decimals); }

// The tab shows `expected`: the yield in its words, the percentiles in its
// table, the parts in their order.
void VerifyShows(const ToleranceTab& tab, const tolerance::Analysis& expected)
{
    // Guards the dereference below. A failed check returns from this helper only: the case is
    // marked as failed, but its caller goes on.
    QVERIFY(tab.ShownAnalysis().has_value());
    const tolerance::Analysis& shown = *tab.ShownAnalysis();
    // The same circuit, spreads and seed must draw the same builds, so the counts are compared as
    // they are, with no statistical margin.
    QCOMPARE(shown.yield.good, expected.yield.good);
    QCOMPARE(shown.yield.fraction, expected.yield.fraction);
    // The core gives a fraction and the tab a percentage with one decimal: 0.873 reads as "87.3
    // %".
    QCOMPARE(tab.lbYield->text(), QStringLiteral("Výtěžnost %1 %").arg(Fixed(100 * expected.yield.fraction, 1)));
    QVERIFY(tab.lbInterval->text().contains(
        QStringLiteral("%1 až %2 %").arg(Fixed(100 * expected.yield.low, 1), Fixed(100 * expected.yield.high, 1))));
    // In the order of the table's rows. units and decimals run parallel to it, so a new row needs
    // an entry in all three and a higher loop limit.
    const tolerance::FigureSpread* figures[] = {&expected.bandwidth6Hz, &expected.rippleDb, &expected.centreHz,
                                                &expected.lossDb};
    // Dividing by 1000 turns Hz into kHz for the bandwidth and the centre; dB stay as they are. A
    // median bandwidth of 2412.6 Hz must read "2.413".
    const double units[] = {1000, 1, 1000, 1};
    const int decimals[] = {3, 2, 3, 2};
    for (int row = 0; row < 4; ++row) {
        const tolerance::Percentiles& p = figures[row]->percentiles;
        // mid(1) drops the first column, the row's heading, and leaves the 5th, 50th and 95th
        // percentile.
        QCOMPARE(Row(*tab.tbPercentiles, row).mid(1),
                 QStringList({Fixed(p.p5 / units[row], decimals[row]), Fixed(p.p50 / units[row], decimals[row]),
                              Fixed(p.p95 / units[row], decimals[row])}));
    }
    QCOMPARE(tab.tbSensitivities->rowCount(), int(expected.sensitivities.size()));
    QVERIFY(!expected.sensitivities.empty());
    // The first part in the core's order must also be the first in the table and open the sentence
    // about the top parts; the check above keeps front() off an empty list.
    const tolerance::Sensitivity& first = expected.sensitivities.front();
    QCOMPARE(Row(*tab.tbSensitivities, 0).at(2), QStringLiteral("%1 %").arg(Fixed(100 * first.bandwidthShare, 0)));
    QVERIFY(tab.lbTopParts->text().startsWith(QString::fromStdString(first.part)));
    QVERIFY(tab.lbTopParts->text().contains(QStringLiteral("rozptylu šířky pásma")));
    // True only while the window is shown with this tab in front, so callers have to call Show()
    // first.
    QVERIFY(tab.envelopeView->isVisible());
}

// Twelve readings of one reel into "Krystaly", as pasted from a spreadsheet.
void PasteTwelveReadings(rx57::app::BatchTab& batch)
{
    // The heading row names the columns; tabs part the cells, as in text copied from a
    // spreadsheet.
    QString readings = QStringLiteral("id\tfs_khz\tf20_khz\tf30_khz\n");
    for (int k = 1; k <= 12; ++k) {
        // As 7 and 12 share no factor, (k * 7) % 12 takes each value from 0 to 11 once. The twelve
        // fs therefore differ and come unsorted: K1 gets 4432.1959, K12 gets 4432.1000, and the
        // reel spans 0.1507 kHz. The offsets 1.14 and 0.81 kHz below equal those between the
        // inputs in NewWindow(), 4433.33 - 4432.19 and 4433.00 - 4432.19.
        const double fs = 4432.10 + 0.0137 * ((k * 7) % 12);
        readings += QStringLiteral("K%1\t%2\t%3\t%4\n")
                        .arg(k)
                        .arg(fs, 0, 'f', 4)
                        .arg(fs + 1.14, 0, 'f', 4)
                        .arg(fs + 0.81, 0, 'f', 4);
    }
    // This replaces the clipboard of the whole application; cleanup() empties it again.
    QGuiApplication::clipboard()->setText(readings);
    batch.PasteRows();
}

}  // namespace

// Lets QTest carry an Asked through a data column. It has to stand outside the unnamed namespace
// and before the first use in addColumn and QFETCH.
Q_DECLARE_METATYPE(Asked)

class ToleranceTabTest : public QObject {
    Q_OBJECT

private:
    // Declared before window_, which is built with it: members are destroyed in reverse order, so
    // the boxes outlive the window.
    RecordingBoxes boxes_;
    std::unique_ptr<Workbench> window_;

    // The workbench with the main window's default design, not yet shown.
    Workbench& NewWindow(std::optional<std::filesystem::path> memory = std::nullopt)
    {
        // The new window is built before the assignment destroys the old one. A case that needs
        // the old one gone first has to reset window_ itself.
        window_ = std::make_unique<Workbench>(boxes_, nullptr, std::move(memory));
        rx57::WorkingValues values;
        const rx57::RunOutcome run = rx57::Calculate(
            {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
            [] { return 8; }, values);
        // Ends the program for the same reason as Analysed(): there would be no window to return.
        if (!run.design)
            qFatal("the default inputs gave no design");
        window_->ShowDesign(*run.design, run.values);
        // Brought to the front while still hidden, so that a case can fill the boxes before Show()
        // sets off the first run.
        window_->tabs->setCurrentWidget(window_->toleranceTab);
        return *window_;
    }

    ToleranceTab& Show(Workbench& window)
    {
        // Cases check Busy() straight after this, without a pass of the event loop, so a run has
        // to start within the call.
        window.show();
        return *window.toleranceTab;
    }

    // The longest run the tab allows: long enough to change, cancel or close
    // the window while it runs.
    static Asked Slowest()
    {
        Asked slow;
        // The number of builds alone makes it slow; everything else stays at the defaults.
        slow.trials = tolerance::kMostTrials;
        return slow;
    }

    // Takes the circuit, fs and bandwidth from the response tab, not from the tolerance tab, so
    // the expectation does not rest on what is being tested. The optionals are dereferenced as
    // they are: the window must exist and hold a design.
    tolerance::Request ResponseRequest(const Asked& asked) const
    {
        const rx57::app::ResponseTab& response = *window_->responseTab;
        return RequestFor(*response.SimulatedCircuit(), *response.FsHz(), *response.BandwidthHz(), asked);
    }

private slots:
    // Forgets the previous case's boxes, so the check in cleanup() speaks for one case.
    void init() { boxes_.Clear(); }

    void cleanup()
    {
        // The window goes first, so an error box raised while it closes is recorded too. The
        // comparison stands last because a failed one returns at once and would skip the rest.
        window_.reset();
        QGuiApplication::clipboard()->clear();
        QCOMPARE(boxes_.errors, QStringList());
    }

    void theShownResultIsTheCoresForTheSameRequest_data()
    {
        QTest::addColumn<Asked>("asked");
        Asked defaults;
        QTest::newRow("the defaults: 5 % capacitors, fs σ 20 Hz, C0 ±0.5 pF, 1000 builds, seed 57") << defaults;
        Asked normal;
        // By position: capacitors in percent, distribution, sigma of fs in Hz, Lm in percent, C0
        // in pF.
        normal.spreads = {2, tolerance::Spread::Normal, 35, 1.5, 0.2};
        normal.trials = 400;
        normal.seed = 12345;
        QTest::newRow("normal spreads, 2 % capacitors, Lm ±1.5 %, 400 builds, seed 12345") << normal;
        Asked strict;
        // The other spreads keep the core's defaults, so this row differs in its capacitors,
        // target, number of builds and seed.
        strict.spreads.capacitorPercent = 10;
        strict.bandwidthPercent = 2;
        strict.rippleDb = 0.5;
        strict.lossDb = 3;
        strict.trials = 300;
        strict.seed = 1;
        QTest::newRow("10 % capacitors against a strict target: B ±2 %, 0.5 dB, 3 dB") << strict;
    }

    void theShownResultIsTheCoresForTheSameRequest()
    {
        QFETCH(Asked, asked);
        Workbench& window = NewWindow();
        ToleranceTab& tab = *window.toleranceTab;
        // Filled before the window is shown, so that ten changed boxes lead to one run instead of
        // a run for each.
        Fill(tab, asked);
        Show(window);
        // The wait runs the event loop, which a result from the worker needs to reach the tab.
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);

        const tolerance::Request expected = ResponseRequest(asked);
        QVERIFY(tab.AnalysedRequest().has_value());
        // Compared before the figures: a wrong number of builds or seed would otherwise show up as
        // an unexplained difference in the yield.
        QCOMPARE(tab.AnalysedRequest()->trials, expected.trials);
        QCOMPARE(tab.AnalysedRequest()->seed, expected.seed);
        VerifyShows(tab, Analysed(expected));
        QCOMPARE(tab.ResultsShown(), 1);
        QCOMPARE(tab.progress->value(), asked.trials);
    }

    void anInputChangeCancelsTheRunAndShowsOnlyTheNewResult()
    {
        Workbench& window = NewWindow();
        ToleranceTab& tab = *window.toleranceTab;
        const Asked slow = Slowest();
        Fill(tab, slow);
        Show(window);
        // Makes sure there is a run to interrupt; had it ended already, the case would prove
        // nothing.
        QVERIFY(tab.Busy());
        QVERIFY(tab.btnCancel->isEnabled());

        // Starts from the slow request, so just the number of builds and the seed change while
        // that run is on.
        Asked changed = slow;
        changed.trials = 250;
        changed.seed = 99;
        Fill(tab, changed);
        // The old result is gone the moment its inputs are.
        QVERIFY(!tab.ShownAnalysis().has_value());
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        // One result in all: the slow run, overtaken by the change, has shown none.
        QCOMPARE(tab.ResultsShown(), 1);
        QCOMPARE(tab.AnalysedRequest()->seed, 99u);
        VerifyShows(tab, Analysed(ResponseRequest(changed)));
    }

    // "4000" typed a key at a time, the event loop running between the keys
    // as it does for a user: no run of 4, 40 or 400 builds on the way, one of
    // 4000 once the box is done with.
    void aNumberTypedKeyByKeyRunsOnceWhole_data()
    {
        QTest::addColumn<int>("finishingKey");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Tab to the next box") << int(Qt::Key_Tab);
    }

    void aNumberTypedKeyByKeyRunsOnceWhole()
    {
        QFETCH(int, finishingKey);
        Workbench& window = NewWindow();
        ToleranceTab& tab = Show(window);
        // A widget gets the keyboard focus only in an active window, and the Tab row depends on
        // focus moving on.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        // The run set off by showing the window is the baseline; the counts below go on from it.
        QCOMPARE(tab.RunsStarted(), 1);

        QSpinBox* trials = tab.inputs->sbTrials;
        trials->setFocus();
        // With the old number selected the first key replaces it; otherwise the digits would be
        // added to those already there.
        trials->selectAll();
        for (const char key : {'4', '0', '0', '0'}) {
            QTest::keyClick(trials, key);
            QCoreApplication::processEvents();
        }
        // The box already holds 4000 while the count of runs has not moved: a run waits for the
        // end of editing, not for a change of value.
        QCOMPARE(trials->value(), 4000);
        QCOMPARE(tab.RunsStarted(), 1);
        QTest::keyClick(trials, Qt::Key(finishingKey));
        // No wait in between: the key itself starts the run.
        QCOMPARE(tab.RunsStarted(), 2);
        QCOMPARE(tab.progress->maximum(), 4000);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        // Checked again at the end, to catch a further run started by the same edit while the
        // first was computing.
        QCOMPARE(tab.RunsStarted(), 2);
        QCOMPARE(tab.AnalysedRequest()->trials, 4000);
        QCOMPARE(tab.progress->text(), QStringLiteral("4000 z 4000"));
    }

    // A run asked while a longer one still winds down: the bar counts the
    // new run's builds out of its own number, never the old run's.
    void theBarCountsOnlyTheRunAskedLast()
    {
        Workbench& window = NewWindow();
        ToleranceTab& tab = *window.toleranceTab;
        Fill(tab, Slowest());
        Show(window);
        // Waits for the first counted builds, so the long run has progress of its own that could
        // leak into the next one's bar.
        QTRY_VERIFY_WITH_TIMEOUT(tab.progress->value() > 0, kAnalysisTimeoutMs);
        QCOMPARE(tab.progress->maximum(), tolerance::kMostTrials);
        QVERIFY(tab.Busy());

        Type(tab.inputs->sbTrials, QStringLiteral("4000"));
        QTest::keyClick(tab.inputs->sbTrials, Qt::Key_Return);
        QCOMPARE(tab.RunsStarted(), 2);
        QList<std::pair<int, int>> shown;  // value, maximum
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout,
                         [&] { shown.append({tab.progress->value(), tab.progress->maximum()}); });
        // An interval of 0 fires on every pass of the event loop, so the bar is sampled as often
        // as the loop gets its turn.
        watcher.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        watcher.stop();
        QVERIFY(!shown.isEmpty());
        // The first sample must find the bar back at 0; a count left over from the long run would
        // show here.
        QCOMPARE(shown.front().first, 0);
        // Late progress of the old run would give itself away as another maximum or as a step
        // back: 300 of 4000 after 1200 of 4000 fails, 1200 after 900 passes.
        for (qsizetype at = 0; at < shown.size(); ++at) {
            QCOMPARE(shown[at].second, 4000);
            if (at > 0)
                QVERIFY2(shown[at].first >= shown[at - 1].first,
                         qPrintable(QStringLiteral("%1 after %2").arg(shown[at].first).arg(shown[at - 1].first)));
        }
        QCOMPARE(tab.progress->text(), QStringLiteral("4000 z 4000"));
        QCOMPARE(tab.ResultsShown(), 1);
    }

    void cancelLeavesNoResultAndTheTabUsable()
    {
        Workbench& window = NewWindow();
        ToleranceTab& tab = *window.toleranceTab;
        const Asked slow = Slowest();
        Fill(tab, slow);
        Show(window);
        QVERIFY(tab.btnCancel->isEnabled());
        QTest::mouseClick(tab.btnCancel, Qt::LeftButton);

        // Checked with no pass of the event loop after the click, so cancelling must take effect
        // within it and must not wait for the worker.
        QVERIFY(!tab.Busy());
        QVERIFY(!tab.btnCancel->isEnabled());
        QVERIFY(tab.StateText().startsWith(QStringLiteral("Výpočet byl zrušen.")));
        QVERIFY(!tab.ShownAnalysis().has_value());
        QVERIFY(tab.lbYield->text().isEmpty());
        QCOMPARE(tab.tbSensitivities->rowCount(), 0);

        // Asked again, it runs again: the cancelled run's builds are not its result.
        Asked quick = slow;
        // Serves the expectation alone; the number typed into the box on the next line has to stay
        // the same.
        quick.trials = 200;
        Type(tab.inputs->sbTrials, QStringLiteral("200"));
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        QCOMPARE(tab.ResultsShown(), 1);
        VerifyShows(tab, Analysed(ResponseRequest(quick)));

        // And "Spočítat" starts again what was cancelled, without a change.
        Type(tab.inputs->sbTrials, QStringLiteral("%1").arg(tolerance::kMostTrials));
        // The button is enabled while a run is on, so this waits for the new run before cancelling
        // it.
        QTRY_VERIFY(tab.btnCancel->isEnabled());
        QTest::mouseClick(tab.btnCancel, Qt::LeftButton);
        QVERIFY(tab.btnRun->isEnabled());
        QVERIFY(!tab.Busy());
        // No input has changed since the cancelled run, so the button must start a request equal
        // to the last one instead of taking it as done.
        QTest::mouseClick(tab.btnRun, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        QCOMPARE(tab.ResultsShown(), 2);
        QCOMPARE(tab.AnalysedRequest()->trials, tolerance::kMostTrials);
    }

    void theEventLoopRunsWhileItComputes()
    {
        Workbench& window = NewWindow();
        ToleranceTab& tab = *window.toleranceTab;
        Fill(tab, Slowest());
        int ticks = 0;
        bool partway = false;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            ++ticks;
            const int done = tab.progress->value();
            // Stays true once a tick has seen the bar strictly between its ends during a run.
            // Neither an idle bar at 0 nor one that jumps straight to its maximum counts.
            partway = partway || (done > 0 && done < tab.progress->maximum() && tab.Busy());
        });
        // Started before the window is shown, so the ticks cover the run from its beginning.
        ticker.start(0);
        Show(window);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        ticker.stop();
        // A computation that held up the event loop would leave the ticker next to no passes; 20
        // is a low bar for the longest run.
        QVERIFY2(ticks > 20, qPrintable(QStringLiteral("%1 passes of the event loop").arg(ticks)));
        QVERIFY(partway);
        QCOMPARE(tab.progress->value(), tolerance::kMostTrials);
    }

    void closingAndDestroyingTheWindowDuringARunIsSafe()
    {
        Workbench& window = NewWindow();
        ToleranceTab& tab = *window.toleranceTab;
        Fill(tab, Slowest());
        Show(window);
        // Waits until builds are being counted, so the window goes away in the middle of the work
        // and not before it.
        QTRY_VERIFY_WITH_TIMEOUT(tab.progress->value() > 0, kAnalysisTimeoutMs);
        QVERIFY(tab.Busy());
        window.close();
        // Leaves window and tab dangling, so nothing below may use them; the reset in cleanup()
        // then finds nothing to destroy.
        window_.reset();
        // Whatever the pool's thread still had to deliver finds nothing to deliver to.
        QCoreApplication::processEvents();
    }

    void withoutADesignItSaysSoAndDropsTheResult()
    {
        Workbench& window = NewWindow();
        ToleranceTab& tab = *window.toleranceTab;
        Type(tab.inputs->sbTrials, QStringLiteral("100"));
        Show(window);
        // A result has to be there first, or its disappearance below would show nothing.
        QTRY_VERIFY_WITH_TIMEOUT(tab.ShownAnalysis().has_value(), kAnalysisTimeoutMs);

        window.ShowNoDesign();
        QTRY_VERIFY(!tab.ShownAnalysis().has_value());
        QVERIFY(tab.StateText().startsWith(QStringLiteral("Není co analyzovat")));
        QVERIFY(!tab.Busy());
        QVERIFY(tab.lbYield->text().isEmpty());
    }

    void eachSourceIsAnalysedAsItsTabSimulatesIt_data()
    {
        // The index in the tab's list of sources, passed to it unchanged.
        QTest::addColumn<int>("source");
        QTest::newRow("Průběh: the main window's design") << 0;
        QTest::newRow("Návrh: the synthesized ladder") << 1;
        QTest::newRow("Krystaly: the ladder built of the batch") << 2;
    }

    // The envelope and the batch's curves beside their ideal leave the plot
    // below its floor with their true values, none drawn along it.
    void theStopbandLeavesThePlotBelowItsFloor()
    {
        Workbench& window = NewWindow();
        ToleranceTab& tab = *window.toleranceTab;
        Asked asked;
        asked.trials = 150;
        asked.seed = 3;
        Fill(tab, asked);
        Show(window);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        // The envelope is drawn as an area, so its two edges are read as curves; the batch's plot
        // further down passes false and has only its lines read.
        const rx57::app::test::OffThePlot envelope = rx57::app::test::ReadOffThePlot(*tab.envelopeView, true);
        QCOMPARE(envelope.axisMinimum, -90.0);
        // Goes together with the next check: with no point below the floor, a count of 0 flat
        // steps would come by itself. Two neighbours at -90 count as flat, a step from -90.1 to
        // -95 does not.
        QVERIFY(envelope.pointsBelow > 0);
        QCOMPARE(envelope.flatBelowFloor, 0);

        rx57::app::BatchTab& batch = *window.batchTab;
        PasteTwelveReadings(batch);
        QTRY_VERIFY(!batch.DesignPending());
        QVERIFY(batch.Outcome().design.has_value());
        const rx57::app::test::OffThePlot built = rx57::app::test::ReadOffThePlot(*batch.chartView, false);
        QCOMPARE(built.axisMinimum, -90.0);
        QVERIFY(built.pointsBelow > 0);
        QCOMPARE(built.flatBelowFloor, 0);
    }

    void eachSourceIsAnalysedAsItsTabSimulatesIt()
    {
        QFETCH(int, source);
        Workbench& window = NewWindow();
        ToleranceTab& tab = *window.toleranceTab;
        Asked asked;
        asked.trials = 150;
        asked.seed = 3;
        Fill(tab, asked);
        Show(window);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        // The run for the first source. The count at the end of the case builds on this one.
        QCOMPARE(tab.ResultsShown(), 1);

        rx57::app::BatchTab& batch = *window.batchTab;
        // Pasted for every row, also where the batch is not the source: in row 0 the count must
        // stay at 1, so a new batch may not set off a run there.
        PasteTwelveReadings(batch);
        QTRY_VERIFY(!batch.DesignPending());
        QVERIFY(batch.Outcome().design.has_value());

        tab.cbSource->setCurrentIndex(source);
        QTRY_VERIFY_WITH_TIMEOUT(!tab.Busy(), kAnalysisTimeoutMs);
        tolerance::Request expected;
        if (source == 0) {
            expected = ResponseRequest(asked);
        } else if (source == 1) {
            // The synthesized ladder is swept about the fs and bandwidth in the design tab's own
            // boxes, not about the main window's.
            const rx57::synthesis::SynthesisInputs in = window.designTab->inputs->Inputs();
            expected = RequestFor(*window.designTab->SimulatedCircuit(), in.fsHz, in.bandwidthHz, asked);
        } else {
            const rx57::batch::BatchDesign& design = *batch.Outcome().design;
            // A batch has no single fs, so its average stands as the reference, with the bandwidth
            // the batch was asked for.
            expected = RequestFor(design.built.circuit, design.average.fsHz, batch.Request().bandwidthHz, asked);
        }
        QVERIFY(tab.AnalysedRequest()->circuit == expected.circuit);
        QCOMPARE(tab.AnalysedRequest()->target.bandwidthHz, expected.target.bandwidthHz);
        VerifyShows(tab, Analysed(expected));
        // The same design again is not analysed again.
        QCOMPARE(tab.ResultsShown(), source == 0 ? 1 : 2);
    }

    void theInputsComeBackInTheNextSession()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A file in the case's own folder, handed to both windows: it is the one thing they share.
        const std::filesystem::path memory = folder.filePath(QStringLiteral("workbench.ini")).toStdString();
        Asked asked;
        // By position as above: 2.5 % capacitors, normal, fs sigma 12 Hz, Lm 0.5 %, C0 0.25 pF. A
        // value equal to its default would pass even if nothing had been stored.
        asked.spreads = {2.5, tolerance::Spread::Normal, 12, 0.5, 0.25};
        asked.bandwidthPercent = 3;
        asked.rippleDb = 0.75;
        asked.lossDb = 4.5;
        asked.trials = 321;
        asked.seed = 4242;
        {
            Workbench& first = NewWindow(memory);
            Fill(*first.toleranceTab, asked);
            first.toleranceTab->cbSource->setCurrentIndex(1);
            // Ends the first session before the second begins. Left to NewWindow(), the second
            // window would be built, and read the file, while the first still existed.
            window_.reset();
        }
        Workbench& second = NewWindow(memory);
        const rx57::app::ToleranceInputs& in = *second.toleranceTab->inputs;
        // Neither window is ever shown, so the values must be stored and restored without a run or
        // a visible tab.
        QCOMPARE(second.toleranceTab->cbSource->currentIndex(), 1);
        QCOMPARE(in.edCapacitor->value(), 2.5);
        QCOMPARE(in.cbDistribution->currentIndex(), 1);
        QCOMPARE(in.edFsSigma->value(), 12.0);
        QCOMPARE(in.edLm->value(), 0.5);
        QCOMPARE(in.edC0->value(), 0.25);
        QCOMPARE(in.sbTrials->value(), 321);
        QCOMPARE(in.sbSeed->value(), 4242);
        QCOMPARE(in.edBandwidth->value(), 3.0);
        QCOMPARE(in.edRipple->value(), 0.75);
        QCOMPARE(in.edLoss->value(), 4.5);
    }
};

RX57_GUI_TEST(ToleranceTabTest)
#include "tolerance_tab_test.moc"
