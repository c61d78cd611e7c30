// The "Měření" tab and the import of crystals measured on a network
// analyser, with the program speaking English: the README's example filter
// compared and diagnosed, crystals imported and one fit looked at, a bad
// file of each refused, and no Czech left anywhere they show it.
#include <QChart>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/workbench/measured_tab.h"
#include "app/workbench/measured_tables.h"
#include "app/workbench/measured_texts.h"
#include "app/workbench/vna_fit_view.h"
#include "app/workbench/vna_import_panel.h"
#include "calc/alignment/diagnosis.h"
#include "english.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "settle.h"
#include "tests/support/crystal_sweep_file.h"

using rx57::app::RecordingBoxes;
using rx57::app::test::CzechTextsShown;
using rx57::app::test::ReadsCzech;

namespace {

QStringList CzechOfTheMeasuredTab(const QWidget& tab) { return CzechTextsShown(tab); }

// An empty path stands for a file that could not be opened or was written short. The file closes
// when `file` leaves scope, so all the bytes are on disk before a caller hands the path on.
QString WrittenTo(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

}  // namespace

// The class is declared in a .cpp file, so the .moc file included at the end is what gives it its
// meta-object. Each test builds its own recorder and widgets; what they share is the language set
// once at the start.
class MeasuredEnglishTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test, so the language is set before any widget
    // builds its texts.
    void initTestCase() { rx57::app::test::SpeakEnglish(); }

    void theMeasurementTabComparesAndDiagnosesInEnglish()
    {
        RecordingBoxes boxes;
        rx57::app::MeasuredTab tab(boxes, nullptr);
        // The empty state first: texts shown with nothing loaded are replaced once files are
        // opened, so they have to be looked at here.
        QVERIFY2(CzechOfTheMeasuredTab(tab).isEmpty(), qPrintable(CzechOfTheMeasuredTab(tab).join(u'\n')));
        QCOMPARE(tab.lbDesign->text(), QStringLiteral("Design: none, open a circuit file"));

        tab.OpenDesign(QStringLiteral(RX57_EXAMPLES_DIR "/filtr/navrh.csv"));
        tab.OpenSweep(QStringLiteral(RX57_EXAMPLES_DIR "/filtr/filtr.s2p"));
        QVERIFY2(boxes.errors.isEmpty(), qPrintable(boxes.errors.join(u'\n')));
        QVERIFY(tab.btnDiagnose->isEnabled());
        QCOMPARE(tab.btnDiagnose->text(), QStringLiteral("Diagnose"));
        tab.Diagnose();
        // Has to be read before the wait below: the notice belongs to the time while the diagnosis
        // is still pending.
        QCOMPARE(tab.lbNotices->text(), QStringLiteral("Diagnosing…"));
        rx57::app::SettleWhile([&] { return tab.DiagnosisPending(); });
        QVERIFY(tab.Diagnosis());
        // The fix of the first part drawn, with its legend.
        tab.tbFindings->selectRow(0);
        QVERIFY(tab.chartView->AfterRemedyPoints() > 0);
        // Collected after the files, the diagnosis and the selected remedy, so that table cells
        // and legends that appear late are searched too.
        const QStringList czech = CzechOfTheMeasuredTab(tab);
        QVERIFY2(czech.isEmpty(), qPrintable(czech.join(u'\n')));

        QCOMPARE(tab.lbSweep->text(), QStringLiteral("Measurement: filtr.s2p"));
        QCOMPARE(tab.tbFigures->verticalHeaderItem(rx57::app::kRowWidth6)->text(), QStringLiteral("-6 dB bandwidth"));
        QCOMPARE(tab.tbFindings->horizontalHeaderItem(rx57::app::kFindingRemedy)->text(),
                 QStringLiteral("what to do"));
        QCOMPARE(tab.tbFindings->item(0, rx57::app::kFindingSignificant)->text(), QStringLiteral("yes"));
        // The example's capacitor 12 % off, told with its values and what to fit.
        const std::vector<rx57::alignment::Finding>& parts = tab.Diagnosis()->parts;
        // Looked up by name through the projection, so the test does not depend on where C3 is
        // ranked.
        const auto c3 = std::ranges::find(parts, std::string("C3"), &rx57::alignment::Finding::name);
        QVERIFY(c3 != parts.end() && c3->significant);
        // The index in `parts` serves as the table row, which holds while the table lists the
        // findings in the order of `parts`.
        const QString said = tab.tbFindings->item(int(c3 - parts.begin()), rx57::app::kFindingRemedy)->text();
        // The fitted value in front of " pF" is left open, and of the deviation just the sign and
        // the first digit are compared: 29.2 pF made 12 % larger is 32.7 pF, and a fit of +11.8 %
        // or +12.3 % passes alike.
        QVERIFY2(said.startsWith(QStringLiteral("C3: "))
                     && said.contains(QStringLiteral(" pF in the circuit instead of 29.2 pF (+1")),
                 qPrintable(said));

        // The design sheet's page says what the tab says.
        const std::optional<rx57::sheet::MeasuredPage> page = tab.SheetPage();
        // The findings are optional on the page; after a finished diagnosis they have to be there,
        // or the loop over them below would have nothing to dereference.
        QVERIFY(page && page->findings);
        QStringList pageTexts{page->sweep, page->design};
        for (const auto& figure : page->figures)
            pageTexts << figure.name;
        for (const auto& finding : *page->findings)
            pageTexts << finding.quantity << finding.remedy;
        pageTexts.append(QStringList(page->notices.begin(), page->notices.end()));
        for (const QString& text : pageTexts)
            QVERIFY2(!ReadsCzech(text), qPrintable(text));

        // A bad file refused in English, naming its line.
        QTemporaryDir dir;
        const QByteArray bad = "# Hz S RI R 50\n9000000 0.1 0 0.9 0 0.9 0 0.1 0\n9000100 nic 0 0.9 0 0.9 0 0.1 0\n";
        const QString badPath = WrittenTo(dir, QStringLiteral("bad.s2p"), bad);
        tab.OpenSweep(badPath);
        // One error in all, which also shows that nothing was reported between the first two loads
        // and this one.
        QCOMPARE(boxes.errors.size(), 1);
        QCOMPARE(boxes.errors[0], QStringLiteral("The measurement from the file %1 cannot be loaded, nothing was "
                                                 "changed. Line 3: “nic” is not a number.")
                                      .arg(badPath));
    }

    void theVnaImportAndItsFitSpeakEnglish()
    {
        QTemporaryDir dir;
        RecordingBoxes boxes;
        // Filled by the callback given to the panel, which holds it by reference; declared before
        // the panel so that it outlives it.
        std::vector<rx57::batch::MeasuredCrystal> added;
        rx57::app::VnaImportPanel panel(
            boxes, nullptr, [&](std::vector<rx57::batch::MeasuredCrystal> crystals) { added = std::move(crystals); },
            [] { return std::string("X1"); });
        const rx57::test::KnownCrystal x{4'433'000.0, 0.08, 20, 3.8e-12};
        // The sweep spans 1200 Hz on either side of fs. The warnings expected below depend on its
        // ending before fp, so a wider span could take them away.
        const std::string sweep = rx57::test::KnownCrystalTouchstone(x, 50, x.fsHz - 1200, x.fsHz + 1200, 401);
        // A good and a bad file go into one import, to show that the refusal of the second does
        // not cost the first.
        const QStringList paths{WrittenTo(dir, QStringLiteral("X1.s2p"), QByteArray::fromStdString(sweep)),
                                WrittenTo(dir, QStringLiteral("bad.s2p"),
                                          "# Hz S RI R 50\n4433000 0.1 0 nula 0 0.9 0 0.1 0\n")};
        panel.ImportFiles(paths);
        QCOMPARE(added.size(), std::size_t(1));
        // The bad file refused, and the crystal's C0 doubted: its sweep does not reach fp.
        QCOMPARE(boxes.errors.size(), 1);
        // Both complaints share one box, the refused file before the doubtful one. The comparison
        // stops at "X1.s2p: ", and the wording after it is covered by the search for Czech that
        // follows.
        QVERIFY2(boxes.errors[0].startsWith(QStringLiteral("These files were not loaded:\n"
                                                            "bad.s2p: Line 2: “nula” is not a number.\n\n"
                                                            "Loaded, but the measurements need checking:\nX1.s2p: ")),
                 qPrintable(boxes.errors[0]));
        QVERIFY2(!ReadsCzech(boxes.errors[0]), qPrintable(boxes.errors[0]));

        panel.ShowFit();
        rx57::app::VnaFitView* view = panel.FitView();
        // The pointer is tested before it is used: a failed QVERIFY leaves the test here instead
        // of dereferencing null further down.
        QVERIFY(view && view->Shown());
        const QStringList czech = CzechTextsShown(panel);
        QVERIFY2(czech.isEmpty(), qPrintable(czech.join(u'\n')));
        QCOMPARE(panel.btnImportVna->text(), QStringLiteral("Import VNA measurements…"));
        QCOMPARE(view->windowTitle(), QStringLiteral("VNA measurement fit"));
        const QString values = view->lbValues->text();
        // The line breaks inside the searched pieces pin each of them to the start or the end of
        // its line, while the fitted numbers stay open.
        QVERIFY2(values.contains(QStringLiteral(" kHz (series resonance)\n")) &&
                     values.contains(QStringLiteral("\nfp = cannot be determined\n")) &&
                     values.contains(QStringLiteral("\nWarning: The shunt capacitance C0 cannot be determined")),
                 qPrintable(values));
    }
};

RX57_GUI_TEST(MeasuredEnglishTest)
#include "measured_english_test.moc"
