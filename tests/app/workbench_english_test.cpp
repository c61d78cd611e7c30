#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/workbench/comparison_plot.h"
#include "app/workbench/delay_plot.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/matching_panel.h"
#include "app/workbench/workbench.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/synthesis/response_types.h"
#include "cut_chart_texts.h"
#include "english.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "settings/language.h"
#include "settings/workbench_settings.h"
#include "settle.h"

using rx57::app::RecordingBoxes;
using rx57::app::SettleWhile;
using rx57::app::Workbench;
using rx57::app::test::CutTexts;
using rx57::app::test::CzechTextsShown;

namespace {

// The Czech texts the tab shows: none, the core's included.
QString CzechOfTab(const QWidget& tab) { return CzechTextsShown(tab).join(QLatin1Char('\n')); }

// The main window's design of its usual crystal, eight crystals.
rx57::RunOutcome EightCrystalDesign()
{
    rx57::WorkingValues values;
    return rx57::Calculate(
        {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
        [] { return 8; }, values);
}

}  // namespace

// The workbench's window and its "Průběh" and "Návrh" tabs in a program
// started in English: a design shown, matched in both tabs, and not one
// Czech text left in them.
class WorkbenchEnglishTest : public QObject {
    Q_OBJECT

private:
    RecordingBoxes boxes_;

private slots:
    void initTestCase() { rx57::app::test::SpeakEnglish(); }

    void theWindowAndBothTabsReadEnglish()
    {
        Workbench window(boxes_);
        const rx57::RunOutcome run = EightCrystalDesign();
        QVERIFY(run.design.has_value());
        // Not yet calculated, so that the mark beside the tabs shows too.
        window.ShowProvisionalDesign(*run.design, run.values);
        window.show();
        window.responseTab->matchingPanel->cbOn->setChecked(true);
        window.tabs->setCurrentWidget(window.designTab);
        window.designTab->matchingPanel->cbOn->setChecked(true);
        SettleWhile([&] { return window.designTab->SynthesisPending(); });
        QVERIFY(window.designTab->UsedCircuit().has_value());
        QVERIFY(window.ShowsProvisionalDesign());

        QCOMPARE(CzechOfTab(*window.responseTab), QString());
        QCOMPARE(CzechOfTab(*window.designTab), QString());
        // The language's own name is the one Czech word of the window's frame.
        QCOMPARE(CzechTextsShown(*window.tabs->cornerWidget()), QStringList{QStringLiteral("QComboBox : Čeština ")});
        QStringList tabNames;
        for (int tab = 0; tab < window.tabs->count(); ++tab)
            tabNames << window.tabs->tabText(tab);
        QCOMPARE(tabNames, (QStringList{QStringLiteral("Response"), QStringLiteral("Design"),
                                        QStringLiteral("Crystals"), QStringLiteral("Measurement"),
                                        QStringLiteral("Tolerance")}));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("Filter response – from the values entered, not yet calculated – RX57"));
        QCOMPARE(window.cbLanguage->currentText(), QStringLiteral("English"));

        const struct {
            QString shown;
            QString english;
        } spots[] = {
            {window.responseTab->btnDesignForCrystal->toolTip(),
             QStringLiteral("Opens “Design” with the same crystal, number of crystals and -6 dB bandwidth.")},
            {window.responseTab->chartView->chart()->title(), QStringLiteral("S21 transmission")},
            {window.responseTab->tbCapacitors->horizontalHeaderItem(1)->text(), QStringLiteral("Calculated")},
            {window.designTab->btnSaveLadder->text(), QStringLiteral("Save circuit…")},
            {window.designTab->matchingPanel->title(), QStringLiteral("Matching")},
            {window.designTab->inputs->btnFollow->text(), QStringLiteral("Take from the main window")},
            {window.designTab->chartView->chart()->title(), QStringLiteral("S21 transmission (values used)")},
            {window.designTab->delayView->chart()->axes(Qt::Vertical).front()->titleText(),
             QStringLiteral("delay [ms]")},
        };
        for (const auto& spot : spots)
            QCOMPARE(spot.shown, spot.english);
        QCOMPARE(boxes_.shown, QStringList());
    }

    // The English is no longer than the Czech where the least window has
    // room for nothing more: the plots' titles, axes and legends read whole.
    void thePlotsReadWholeAtTheLeastSize()
    {
        Workbench window(boxes_);
        const rx57::RunOutcome run = EightCrystalDesign();
        QVERIFY(run.design.has_value());
        window.ShowProvisionalDesign(*run.design, run.values);
        window.resize(window.minimumSizeHint());
        window.show();
        for (QWidget* tab : {static_cast<QWidget*>(window.responseTab), static_cast<QWidget*>(window.designTab)}) {
            window.tabs->setCurrentWidget(tab);
            SettleWhile([&] { return window.designTab->SynthesisPending(); });
            const bool response = tab == window.responseTab;
            const QChartView& chart = response ? *window.responseTab->chartView
                                               : static_cast<const QChartView&>(*window.designTab->chartView);
            QVERIFY2(CutTexts(chart).isEmpty(), qPrintable(CutTexts(chart).join(u'|')));
            const QChartView& delay = response ? *window.responseTab->delayView : *window.designTab->delayView;
            if (delay.isVisible())
                QVERIFY2(CutTexts(delay).isEmpty(), qPrintable(CutTexts(delay).join(u'|')));
        }
        QVERIFY(window.lbProvisional->width() >= window.lbProvisional->sizeHint().width());
    }

    // The workbench of a program speaking English offers Czech for the next
    // start, and says when that will be in the language it speaks now.
    void czechChosenWaitsForTheNextStart()
    {
        QTemporaryDir folder;
        const std::filesystem::path path =
            QFile::encodeName(folder.filePath(QStringLiteral("workbench.ini"))).toStdString();
        Workbench window(boxes_, nullptr, path);
        QCOMPARE(window.cbLanguage->currentText(), QStringLiteral("English"));
        QTest::keyClick(window.cbLanguage, Qt::Key_Up);
        QCOMPARE(rx57::settings::StoredLanguage(rx57::settings::WorkbenchSettings(path)),
                 std::optional(rx57::settings::Language::Czech));
        QCOMPARE(boxes_.shown, QStringList{QStringLiteral("The language changes when the program starts next.")});
        boxes_.Clear();
    }

    // Before the main window has calculated anything, and after a design
    // that gives no filter: the tabs say why they show nothing.
    void theTabsSayWhyTheyShowNothing()
    {
        Workbench window(boxes_);
        QCOMPARE(window.responseTab->StateText(),
                 QStringLiteral("No filter has been calculated yet. Enter the crystal's values in the main window "
                                "and press “Calculate filter”."));
        window.ShowNoDesign();
        QCOMPARE(window.responseTab->StateText(),
                 QStringLiteral("The values entered give no filter. Correct them in the main window and press "
                                "“Calculate filter”."));
        SettleWhile([&] { return window.designTab->SynthesisPending(); });
        QCOMPARE(CzechOfTab(*window.responseTab), QString());
        QCOMPARE(CzechOfTab(*window.designTab), QString());
    }
};

RX57_GUI_TEST(WorkbenchEnglishTest)
#include "workbench_english_test.moc"
