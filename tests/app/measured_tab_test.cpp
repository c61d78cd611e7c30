// The "Měření" tab driven through its files and buttons: a synthesized
// design, built by the test with one shunt capacitor 10 % off and "measured"
// by the test's own simulation into a Touchstone file, against what the tab
// shows of both and what its diagnosis finds.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "app/workbench/design_inputs.h"
#include "app/workbench/measured_plot.h"
#include "app/workbench/measured_tab.h"
#include "app/workbench/measured_tables.h"
#include "app/workbench/overlay_plot.h"
#include "app/workbench/workbench.h"
#include "calc/alignment/comparison.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/circuit/ladder_csv.h"
#include "calc/vna/touchstone.h"
#include "gui_test_main.h"
#include "pdf_tool.h"
#include "recording_boxes.h"
#include "s21_off_the_plot.h"
#include "settle.h"
#include "tests/calc/alignment/diagnosed_designs.h"
#include "tests/calc/alignment/measured_ladder.h"
#include "type_into.h"

using rx57::app::MeasuredTab;
using rx57::app::RecordingBoxes;
namespace test = rx57::test;

namespace {

// Used both for the design written to the file and for the one offered directly, so that the two
// can be compared as the same circuit.
constexpr int kCrystals = 6;
// Has to follow the row order of the table of figures; column 0 there is the design and column 1
// the measurement.
constexpr int kFigureWidth6 = 2;  // the row of the -6 dB width

// From 4 kHz below the first crystal's fs to 7 kHz above, 801 points with
// 0.1 % noise and S11, as an analyser's software writes them: referred to
// the design's terminations, or with `analyserOhm` all four S-parameters
// as an analyser of that resistance measures them.
QByteArray SweepFileOf(const test::Ladder& built, bool withS11 = true, double analyserOhm = 0)
{
    // The first crystal on the path places the sweep, so the ladder needs at least one: without it
    // fs would stay 0 and the frequencies would start below zero.
    const auto crystal = std::ranges::find(built.path, test::LadderElementKind::Crystal, &test::LadderElement::kind);
    const double fs = crystal != built.path.end() ? crystal->fsHz : 0;
    // Zero, the default, means that no analyser resistance was given, and the file then declares
    // the ladder's own source resistance in its options line.
    const double referenceOhm = analyserOhm > 0 ? analyserOhm : built.sourceOhm;
    std::string text = "! the test's own simulation\n# Hz S RI R " + std::to_string(referenceOhm) + "\n";
    // The seed is fixed and the generator starts afresh in each call, so the same ladder gives the
    // same bytes again. The workbench test relies on this when it rebuilds the contents of the
    // sweep file instead of reading it.
    std::mt19937 random(57);
    // The real and the imaginary part each get 0.1 % divided by the square root of 2, so that
    // together their RMS is 0.1 %.
    std::normal_distribution<double> gauss(0, 1e-3 / std::sqrt(2.0));
    // The noise multiplies the value instead of being added to it. A deep stopband therefore keeps
    // its depth, and an S11 of exactly zero stays exactly zero, which the sweep without S11 needs.
    const auto noisy = [&](std::complex<double> s) { return s * std::complex<double>(1 + gauss(random), gauss(random)); };
    constexpr int kPoints = 801;
    for (int i = 0; i < kPoints; ++i) {
        // Dividing by kPoints - 1 puts both ends into the sweep: i = 0 gives fs - 4000 Hz, i = 800
        // gives fs + 7000 Hz, and the step is 11000 / 800 = 13.75 Hz.
        const double hz = fs - 4000 + 11000.0 * i / (kPoints - 1);
        rx57::vna::SweepPoint at;
        // On this path `withS11` has no effect: all four parameters come from the simulation at
        // the analyser.
        if (analyserOhm > 0) {
            at = test::LadderAtAnalyser(built, hz, analyserOhm);
        } else {
            const test::TwoPortAt between = test::LadderAt(built, hz);
            // The ladder is reciprocal, so S21 serves as S12 too. S11 goes into both reflection
            // places, or zero into both when the file is to carry no reflection.
            at = {hz, withS11 ? between.s11 : std::complex<double>(), between.s21, between.s21,
                  withS11 ? between.s11 : std::complex<double>()};
        }
        // Each parameter draws its own noise, so S21 and S12 differ slightly in the file although
        // they start equal.
        const std::complex<double> s11 = noisy(at.s11), s21 = noisy(at.s21), s12 = noisy(at.s12), s22 = noisy(at.s22);
        // Eight values of at most 18 characters with their spaces take 152, and the frequency
        // about a dozen more, so a row fits with room to spare; snprintf would cut a longer one
        // short without its line break.
        char row[300];
        std::snprintf(row, sizeof row, "%.3f %.10e %.10e %.10e %.10e %.10e %.10e %.10e %.10e\n", hz, s11.real(),
                      s11.imag(), s21.real(), s21.imag(), s12.real(), s12.imag(), s22.real(), s22.imag());
        text += row;
    }
    return QByteArray::fromStdString(text);
}

// pdfinfo's count, or 0.
int PagesOf(const QString& pdf)
{
    const QString info = rx57::app::test::PdfToolOutput(QStringLiteral("pdfinfo"), {pdf});
    // When the tool prints nothing or no page count is found, the match fails and the 0 returned
    // equals none of the counts the tests expect.
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// As laid out on the page, or in the order it is drawn: a cell that wraps
// reads whole only so.
QString SecondPageOf(const QString& pdf, bool laidOut = true)
{
    // First and last page are both 2, and the dash sends the text to standard output, where it is
    // picked up.
    QStringList arguments{QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"), pdf,
                          QStringLiteral("-")};
    // Put in front because the options have to come before the file name.
    if (laidOut)
        arguments.prepend(QStringLiteral("-layout"));
    return rx57::app::test::PdfToolOutput(QStringLiteral("pdftotext"), arguments);
}

// The main window's default inputs, 8 crystals, in the workbench, and
// "Návrh"'s synthesis of them done.
bool ShowDefaultDesign(rx57::app::Workbench& window)
{
    rx57::WorkingValues values;
    const rx57::RunOutcome run = rx57::Calculate(
        {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
        [] { return 8; }, values);
    // Without a design there is nothing to show; the false fails the caller's QVERIFY at once,
    // rather than leaving it to wait for a synthesis.
    if (!run.design)
        return false;
    // The synthesis may still be running on return, so the callers wait on SynthesisPending before
    // they read the circuit.
    window.ShowDesign(*run.design, run.values);
    return true;
}

// A missing cell or a text that is no number gives NaN. A comparison with NaN is false, so the
// tolerance checks built on this fail instead of passing by accident. "2.400 kHz" gives 2.4.
double KilohertzIn(const QTableWidgetItem* item)
{
    QString text = item ? item->text() : QString();
    text.remove(QStringLiteral(" kHz"));
    bool ok = false;
    const double khz = text.toDouble(&ok);
    return ok ? khz : std::nan("");
}

}  // namespace

// Each test starts from the same fixture: a design file, the ladder built from it with one
// capacitor off, the sweep of that ladder, and a fresh tab with no file opened. Tests that need a
// filter built exactly parse `designCsv_` again, because `built_` is already altered.
class MeasuredTabTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // The recorder outlives the single test, so the errors of the one before have to go, or
        // the counts of errors would be wrong.
        boxes_.Clear();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        // The ladder is parsed from the very text the tab will open, not taken from the circuit in
        // memory. Both sides thus start from the same values, as rounded in the file.
        designCsv_ = rx57::circuit::LadderCsv(test::Design(kCrystals).circuit);
        const std::optional<test::Ladder> ladder = test::ParseLadderCsv(designCsv_);
        QVERIFY(ladder);
        built_ = *ladder;
        // The size of the path means "not found"; it stops being the index as soon as the loop
        // below hits the part.
        offIndex_ = built_.path.size();
        // Picks the second shunt capacitor. At the first one `shunts++ == 1` compares 0 and counts
        // up, at the second it compares 1 and sets the index, which ends the loop. Other kinds
        // fail the first half of the condition and are not counted.
        for (std::size_t i = 0, shunts = 0; i < built_.path.size() && offIndex_ == built_.path.size(); ++i)
            if (built_.path[i].kind == test::LadderElementKind::ShuntC && shunts++ == 1)
                offIndex_ = i;
        QVERIFY(offIndex_ < built_.path.size());
        // Changed in the built ladder alone: the design file written next keeps the nominal value,
        // and this difference is what the diagnosis has to find.
        built_.path[offIndex_].cPf *= 1.10;
        designPath_ = Write(QStringLiteral("navrh.csv"), QByteArray::fromStdString(designCsv_));
        sweepPath_ = Write(QStringLiteral("filtr.s2p"), SweepFileOf(built_));
        tab_ = std::make_unique<MeasuredTab>(boxes_, nullptr);
    }

    void cleanup()
    {
        // The tab goes first, so that it no longer exists when the directory with its files is
        // removed.
        tab_.reset();
        dir_.reset();
    }

    void figuresOfTheDesignAndOfTheMeasurement()
    {
        tab_->OpenDesign(designPath_);
        tab_->OpenSweep(sweepPath_);
        QVERIFY2(boxes_.errors.isEmpty(), qPrintable(boxes_.errors.join(u'\n')));
        QVERIFY(tab_->lbProblem->isHidden());
        const double designedKhz = KilohertzIn(tab_->tbFigures->item(kFigureWidth6, 0));
        // The designed width has to come within 5 % of the one the design was asked for, which
        // also shows that the column holds the right figure in kHz.
        QVERIFY(std::abs(designedKhz / (test::kBandwidthHz / 1000) - 1) < 0.05);
        // A shunt capacitor off narrows or widens the band, but not past recognition.
        const double measuredKhz = KilohertzIn(tab_->tbFigures->item(kFigureWidth6, 1));
        QVERIFY(std::abs(measuredKhz / designedKhz - 1) < 0.3);
        // As many points as SweepFileOf writes: none dropped on reading or drawing.
        QCOMPARE(tab_->chartView->MeasuredPoints(), 801);
        QCOMPARE(tab_->returnLossView->MeasuredPoints(), 801);
        QVERIFY(tab_->btnDiagnose->isEnabled());
    }

    void diagnosisNamesTheCapacitorThatIsOffFirst()
    {
        tab_->OpenDesign(designPath_);
        tab_->OpenSweep(sweepPath_);
        // A click rather than a call to Diagnose(), so that the button's connection and its
        // enabled state are tested along with the fit.
        QTest::mouseClick(tab_->btnDiagnose, Qt::LeftButton);
        rx57::app::SettleWhile([&] { return tab_->DiagnosisPending(); });
        QVERIFY(tab_->Diagnosis());
        QVERIFY(tab_->tbFindings->rowCount() >= 1);
        using rx57::app::kFindingPart, rx57::app::kFindingSignificant, rx57::app::kFindingRemedy;
        // The name comes from the ladder altered in init(), so the expectation follows the design
        // if its parts are named differently.
        QCOMPARE(tab_->tbFindings->item(0, kFindingPart)->text(), QString::fromStdString(built_.path[offIndex_].name));
        QCOMPARE(tab_->tbFindings->item(0, kFindingSignificant)->text(), QStringLiteral("ano"));
        QVERIFY(!tab_->tbFindings->item(0, kFindingRemedy)->text().isEmpty());
        // The rest must not be significant: a fit that spread the one error over neighbouring
        // parts would fail here even with the right part on top.
        for (int row = 1; row < tab_->tbFindings->rowCount(); ++row)
            QCOMPARE(tab_->tbFindings->item(row, kFindingSignificant)->text(), QStringLiteral("ne"));
        // With S11 measured there is nothing to warn of.
        QVERIFY(tab_->lbNotices->isHidden());
        // Nothing is selected yet, so there is no remedy curve. Row 0 brings one, and row 1, whose
        // part is not significant, takes it away again.
        QCOMPARE(tab_->chartView->AfterRemedyPoints(), 0);
        tab_->tbFindings->selectRow(0);
        QVERIFY(tab_->chartView->AfterRemedyPoints() > 0);
        tab_->tbFindings->selectRow(1);
        QCOMPARE(tab_->chartView->AfterRemedyPoints(), 0);
    }

    // Without S11 a mirror image of the ladder passes the same S21: said above the findings.
    void aSweepWithoutS11IsDiagnosedWithANotice()
    {
        tab_->OpenDesign(designPath_);
        // The file still has all its columns, with exact zeros for S11 and S22; the tab has to
        // take these as no reflection measured, hence no points of return loss.
        tab_->OpenSweep(Write(QStringLiteral("bez_s11.s2p"), SweepFileOf(built_, false)));
        QCOMPARE(tab_->returnLossView->MeasuredPoints(), 0);
        QTest::mouseClick(tab_->btnDiagnose, Qt::LeftButton);
        rx57::app::SettleWhile([&] { return tab_->DiagnosisPending(); });
        QVERIFY(tab_->Diagnosis());
        QVERIFY(!tab_->Diagnosis()->usedS11);
        QVERIFY(!tab_->lbNotices->isHidden());
        // The whole label equals the first notice, so the missing S11 is the one thing said.
        QCOMPARE(tab_->lbNotices->text(),
                 QString::fromStdString(rx57::alignment::DiagnosisNotices(*tab_->Diagnosis()).front()));
        QVERIFY(tab_->tbFindings->rowCount() > 0);
    }

    void theDesignOfferedWhenNoneIsOpened()
    {
        const rx57::circuit::Circuit offered = test::Design(kCrystals).circuit;
        // A tab of its own, because the fixture's has no design to offer. The callback refers to
        // `offered`, which therefore has to outlive the tab.
        MeasuredTab tab(boxes_, nullptr, [&] { return std::optional(offered); });
        tab.OpenSweep(sweepPath_);
        QVERIFY(tab.Comparison());
        QVERIFY(tab.lbDesign->text().contains(QStringLiteral("z karty")));
        // The same circuit opened from its file in the fixture's tab: both ways have to give the
        // same figures, compared as the texts shown.
        tab_->OpenDesign(designPath_);
        tab_->OpenSweep(sweepPath_);
        for (int column = 0; column < 2; ++column)
            QCOMPARE(tab.tbFigures->item(kFigureWidth6, column)->text(),
                     tab_->tbFigures->item(kFigureWidth6, column)->text());
    }

    void theWorkbenchOffersTheDesignOfItsDesignTab()
    {
        rx57::app::Workbench window(boxes_);
        QVERIFY(ShowDefaultDesign(window));
        // The circuit is read after the synthesis has settled; before that there may be none to
        // offer.
        rx57::app::SettleWhile([&] { return window.designTab->SynthesisPending(); });
        const std::optional<rx57::circuit::Circuit> offered = window.designTab->SimulatedCircuit();
        QVERIFY(offered);
        window.measuredTab->OpenSweep(sweepPath_);
        QVERIFY(window.measuredTab->Comparison());
        QVERIFY(window.measuredTab->lbDesign->text().contains(QStringLiteral("z karty")));
        const QByteArray bytes = SweepFileOf(built_);
        // Read from memory there is no file name to tell the number of ports from, so two are
        // stated outright.
        const rx57::vna::TouchstoneResult read = rx57::vna::ReadTouchstone(
            std::string_view(bytes.constData(), std::size_t(bytes.size())), rx57::vna::PortsFromName::Two);
        QVERIFY(read.sweep);
        const rx57::alignment::Comparison expected = rx57::alignment::CompareWithDesign(*offered, *read.sweep);
        // The expected figures come from a direct comparison with the offered circuit, which shows
        // that the tab used that design and not another.
        QCOMPARE(window.measuredTab->Comparison()->designed.bandwidth6Hz, expected.designed.bandwidth6Hz);
        QCOMPARE(window.measuredTab->Comparison()->designed.centreHz, expected.designed.centreHz);
        // A 4.43 MHz design is not what the 9 MHz sweep was built to: said, and nothing diagnosed.
        QVERIFY(!window.measuredTab->lbProblem->isHidden());
        QVERIFY(!window.measuredTab->btnDiagnose->isEnabled());
    }

    // "Návrh"'s sheet gains the page of the filter as built while "Měření"
    // compares a sweep with the very design it shows, and loses it when
    // either of them turns to another design.
    void theDesignSheetCarriesTheMeasurementOfItsDesign()
    {
        // Without the tool PagesOf would give 0 and fail the test for a reason that has nothing to
        // do with the sheet, so it is skipped instead.
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils is not installed; tools/install-deps installs it");
        rx57::app::Workbench window(boxes_);
        QVERIFY(ShowDefaultDesign(window));
        rx57::app::DesignTab& design = *window.designTab;
        rx57::app::SettleWhile([&] { return design.SynthesisPending(); });
        const std::optional<rx57::circuit::Circuit> offered = design.SimulatedCircuit();
        QVERIFY(offered);
        const QString pdf = dir_->filePath(QStringLiteral("navrh.pdf"));
        // No value means that the sheet was saved. The same path is written again at each stage
        // below, so each page count belongs to the save just before it.
        QCOMPARE(design.SaveSheet(pdf), std::nullopt);
        QCOMPARE(PagesOf(pdf), 1);

        // Built exactly from the offered design with no part off, so the comparison has no problem
        // to report and the sheet can take the page.
        const std::optional<test::Ladder> built = test::ParseLadderCsv(rx57::circuit::LadderCsv(*offered));
        QVERIFY(built);
        MeasuredTab& measured = *window.measuredTab;
        measured.OpenSweep(Write(QStringLiteral("postaveny.s2p"), SweepFileOf(*built)));
        QVERIFY(measured.Comparison());
        QVERIFY2(measured.lbProblem->isHidden(), qPrintable(measured.lbProblem->text()));
        QCOMPARE(design.SaveSheet(pdf), std::nullopt);
        QCOMPARE(PagesOf(pdf), 2);
        const QString second = SecondPageOf(pdf);
        QVERIFY(second.contains(QStringLiteral("postaveny.s2p")));
        QVERIFY2(second.contains(QStringLiteral("Diagnostika nebyla spuštěna")), qPrintable(second));
        // Line breaks and runs of spaces become single spaces, so a name wrapped inside its cell
        // is found as one text.
        const QString drawn = SecondPageOf(pdf, false).simplified();
        for (int row = 0; row < measured.tbFigures->rowCount(); ++row) {
            const QString name = measured.tbFigures->verticalHeaderItem(row)->text();
            QVERIFY2(drawn.contains(name), qPrintable(name + QStringLiteral(" missing in:\n") + drawn));
            for (int column = 0; column < 2; ++column) {
                // The values are looked for in the laid-out text and the names in the drawn one: a
                // name may wrap.
                const QString shown = measured.tbFigures->item(row, column)->text();
                QVERIFY2(second.contains(shown), qPrintable(shown + QStringLiteral(" missing in:\n") + second));
            }
        }

        // The diagnosis, once made, in the place of the word that there is none.
        QTest::mouseClick(measured.btnDiagnose, Qt::LeftButton);
        rx57::app::SettleWhile([&] { return measured.DiagnosisPending(); });
        // Checked for findings as well, since the first of them is taken below to be looked for on
        // the page.
        QVERIFY(measured.Diagnosis() && !measured.Diagnosis()->parts.empty());
        QCOMPARE(design.SaveSheet(pdf), std::nullopt);
        const QString diagnosed = SecondPageOf(pdf);
        QVERIFY2(diagnosed.contains(QString::fromStdString(measured.Diagnosis()->parts.front().name)) &&
                     !diagnosed.contains(QStringLiteral("Diagnostika nebyla spuštěna")),
                 qPrintable(diagnosed));

        // A design changed in "Návrh" is not what was measured until "Měření" compares again.
        rx57::test::Type(design.inputs->sbCrystals, QString::number(design.inputs->sbCrystals->value() + 2));
        rx57::app::SettleWhile([&] { return design.SynthesisPending(); });
        // Makes sure that the design really changed; otherwise the page missing below would prove
        // nothing.
        QVERIFY(rx57::circuit::LadderCsv(*design.SimulatedCircuit()) != rx57::circuit::LadderCsv(*offered));
        QCOMPARE(design.SaveSheet(pdf), std::nullopt);
        QCOMPARE(PagesOf(pdf), 1);

        // Compared again, with the design "Návrh" shows now; then with one
        // opened from a file instead.
        measured.OpenSweep(dir_->filePath(QStringLiteral("postaveny.s2p")));
        QCOMPARE(design.SaveSheet(pdf), std::nullopt);
        QCOMPARE(PagesOf(pdf), 2);
        // The comparison still exists, now with the design from the file, so the sheet loses its
        // page although the sweep stays loaded.
        measured.OpenDesign(designPath_);
        QVERIFY(measured.Comparison());
        QCOMPARE(design.SaveSheet(pdf), std::nullopt);
        QCOMPARE(PagesOf(pdf), 1);
    }

    void aBadSweepFileIsRefusedWithItsLineAndChangesNothing()
    {
        tab_->OpenDesign(designPath_);
        tab_->OpenSweep(sweepPath_);
        // Kept as text before the bad file is opened, to show afterwards that the refused sweep
        // left the table as it was.
        const QString shown = tab_->tbFigures->item(kFigureWidth6, 1)->text();
        QByteArray bad = SweepFileOf(built_);
        // The fifth line: after the comment, the options line and two readings.
        int at = 0;
        for (int line = 0; line < 4; ++line)
            at = int(bad.indexOf('\n', at)) + 1;
        bad.insert(at, "9000000.000 nic 0 0 0 0 0 0 0\n");
        const QString badPath = Write(QStringLiteral("vadne.s2p"), bad);
        tab_->OpenSweep(badPath);
        QCOMPARE(boxes_.errors.size(), 1);
        QVERIFY2(boxes_.errors[0].contains(badPath), qPrintable(boxes_.errors[0]));
        QVERIFY2(boxes_.errors[0].contains(QStringLiteral("Řádek 5")), qPrintable(boxes_.errors[0]));
        QCOMPARE(tab_->tbFigures->item(kFigureWidth6, 1)->text(), shown);
        QVERIFY(tab_->lbSweep->text().contains(QStringLiteral("filtr.s2p")));
        QCOMPARE(tab_->chartView->MeasuredPoints(), 801);
    }

    void aBadDesignFileIsRefusedWithItsLine()
    {
        tab_->OpenDesign(designPath_);
        QByteArray bad = QByteArray::fromStdString(designCsv_);
        // Appended at the end, so the records above it are those of the good file and the refusal
        // is due to this row.
        bad.append("kondenzator,CX,10,,,,,,\n");
        const QString badPath = Write(QStringLiteral("vadny.csv"), bad);
        tab_->OpenDesign(badPath);
        QCOMPARE(boxes_.errors.size(), 1);
        QVERIFY2(boxes_.errors[0].contains(badPath), qPrintable(boxes_.errors[0]));
        // The label still names the design opened first, so the refused file has not taken its
        // place.
        QVERIFY(tab_->lbDesign->text().contains(QStringLiteral("navrh.csv")));
    }

    // The README's example: the two parts made off, named and valued; nothing else.
    void theExampleFilterNamesItsTwoFaults()
    {
        tab_->OpenDesign(QStringLiteral(RX57_EXAMPLES_DIR "/filtr/navrh.csv"));
        tab_->OpenSweep(QStringLiteral(RX57_EXAMPLES_DIR "/filtr/filtr.s2p"));
        tab_->Diagnose();
        rx57::app::SettleWhile([&] { return tab_->DiagnosisPending(); });
        QVERIFY(tab_->Diagnosis());
        const std::vector<rx57::alignment::Finding>& parts = tab_->Diagnosis()->parts;
        QVERIFY(parts.size() > 2);
        // Exactly two, so a third part wrongly called significant fails the test even when the two
        // right ones lead the list.
        QCOMPARE(std::count_if(parts.begin(), parts.end(), [](const auto& part) { return part.significant; }), 2);
        // The two may come in either order, so each is recognised by its name and any other name
        // fails.
        for (const rx57::alignment::Finding& part : {parts[0], parts[1]}) {
            if (part.name == "C3")
                QVERIFY(std::abs(part.estimated / (29.2 * 1.12) - 1) < 0.02);
            else if (part.name == "X2")
                QVERIFY(std::abs(part.estimated - part.designed + 300) < 3 + 9);
            else
                QFAIL(part.name.c_str());
        }
    }

    // An analyser's 50 Ω file of the filter built exactly: converted to the
    // design's terminations, said so, and then it is the design.
    void aSweepOfAnotherResistanceIsReferredToTheTerminations()
    {
        const std::optional<test::Ladder> exact = test::ParseLadderCsv(designCsv_);
        QVERIFY(exact);
        // A precondition of the test: were the design's own resistance near 50 Ω, the conversion
        // would change next to nothing and a tab that left it out could pass.
        QVERIFY(std::abs(exact->sourceOhm - 50) > 100);
        tab_->OpenDesign(designPath_);
        tab_->OpenSweep(Write(QStringLiteral("analyzator.s2p"), SweepFileOf(*exact, true, 50)));
        QVERIFY(!tab_->lbNotices->isHidden());
        QVERIFY2(tab_->lbNotices->text().contains(QStringLiteral("50 Ω")), qPrintable(tab_->lbNotices->text()));
        QVERIFY(tab_->lbProblem->isHidden());
        const double designedKhz = KilohertzIn(tab_->tbFigures->item(kFigureWidth6, 0));
        // Within 0.2 %, far tighter than for the filter with a part off. A sweep compared without
        // conversion would see the crystals between the wrong terminations.
        QVERIFY(std::abs(KilohertzIn(tab_->tbFigures->item(kFigureWidth6, 1)) / designedKhz - 1) < 0.002);
        for (const QPointF& point : tab_->differenceView->MeasuredShown())
            QVERIFY2(std::abs(point.y()) < 0.05, qPrintable(QString::number(point.x())));
    }

    // The design's curve and the measured one leave the plot below its
    // floor with their true values, none drawn along it.
    void theStopbandLeavesThePlotBelowItsFloor()
    {
        tab_->OpenDesign(designPath_);
        tab_->OpenSweep(sweepPath_);
        const rx57::app::test::OffThePlot read = rx57::app::test::ReadOffThePlot(*tab_->chartView, false);
        QCOMPARE(read.axisMinimum, -90.0);
        // Some points have to lie below the floor, or the check that none run flat along it would
        // hold for an empty set.
        QVERIFY(read.pointsBelow > 0);
        QCOMPARE(read.flatBelowFloor, 0);
    }

    void theChartShownIsSavedAsPngOrSvg()
    {
        tab_->OpenDesign(designPath_);
        tab_->OpenSweep(sweepPath_);
        const QString path = dir_->filePath(QStringLiteral("graf.png"));
        QCOMPARE(tab_->SaveChart(path), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The first eight bytes are the PNG signature. The hex escape ends before the P, which is
        // no hex digit, so the text is the byte 0x89 followed by "PNG".
        QVERIFY(file.read(8).startsWith("\x89PNG"));
        // The folder does not exist, so saving has to hand back an error instead of failing in
        // silence.
        QVERIFY(tab_->SaveChart(dir_->filePath(QStringLiteral("neni/graf.png"))).has_value());
        QVERIFY(tab_->delayView->isHidden());
        // The enumerator is used as the index, which ties the order of the box to that of
        // MeasuredPlotKind. One plot gives way to the other, and the chart saved next is the
        // delay.
        tab_->cbPlot->setCurrentIndex(int(rx57::app::MeasuredPlotKind::Delay));
        QVERIFY(!tab_->delayView->isHidden());
        QVERIFY(tab_->chartView->isHidden());
        const QString svgPath = dir_->filePath(QStringLiteral("graf.svg"));
        QCOMPARE(tab_->SaveChart(svgPath), std::nullopt);
        QFile svg(svgPath);
        QVERIFY(svg.open(QIODevice::ReadOnly));
        const QByteArray bytes = svg.readAll();
        QVERIFY(bytes.contains("<svg"));
        // Searched by a piece in plain ASCII, so the encoding of accented letters in the SVG does
        // not matter. The word shows that the delay chart was saved.
        QVERIFY(bytes.contains("Skupinov"));
    }

    // A filter built exactly as designed: the measured curves lie on the
    // designed ones, S21's difference within the noise and the delay read
    // from the measured phases within the blur of the analyser's aperture.
    void theOverlaysOfAFilterBuiltExactlyAgree()
    {
        const std::optional<test::Ladder> exact = test::ParseLadderCsv(designCsv_);
        QVERIFY(exact);
        tab_->OpenDesign(designPath_);
        tab_->OpenSweep(Write(QStringLiteral("presny.s2p"), SweepFileOf(*exact)));
        const QList<QPointF> difference = tab_->differenceView->MeasuredShown();
        // Guards the loop below, which would pass over an empty curve.
        QVERIFY(difference.size() > 100);
        // Noise of 0.1 % / √2 along the amplitude is about 0.006 dB, so 0.05 dB is some eight
        // times its standard deviation and is not reached by chance.
        for (const QPointF& point : difference)
            QVERIFY2(std::abs(point.y()) < 0.05, qPrintable(QString::number(point.x())));
        const QList<QPointF> measured = tab_->delayView->MeasuredShown();
        const QList<QPointF> designed = tab_->delayView->DesignedShown();
        // Equal lengths allow the two curves to be walked by one index; the frequencies are then
        // compared pair by pair.
        QCOMPARE(measured.size(), designed.size());
        double largestMs = 0;
        for (const QPointF& point : designed)
            largestMs = std::max(largestMs, point.y());
        // Keeps the tolerance below meaningful: with a flat designed curve it would shrink to
        // nothing.
        QVERIFY(largestMs > 0.1);
        for (qsizetype i = 0; i < measured.size(); ++i) {
            QCOMPARE(measured[i].x(), designed[i].x());
            // The allowance is 5 % of the largest delay at all frequencies, not of the local
            // value: with a peak of 2 ms it is 0.1 ms, also where the delay itself is small.
            QVERIFY2(std::abs(measured[i].y() - designed[i].y()) < 0.05 * largestMs,
                     qPrintable(QStringLiteral("%1 kHz: %2 ms against %3 ms")
                                    .arg(measured[i].x()).arg(measured[i].y()).arg(designed[i].y())));
        }
        // The capacitor off in the other sweep shows as a difference well beyond the noise.
        tab_->OpenSweep(sweepPath_);
        double largestDb = 0;
        for (const QPointF& point : tab_->differenceView->MeasuredShown())
            largestDb = std::max(largestDb, std::abs(point.y()));
        // Ten times the 0.05 dB allowed for the exact filter, so the two cases cannot be confused.
        QVERIFY(largestDb > 0.5);
    }

    // The remedies follow the standard values chosen, without a new fit.
    void theRemediesFollowTheValuesChosen()
    {
        tab_->OpenDesign(designPath_);
        tab_->OpenSweep(sweepPath_);
        // Set before the diagnosis, so the first remedies are worked out for this choice: one
        // capacitor, with nothing in `secondPf`.
        tab_->cbValues->setCurrentIndex(0);
        QTest::mouseClick(tab_->btnDiagnose, Qt::LeftButton);
        rx57::app::SettleWhile([&] { return tab_->DiagnosisPending(); });
        QVERIFY(tab_->Diagnosis());
        const rx57::alignment::Finding& first = tab_->Diagnosis()->parts.front();
        QVERIFY(first.significant);
        QCOMPARE(first.remedy, rx57::alignment::Remedy::ReplaceCapacitor);
        QCOMPARE(first.secondPf, 0.0);
        // Copied now, because `first` refers into the tab's diagnosis, which the next choice may
        // change.
        const double fittedPf = first.estimated;
        tab_->cbValues->setCurrentIndex(2);
        // Read straight after the choice with no waiting in between, and taken from the tab anew.
        // The same estimate as before shows that the fit was kept and the remedy alone worked out
        // again.
        const rx57::alignment::Finding& paired = tab_->Diagnosis()->parts.front();
        QCOMPARE(paired.estimated, fittedPf);
        // The two capacitors of the pair are summed, as in parallel, and have to come within 1.5 %
        // of the exact value: for 100 pF, between 98.5 and 101.5 pF.
        QVERIFY(std::abs((paired.standardPf + paired.secondPf) / paired.exactPf - 1) < 0.015);
    }

private:
    // Ends the whole run when the file cannot be written: a QVERIFY could not return from a
    // function that gives back a string, and a test without its input would fail misleadingly.
    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = dir_->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("the test cannot write its file");
        return path;
    }

    // Declared before the tab, which is built with a reference to it, so that it is destroyed
    // after it.
    RecordingBoxes boxes_;
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<MeasuredTab> tab_;
    // Stays as designed through the whole test; the part that is off exists in `built_` alone.
    std::string designCsv_;
    test::Ladder built_;
    // Index into the path of `built_`; init() proves it valid before any test uses it.
    std::size_t offIndex_ = 0;
    QString designPath_;
    QString sweepPath_;
};

RX57_GUI_TEST(MeasuredTabTest)
#include "measured_tab_test.moc"
