/*
 * Drives the matching sections of the workbench through its widgets, in both of its tabs, and
 * checks the curve, the figures, the saved files and the schematic that come of them. Before each
 * row init() makes a new main window on emptied settings and opens the workbench from it; the
 * helpers below then take a Tab and pick the widget or result of that tab, so that one test body
 * serves both. A change to the inputs may start a synthesis in the background, so Settle() has to
 * run before results are read. Expected values come from the circuit functions called directly, or
 * from L-section arithmetic done here.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <memory>
#include <numbers>

#include "app/frm_filtr.h"
#include "app/workbench/delay_plot.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/matching_panel.h"
#include "app/workbench/ladder_view.h"
#include "app/workbench/workbench.h"
#include "app/workbench/workbench_memory.h"
#include "calc/circuit/circuit_response.h"
#include "calc/circuit/matching.h"
#include "calc/circuit/port_response.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "settle.h"
#include "type_into.h"

using rx57::app::DelayPlot;
using rx57::app::DesignTab;
using rx57::app::SettleWhile;
using rx57::app::MatchingPanel;
using rx57::app::RecordingBoxes;
using rx57::app::ResponseTab;
using rx57::app::TfrmFiltr;
using rx57::app::Workbench;
using rx57::app::WorkbenchMemory;
namespace circuit = rx57::circuit;
namespace response = rx57::response;

namespace {

enum class Tab { Response, Design };

// Gives a test one row for each tab. The joined name is a temporary that lives to the end of the
// statement, so the pointer handed to newRow() is good for the whole call.
void AddTabRows(const char* what)
{
    QTest::addColumn<Tab>("tab");
    QTest::newRow(QByteArray("Průběh: ").append(what).constData()) << Tab::Response;
    QTest::newRow(QByteArray("Návrh: ").append(what).constData()) << Tab::Design;
}

using rx57::test::Type;

// The parts a section cell lists, "LM1 4.700 µH" a line, as name → value
// in henries or farads.
std::map<QString, double> SectionParts(const QLabel& cell)
{
    // "LM1 4.700 µH" becomes LM1 → 4.7e-6. A unit other than µH is read as picofarads, so "CM1
    // 220.0 pF" becomes 2.2e-10. A line that is not exactly three words is skipped, which is why
    // callers check that two parts were found before they use them.
    std::map<QString, double> parts;
    for (const QString& line : cell.text().split(QLatin1Char('\n'))) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.size() == 3)
            parts[words[0]] = words[1].toDouble() * (words[2] == QStringLiteral("µH") ? 1e-6 : 1e-12);
    }
    return parts;
}

// Exactly, not within a tolerance: off must be the very curve of before.
bool SameCurve(const std::vector<response::CurvePoint>& a, const std::vector<response::CurvePoint>& b)
{
    // Curves of different lengths are unequal too. Only the offset and S21 are compared; a NaN in
    // either makes the curves differ, as NaN equals nothing.
    return std::ranges::equal(a, b, [](const response::CurvePoint& p, const response::CurvePoint& q) {
        return p.offsetHz == q.offsetHz && p.s21Db == q.s21Db;
    });
}

bool HasSections(const circuit::Circuit& c)
{
    // LM1 is enough to tell: the input section has an inductor of that name in the low-pass form
    // and in the high-pass form alike.
    return std::ranges::any_of(c.elements, [](const circuit::Element& e) { return e.name == "LM1"; });
}

}  // namespace

// Lets Tab be a column of the test data, for addColumn() and QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Tab)

class MatchingTest : public QObject {
    Q_OBJECT

private:
    // Both folders last as long as the test object, through all rows. What an earlier row wrote is
    // still there, so init() and theInputsAreRemembered() remove the files that would be read
    // back.
    QTemporaryDir configHome_;
    QTemporaryDir files_;
    RecordingBoxes boxes_;
    std::unique_ptr<TfrmFiltr> form_;
    // Set by the factory in init() when the main window opens the workbench, and not deleted here.
    // It is stale once cleanup() has run, until the next init() sets it to null.
    Workbench* window_ = nullptr;

    // The main window's default design in both tabs, with the parts as
    // computed, so that the sections' values are those of the formulas.
    void OpenWorkbench()
    {
        // The calculation comes first, then the button that opens the workbench; the second click
        // is what runs the factory and so sets window_.
        QTest::mouseClick(form_->btnVypocet, Qt::LeftButton);
        QTest::mouseClick(form_->btnPrubeh, Qt::LeftButton);
        // Every helper below dereferences window_, so without it no row could go on; qFatal ends
        // the program at once.
        if (!window_)
            qFatal("no workbench window");
        window_->responseTab->cbValues->setCurrentIndex(0);
        window_->designTab->inputs->cbValues->setCurrentIndex(0);
        Settle();
    }

    // Waits until the design tab has no synthesis pending. The condition is asked anew each time
    // and reads window_ through this; with no window there is nothing to wait for. The response
    // tab has no part in the condition.
    void Settle()
    {
        SettleWhile([&] { return window_ && window_->designTab->SynthesisPending(); });
    }

    MatchingPanel& Panel(Tab tab) const
    {
        return tab == Tab::Response ? *window_->responseTab->matchingPanel : *window_->designTab->matchingPanel;
    }
    const DelayPlot& Delay(Tab tab) const
    {
        return tab == Tab::Response ? *window_->responseTab->delayView : *window_->designTab->delayView;
    }
    // By value, so a curve kept from before a change stays as it was and can be compared with the
    // new one.
    std::vector<response::CurvePoint> Curve(Tab tab) const
    {
        return tab == Tab::Response ? window_->responseTab->Curve() : window_->designTab->Curve();
    }
    // Empty when the tab has no circuit to simulate; the tests take value(), which then throws and
    // does not let them go on with nothing.
    std::optional<circuit::Circuit> Simulated(Tab tab) const
    {
        return tab == Tab::Response ? window_->responseTab->SimulatedCircuit() : window_->designTab->SimulatedCircuit();
    }
    QString TerminationText(Tab tab) const
    {
        // The response tab lists its figures by position, and 7 is the termination. A reordering
        // of that list has to be followed here, and likewise for positions 2 and 11 in
        // theSavedFilesHoldTheSections().
        return tab == Tab::Response ? window_->responseTab->FigureTexts().at(7) : window_->designTab->lbTermination->text();
    }
    double FsHz(Tab tab) const
    {
        // The main window holds fs in kHz, the design tab in Hz: the default 4432.19 becomes
        // 4432190.
        return tab == Tab::Response ? form_->Values().Fs * 1000 : window_->designTab->inputs->Inputs().fsHz;
    }
    std::optional<QString> SaveLadder(Tab tab, const QString& path) const
    {
        // No value means the file was saved, hence the comparisons with std::nullopt; this holds
        // for the SPICE and sheet savers as well.
        return tab == Tab::Response ? window_->responseTab->SaveLadder(path) : window_->designTab->SaveLadder(path);
    }
    std::optional<QString> SaveSpice(Tab tab, const QString& path) const
    {
        return tab == Tab::Response ? window_->responseTab->SaveSpice(path) : window_->designTab->SaveSpice(path);
    }

    std::optional<QString> SaveSheet(Tab tab, const QString& path) const
    {
        return tab == Tab::Response ? window_->responseTab->SaveSheet(path) : window_->designTab->SaveSheet(path);
    }

    // Brings the check box to the wanted state by a real click, or leaves it alone if it is there
    // already, since a click would toggle it away.
    void SetMatching(Tab tab, bool on)
    {
        // The click lands 4 pixels from the left edge, on the box itself. A check box reacts only
        // over its mark and text, and the middle of a widget stretched wider than its text would
        // miss both.
        QCheckBox* box = Panel(tab).cbOn;
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        Settle();
    }

    // Where the filter as it is passes best: midway between its -6 dB edges.
    double UnmatchedCentreHz(const circuit::Circuit& filter, double fsHz, const std::vector<response::CurvePoint>& curve)
    {
        // Sweeps the range of the tab's curve again in 6001 points, 6000 even steps, so the edges
        // do not depend on how finely the tab draws. The filter must be the one without sections,
        // so callers take it before they turn the matching on.
        const response::Figures figures = response::Analyse(
            circuit::SweepCircuit(filter, fsHz, curve.front().offsetHz, curve.back().offsetHz, 6001));
        // Figures count from fs, so fs is added back to give an absolute frequency. value() throws
        // if the sweep found no centre.
        return fsHz + figures.centreOffsetHz.value();
    }

private slots:
    void init()
    {
        // Set before the main window is made, so that its settings go to the temporary folder and
        // not to the user's own. Removing the INI then gives each row the default inputs.
        qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
        QFile::remove(configHome_.filePath(QStringLiteral("rx57/RX57.INI")));
        boxes_.Clear();
        // Cleared before the new window is made, so that OpenWorkbench() notices a workbench that
        // did not open and does not use the last row's pointer.
        window_ = nullptr;
        form_ = std::make_unique<TfrmFiltr>(boxes_, [this](rx57::app::MessageBoxes& boxes, QWidget* parent) {
            window_ = new Workbench(boxes, parent);
            return window_;
        });
        form_->show();
        OpenWorkbench();
    }

    // Runs after a failed row too, and takes the main window down before the next init() removes
    // the settings file.
    void cleanup() { form_.reset(); }

    void offByDefaultAndOffLeavesTheCurveAsItWas_data() { AddTabRows("off, on, off again"); }
    void offByDefaultAndOffLeavesTheCurveAsItWas()
    {
        QFETCH(Tab, tab);
        QVERIFY(!Panel(tab).cbOn->isChecked());
        // The defaults that other tests count on: bothFormsAreListedAsTheFormulasGiveThem()
        // designs its sections for 50 ohm and Q 100 without typing them.
        QCOMPARE(Panel(tab).edZ0->value(), 50.0);
        QCOMPARE(Panel(tab).edInductorQ->value(), 100.0);
        QCOMPARE(Panel(tab).cbForm->currentIndex(), 0);
        const std::vector<response::CurvePoint> before = Curve(tab);
        const std::vector<double> s11Before = Delay(tab).S11Db();
        QVERIFY(!HasSections(Simulated(tab).value()));

        SetMatching(tab, true);
        QVERIFY(HasSections(Simulated(tab).value()));
        // Guards the last check: if turning the matching on changed nothing, getting the old curve
        // back would prove nothing.
        QVERIFY(!SameCurve(Curve(tab), before));
        SetMatching(tab, false);
        QVERIFY(!HasSections(Simulated(tab).value()));
        QVERIFY(SameCurve(Curve(tab), before));
        // Compared with ==, as SameCurve() does, so even a difference in the last digit fails.
        QVERIFY(Delay(tab).S11Db() == s11Before);
    }

    // |S11| beside the delay, on its own axis: a passive filter reflects
    // what it does not pass, all of it far outside the band and little in it.
    void returnLossIsPlottedBesideTheDelay_data() { AddTabRows("unmatched"); }
    void returnLossIsPlottedBesideTheDelay()
    {
        QFETCH(Tab, tab);
        const std::vector<double>& s11 = Delay(tab).S11Db();
        const std::vector<response::CurvePoint>& curve = Curve(tab);
        QCOMPARE(s11.size(), curve.size());
        for (std::size_t i = 0; i < s11.size(); ++i) {
            // Decibels to shares of the power: at S21 = -3 dB about 0.5 passes, so S11 can be no
            // higher than about -3 dB. The sum may fall short of 1 through losses in the filter
            // but not exceed it; 1e-6 leaves room for rounding.
            const double power = std::pow(10, s11[i] / 10) + std::pow(10, curve[i].s21Db / 10);
            QVERIFY2(power <= 1 + 1e-6, qPrintable(QString::number(curve[i].offsetHz)));
        }
        // -0.5 dB is about 89 % of the power sent back, at both ends of the sweep.
        QVERIFY(s11.front() > -0.5);
        QVERIFY(s11.back() > -0.5);
        // The point of least reflection has to lie where the filter passes, within 3 dB, and go
        // below -10 dB, a tenth of the power. S11 drawn against the wrong offsets would fail here
        // even if its values were right.
        const auto best = std::ranges::min_element(s11) - s11.begin();
        QVERIFY(curve[static_cast<std::size_t>(best)].s21Db > -3);
        QVERIFY(*std::ranges::min_element(s11) < -10);

        QStringList titles;
        for (QAbstractAxis* axis : Delay(tab).chart()->axes(Qt::Vertical))
            titles.append(axis->titleText());
        QVERIFY(titles.contains(QStringLiteral("S11 [dB]")));
        // One axis for the delay and one for S11; a third would mean that an axis was added again
        // when the plot was redrawn.
        QCOMPARE(Delay(tab).chart()->axes(Qt::Vertical).size(), 2);
    }

    // Lossless sections turn Z0 into the filter's termination exactly at the
    // centre, so the filter there reflects as much against Z0 as it did
    // against its own termination; the sections alone reflect nothing.
    void atTheCentreTheSectionsAddNoReflection_data()
    {
        QTest::addColumn<Tab>("tab");
        QTest::addColumn<int>("form");
        QTest::newRow("Průběh, dolní propust") << Tab::Response << 0;
        QTest::newRow("Průběh, horní propust") << Tab::Response << 1;
        QTest::newRow("Návrh, dolní propust") << Tab::Design << 0;
        QTest::newRow("Návrh, horní propust") << Tab::Design << 1;
    }
    void atTheCentreTheSectionsAddNoReflection()
    {
        QFETCH(Tab, tab);
        QFETCH(int, form);
        const double fsHz = FsHz(tab);
        // The filter, its centre and its termination are read while the matching is still off.
        // Afterwards the simulated circuit holds the sections, and its first element is Z0.
        const circuit::Circuit filter = Simulated(tab).value();
        const double centreHz = UnmatchedCentreHz(filter, fsHz, Curve(tab));
        const double filterOhm = filter.elements.front().value;
        MatchingPanel& panel = Panel(tab);
        // Q 0 gives inductors without loss. With a finite Q the section would absorb some power
        // and the two reflections below would no longer agree.
        Type(panel.edInductorQ, QStringLiteral("0"));
        QCOMPARE(panel.edInductorQ->value(), 0.0);
        Type(panel.edZ0, QStringLiteral("75"));
        // Q, Z0 and the form are set first, so that the Settle() in SetMatching() waits for all of
        // them together.
        panel.cbForm->setCurrentIndex(form);
        SetMatching(tab, true);

        // The input section as the panel lists it, loaded by the filter's
        // termination, against Z0: Zin from the textbook's L-section.
        const std::map<QString, double> parts = SectionParts(*panel.lbSections[form][0]);
        QCOMPARE(parts.size(), std::size_t(2));
        const double omega = 2 * std::numbers::pi * centreHz;
        const std::complex<double> zl(0, omega * parts.at(QStringLiteral("LM1")));
        const std::complex<double> zc(0, -1 / (omega * parts.at(QStringLiteral("CM1"))));
        // The two forms use the same kinds of part with the places swapped: the inductor is in
        // series in the low-pass form and across the line in the high-pass one.
        const std::complex<double> series = form == 0 ? zl : zc;
        const std::complex<double> shunt = form == 0 ? zc : zl;
        // The filter's termination (hundreds of ohms) is the higher one: the
        // shunt part is across it.
        QVERIFY(filterOhm > 75);
        // The shunt part is parallel to the termination, and the series part is added to that.
        // With 300 ohm against 75, a shunt of -173.2j turns 300 into 75 - 129.9j, and a series
        // part of +129.9j leaves 75.
        const std::complex<double> zin = series + 1.0 / (1.0 / shunt + 1.0 / filterOhm);
        // The reflection coefficient of Zin against Z0. The limit of 1e-3, about 0.15 ohm at 75,
        // allows for the parts being read from the panel's rounded text.
        QVERIFY2(std::abs((zin - 75.0) / (zin + 75.0)) < 1e-3, qPrintable(QString::number(std::abs(zin))));

        const circuit::Circuit matched = Simulated(tab).value();
        const double offsetHz = centreHz - fsHz;
        // Only magnitudes are compared, as the sections turn the phase of the reflection. The
        // limit is tighter than above because these values come from the circuit itself, not from
        // text.
        const double unmatchedS11 = std::abs(circuit::PortResponseAt(filter, fsHz, offsetHz).s11);
        const double matchedS11 = std::abs(circuit::PortResponseAt(matched, fsHz, offsetHz).s11);
        QVERIFY2(std::abs(matchedS11 - unmatchedS11) < 1e-4,
                 qPrintable(QStringLiteral("%1 %2").arg(matchedS11).arg(unmatchedS11)));
        // And what the plot shows is that circuit's, point for point.
        const std::vector<double>& s11 = Delay(tab).S11Db();
        // One point in the middle stands for the plot. The index serves both lists, as S11 is
        // plotted at the offsets of the curve.
        const std::size_t mid = s11.size() / 2;
        QCOMPARE(s11[mid], 20 * std::log10(std::abs(
                                    circuit::PortResponseAt(matched, fsHz, Curve(tab)[mid].offsetHz).s11)));
    }

    void theTerminationFigureShowsZ0_data() { AddTabRows("Z0 75 ohm"); }
    void theTerminationFigureShowsZ0()
    {
        QFETCH(Tab, tab);
        const QString own = TerminationText(tab);
        // If the filter's own termination happened to read 75 ohm, the checks below could not tell
        // it from Z0.
        QVERIFY(own != QStringLiteral("75 ohm"));
        Type(Panel(tab).edZ0, QStringLiteral("75"));
        Settle();
        // With the matching off, a new Z0 must not reach the figure.
        QCOMPARE(TerminationText(tab), own);
        SetMatching(tab, true);
        QCOMPARE(TerminationText(tab), QStringLiteral("75 ohm"));
        // The simulated circuit has a termination as its first and as its last element, so both
        // ends are checked.
        QCOMPARE(Simulated(tab)->elements.front().value, 75.0);
        QCOMPARE(Simulated(tab)->elements.back().value, 75.0);
        SetMatching(tab, false);
        QCOMPARE(TerminationText(tab), own);
    }

    // Both forms are listed while the matching is off, as the formulas give
    // them for the design's termination; the chosen one's caption is bold.
    void bothFormsAreListedAsTheFormulasGiveThem_data() { AddTabRows("off, Q 100, Z0 50"); }
    void bothFormsAreListedAsTheFormulasGiveThem()
    {
        QFETCH(Tab, tab);
        const double fsHz = FsHz(tab);
        const circuit::Circuit filter = Simulated(tab).value();
        const double centreHz = UnmatchedCentreHz(filter, fsHz, Curve(tab));
        const MatchingPanel& panel = Panel(tab);
        const circuit::MatchingForm forms[] = {circuit::MatchingForm::LowPass, circuit::MatchingForm::HighPass};
        for (int form = 0; form < 2; ++form) {
            for (int end = 0; end < 2; ++end) {
                // The ends are designed separately, since the two terminations of a filter need
                // not be equal; end 0 gives LM1 and CM1, end 1 gives LM2 and CM2.
                const double ohm = end == 0 ? filter.elements.front().value : filter.elements.back().value;
                const std::optional<circuit::LSection> section =
                    circuit::DesignLSection(ohm, 50, centreHz, forms[form], 100);
                QVERIFY(section);
                const QString index = QString::number(end + 1);
                const QString series = (form == 0 ? QStringLiteral("LM") : QStringLiteral("CM")) + index;
                const QString shunt = (form == 0 ? QStringLiteral("CM") : QStringLiteral("LM")) + index;
                const std::map<QString, double> parts = SectionParts(*panel.lbSections[form][end]);
                QCOMPARE(parts.size(), std::size_t(2));
                // A ratio, so that one limit suits henries and farads alike; 1e-3 covers the
                // rounding of the listed text. at() throws if the part has the wrong name.
                QVERIFY2(std::abs(parts.at(series) / section->seriesValue - 1) < 1e-3, qPrintable(series));
                QVERIFY2(std::abs(parts.at(shunt) / section->shuntValue - 1) < 1e-3, qPrintable(shunt));
            }
        }
        QVERIFY(panel.lbFormCaptions[0]->font().bold());
        QVERIFY(!panel.lbFormCaptions[1]->font().bold());
        // Nothing is settled here: the bold caption has to move as soon as the form is chosen,
        // even with the matching off.
        Panel(tab).cbForm->setCurrentIndex(1);
        QVERIFY(!panel.lbFormCaptions[0]->font().bold());
        QVERIFY(panel.lbFormCaptions[1]->font().bold());
    }

    void theFormChangesTheSimulatedCircuit_data() { AddTabRows("low-pass, then high-pass"); }
    void theFormChangesTheSimulatedCircuit()
    {
        QFETCH(Tab, tab);
        SetMatching(tab, true);
        // Reads the circuit anew at each call, so it follows the change of form. A name that is
        // not found gives Termination, which none of the comparisons below expects, so a lost part
        // fails too.
        const auto kindOf = [&](const char* name) {
            const circuit::Circuit simulated = Simulated(tab).value();
            for (const circuit::Element& e : simulated.elements)
                if (e.name == name)
                    return e.kind;
            return circuit::ElementKind::Termination;
        };
        // One part of each kind and of each end is looked at: the input's inductor and the
        // output's capacitor.
        QCOMPARE(kindOf("LM1"), circuit::ElementKind::SeriesL);
        QCOMPARE(kindOf("CM2"), circuit::ElementKind::ShuntC);
        const std::vector<response::CurvePoint> lowPass = Curve(tab);
        Panel(tab).cbForm->setCurrentIndex(1);
        Settle();
        QCOMPARE(kindOf("LM1"), circuit::ElementKind::ShuntL);
        QCOMPARE(kindOf("CM2"), circuit::ElementKind::SeriesC);
        // With equal lengths, the difference found next must lie in the points themselves and not
        // in their number.
        QCOMPARE(Curve(tab).size(), lowPass.size());
        QVERIFY(!SameCurve(Curve(tab), lowPass));
    }

    void theSavedFilesHoldTheSections_data() { AddTabRows("matched, Z0 75 ohm"); }
    void theSavedFilesHoldTheSections()
    {
        QFETCH(Tab, tab);
        Type(Panel(tab).edZ0, QStringLiteral("75"));
        SetMatching(tab, true);
        const QString ladderPath = files_.filePath(QStringLiteral("matched.csv"));
        const QString spicePath = files_.filePath(QStringLiteral("matched.cir"));
        QCOMPARE(SaveLadder(tab, ladderPath), std::nullopt);
        QCOMPARE(SaveSpice(tab, spicePath), std::nullopt);
        QFile ladderFile(ladderPath);
        QVERIFY(ladderFile.open(QIODevice::ReadOnly));
        // trimmed() takes off the last line break; without it the last row would be empty and not
        // the output termination.
        const QList<QByteArray> rows = ladderFile.readAll().trimmed().split('\n');
        QStringList names;
        // Skips the header row; column 1 is the name. value() gives an empty text where a column
        // is missing, so a short row fails the name check and does not crash.
        for (const QByteArray& row : rows.mid(1))
            names.append(QString::fromUtf8(row.split(',').value(1)));
        for (const QString& name : {QStringLiteral("LM1"), QStringLiteral("CM1"), QStringLiteral("LM2"),
                                    QStringLiteral("CM2")})
            QVERIFY2(names.contains(name), qPrintable(names.join(u' ')));
        // The terminations are Z0 at both ends.
        QCOMPARE(rows[1].split(',').value(4), QByteArray("75"));
        QCOMPARE(rows.back().split(',').value(4), QByteArray("75"));
        QFile spiceFile(spicePath);
        QVERIFY(spiceFile.open(QIODevice::ReadOnly));
        const QByteArray spice = spiceFile.readAll();
        // The line break before and the space after tie the name to the start of a line and to its
        // full length, so a mention in the middle of a line does not count.
        for (const char* element : {"\nLM1 ", "\nCM1 ", "\nLM2 ", "\nCM2 "})
            QVERIFY2(spice.contains(element), element);

        const QString sheetPath = files_.filePath(QStringLiteral("matched.pdf"));
        // The sheet is saved before the search for pdftotext, so that saving is tested even where
        // its text cannot be read back.
        QCOMPARE(SaveSheet(tab, sheetPath), std::nullopt);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed; the sheet's text is not read back");
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sheetPath, QStringLiteral("-")});
        // False also if the program did not start or took longer than 30 seconds.
        QVERIFY(pdftotext.waitForFinished(30000));
        const QString sheet = QString::fromUtf8(pdftotext.readAllStandardOutput());
        // The figures are the matched filter's, as the tab shows them.
        const QString bandwidth6 = tab == Tab::Response ? window_->responseTab->FigureTexts().at(2)
                                                        : window_->designTab->lbBandwidth6->text();
        // Taken from the tab's own labels, so the sheet has to show the same text, digits and unit
        // included.
        const QString worstReturnLoss = tab == Tab::Response ? window_->responseTab->FigureTexts().at(11)
                                                             : window_->designTab->PassbandTexts().at(3);
        for (const QString& expected : {QStringLiteral("Přizpůsobení na"), QStringLiteral("75 Ω"), QStringLiteral("LM1"),
                                        QStringLiteral("CM2"), QStringLiteral("dolní propust"), bandwidth6,
                                        worstReturnLoss})
            QVERIFY2(sheet.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + sheet));
    }

    // The schematic of the sheet, and of "Návrh", draws the sections the
    // figures list, between Z0, in the form chosen.
    void theSchematicDrawsTheSections_data() { AddTabRows("matched, Z0 75 ohm"); }
    void theSchematicDrawsTheSections()
    {
        QFETCH(Tab, tab);
        Type(Panel(tab).edZ0, QStringLiteral("75"));
        SetMatching(tab, true);
        // References into the tab's study, taken after SetMatching() has settled. The inputs must
        // not change while they are in use.
        const rx57::study::DesignStudy& study =
            tab == Tab::Response ? window_->responseTab->Study() : window_->designTab->Study();
        const std::vector<circuit::Element>& parts = study.sheet.exact.elements;
        QCOMPARE(parts.front().kind, circuit::ElementKind::Termination);
        QCOMPARE(parts.front().value, 75.0);
        QCOMPARE(parts.back().value, 75.0);
        QStringList names;
        for (const circuit::Element& part : parts)
            names.append(QString::fromStdString(part.name));
        for (const QString& name : {QStringLiteral("LM1"), QStringLiteral("CM1"), QStringLiteral("LM2"),
                                    QStringLiteral("CM2")})
            QVERIFY2(names.contains(name), qPrintable(names.join(u' ')));
        // Low-pass: the inductors in series.
        for (const circuit::Element& part : parts)
            if (part.name.rfind("LM", 0) == 0)
                QCOMPARE(part.kind, circuit::ElementKind::SeriesL);
        // Only the design tab has a ladder view to ask; it must draw as many elements as the study
        // holds, terminations included.
        if (tab == Tab::Design)
            QCOMPARE(window_->designTab->ladderView->Ladder().size(), parts.size());
    }

    // Each tab keeps its own choice: a new tab on the same memory starts as
    // the user left that tab, the other tab as it was.
    void theInputsAreRemembered_data() { AddTabRows("on, 75 ohm, Q 250, high-pass"); }
    void theInputsAreRemembered()
    {
        QFETCH(Tab, tab);
        const QString path = files_.filePath(QStringLiteral("workbench.ini"));
        // The row before has left its choices in this file, and they would be loaded as this tab's
        // starting state.
        QFile::remove(path);
        // Keeps a tab of either class alive as a plain widget, together with its panel. The panel
        // pointer is good only as long as the tab is.
        struct Made {
            std::unique_ptr<QWidget> tab;
            MatchingPanel* panel;
        };
        const auto makeTab = [&](WorkbenchMemory& memory, Tab which) {
            if (which == Tab::Response) {
                auto made = std::make_unique<ResponseTab>(boxes_, &memory);
                // Read before the move, which leaves made empty.
                MatchingPanel* panel = made->matchingPanel;
                return Made{std::move(made), panel};
            }
            auto made = std::make_unique<DesignTab>(boxes_, &memory);
            MatchingPanel* panel = made->matchingPanel;
            return Made{std::move(made), panel};
        };
        const Tab other = tab == Tab::Response ? Tab::Design : Tab::Response;
        {
            // The scope ends the first tab and then its memory, in reverse order of declaration,
            // so the tab never outlives the memory it points to. The second round starts with new
            // objects on the same file.
            WorkbenchMemory memory(boxes_, nullptr, path.toStdString());
            const Made first = makeTab(memory, tab);
            first.tab->show();
            MatchingPanel& panel = *first.panel;
            // Clicked directly, as SetMatching() would act on the workbench window's own tabs and
            // not on this one.
            QTest::mouseClick(panel.cbOn, Qt::LeftButton, {}, QPoint(4, panel.cbOn->height() / 2));
            QVERIFY(panel.cbOn->isChecked());
            Type(panel.edZ0, QStringLiteral("75"));
            Type(panel.edInductorQ, QStringLiteral("250"));
            panel.cbForm->setCurrentIndex(1);
            // Lets events still queued from the inputs arrive before the tab and the memory go.
            QCoreApplication::processEvents();
        }
        WorkbenchMemory memory(boxes_, nullptr, path.toStdString());
        const Made again = makeTab(memory, tab);
        QVERIFY(again.panel->cbOn->isChecked());
        QCOMPARE(again.panel->edZ0->value(), 75.0);
        QCOMPARE(again.panel->edInductorQ->value(), 250.0);
        QCOMPARE(again.panel->cbForm->currentIndex(), 1);
        // Made on the same memory that has just given the first tab its choices, so a value shared
        // between the two tabs would show here in place of the defaults.
        const Made otherTab = makeTab(memory, other);
        QVERIFY(!otherTab.panel->cbOn->isChecked());
        QCOMPARE(otherTab.panel->edZ0->value(), 50.0);
        // Neither writing nor reading the file may have reported an error.
        QVERIFY(boxes_.errors.isEmpty());
    }
};

// One test object runs all rows, so its folders are shared while init() renews the window. The moc
// file is included below because the class with Q_OBJECT is defined in this source and not in a
// header.
RX57_GUI_TEST(MatchingTest)
#include "matching_test.moc"
