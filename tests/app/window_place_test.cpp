/*
 * Checks where the workbench window opens and whether it can be read on a small screen. The first
 * test feeds PlaceWindow a table of stored rectangles, minimum sizes and screen areas and compares
 * the place it returns, without making a window. The second builds a real Workbench, passes its
 * own minimum size hint through the same function, then shows the window at that size and goes
 * through the tabs, collecting chart texts that are cut. There each tab must be current and its
 * calculation finished before its charts are examined.
 */
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QTabWidget>
#include <QTest>
#include <optional>

#include "app/workbench/comparison_plot.h"
#include "app/workbench/envelope_plot.h"
#include "app/workbench/histogram_plot.h"
#include "app/workbench/measured_plot.h"
#include "app/workbench/measured_tab.h"
#include "app/workbench/overlay_plot.h"
#include "app/workbench/window_place.h"
#include "app/workbench/delay_plot.h"
#include "app/workbench/workbench.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "cut_chart_texts.h"
#include "gui_test_main.h"
#include "recording_boxes.h"

using rx57::app::PlaceWindow;
using rx57::app::RecordingBoxes;
using rx57::app::WindowPlace;
using rx57::app::test::CutTexts;
using rx57::app::Workbench;

// Qt Test has to know the type to store it in a data column and fetch it again; the macro must
// stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<QRect>)

namespace {

constexpr QSize kPreferred = Workbench::kPreferredSize;
constexpr QMargins kFrame = Workbench::kFrameAllowance;
// With the frame this takes 618 x 478, still inside kScale2Screen, so the minimum does not decide
// the rows for that screen.
constexpr QSize kMinimum(610, 444);
// 1280 × 1024 pixels at QT_SCALE_FACTOR=2 with a 48-pixel panel: what a
// window may take, in the device-independent pixels that Qt lays out in.
constexpr QRect kScale2Screen(0, 0, 640, 488);
constexpr QRect kFullHd(0, 0, 1920, 1040);

// The place holds the frame's corner but the size without the frame, so only the size grows, by
// both side margins and by top and bottom; the corner stays.
QRect Outer(const WindowPlace& place) { return QRect(place.frameTopLeft, place.size.grownBy(kFrame)); }

}  // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name and calls that once per row. The last two
    // columns are the expected result. Sizes leave out the frame, which adds 8 across and 34 down:
    // 632 + 8 = 640 and 454 + 34 = 488 fill the scale 2 screen.
    void opensWhollyOnTheAvailableArea_data()
    {
        QTest::addColumn<std::optional<QRect>>("stored");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QSize>("size");
        const std::optional<QRect> none;
        QTest::newRow("first start, room enough: centred at the preferred size")
            << none << kMinimum << kFullHd << QPoint(356, 103) << kPreferred;
        QTest::newRow("first start on 1280x1024 at scale 2: as large as the screen allows")
            << none << kMinimum << kScale2Screen << QPoint(0, 0) << QSize(632, 454);
        // Centring counts from the area's own corner: 64 is its left edge, and 324 is half the
        // width left over. That is 32 less than the 356 above, as the area is 64 narrower.
        QTest::newRow("first start, panel on the left: centred on what is left")
            << none << kMinimum << QRect(64, 0, 1856, 1080) << QPoint(64 + 324, 123) << kPreferred;
        QTest::newRow("where it was left, when that fits") << std::optional(QRect(100, 120, 900, 600)) << kMinimum
                                                           << kFullHd << QPoint(100, 120) << QSize(900, 600);
        // The last position that still fits: 1012 + 900 + 8 = 1920 and 406 + 600 + 34 = 1040. The
        // next row starts one pixel further right and must come back to this one.
        QTest::newRow("touching the right and bottom edges: kept")
            << std::optional(QRect(1012, 406, 900, 600)) << kMinimum << kFullHd << QPoint(1012, 406) << QSize(900, 600);
        QTest::newRow("one pixel past the right edge: moved back")
            << std::optional(QRect(1013, 406, 900, 600)) << kMinimum << kFullHd << QPoint(1012, 406) << QSize(900, 600);
        // Each axis is corrected by itself: x comes back to 1012, while y stays at 300 because it
        // already fits.
        QTest::newRow("left on a second screen that is gone: moved in")
            << std::optional(QRect(2500, 300, 900, 600)) << kMinimum << kFullHd << QPoint(1012, 300) << QSize(900, 600);
        QTest::newRow("above and left of the screen: moved in")
            << std::optional(QRect(-400, -50, 900, 600)) << kMinimum << kFullHd << QPoint(0, 0) << QSize(900, 600);
        QTest::newRow("sized at scale 1, opened at scale 2: shrunk to the screen")
            << std::optional(QRect(200, 100, 1200, 800)) << kMinimum << kScale2Screen << QPoint(0, 0) << QSize(632, 454);
        QTest::newRow("smaller than the minimum: the minimum")
            << std::optional(QRect(100, 100, 300, 200)) << kMinimum << kFullHd << QPoint(100, 100) << kMinimum;
        QTest::newRow("a minimum larger than the screen: the minimum, from the top-left")
            << none << kMinimum << QRect(0, 0, 400, 300) << QPoint(0, 0) << kMinimum;
    }

    void opensWhollyOnTheAvailableArea()
    {
        QFETCH(std::optional<QRect>, stored);
        QFETCH(QSize, minimum);
        QFETCH(QRect, available);
        QFETCH(QPoint, topLeft);
        QFETCH(QSize, size);
        const WindowPlace place = PlaceWindow(stored, kPreferred, minimum, kFrame, available);
        QCOMPARE(place.frameTopLeft, topLeft);
        QCOMPARE(place.size, size);
        // Left out for the row whose minimum cannot fit, 610 + 8 against 400. Only the width
        // decides this.
        if (minimum.width() + kFrame.left() + kFrame.right() <= available.width())
            QVERIFY(available.contains(Outer(place)));
    }

    // At the least size its layout allows, and with the mark of a design not
    // yet calculated beside the tabs, the workbench fits a 1280 × 1024 screen
    // at scale 2 and every text of its plots reads whole.
    void fitsA1280x1024ScreenAtScale2AndReadsThere()
    {
        // Declared ahead of the window that is given it, so it is destroyed after the window.
        RecordingBoxes boxes;
        Workbench window(boxes);
        rx57::WorkingValues values;
        const rx57::RunOutcome run = rx57::Calculate(
            {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
            [] { return 8; }, values);
        QVERIFY(run.design.has_value());
        window.ShowProvisionalDesign(*run.design, run.values);
        // Asked for after the provisional design is shown, so that the hint takes in the mark
        // beside the tabs.
        const QSize least = window.minimumSizeHint();
        // PlaceWindow never goes below the minimum, so a layout needing more than 632 x 454 comes
        // back too large and fails the next check, which prints the size needed.
        const WindowPlace place = PlaceWindow(std::nullopt, kPreferred, least, kFrame, kScale2Screen);
        QVERIFY2(kScale2Screen.contains(Outer(place)),
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));

        window.resize(least);
        window.show();
        // Confirms that the window really got its least size; in a larger one the text checks
        // below would prove nothing.
        QCOMPARE(window.size(), least);
        for (QWidget* tab : {static_cast<QWidget*>(window.responseTab), static_cast<QWidget*>(window.designTab)}) {
            window.tabs->setCurrentWidget(tab);
            // The loop has no time limit of its own: it handles events until the synthesis is no
            // longer pending.
            while (window.designTab->SynthesisPending())
                QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            const QChartView& chart = tab == window.responseTab ? *window.responseTab->chartView
                                                                : static_cast<const QChartView&>(*window.designTab->chartView);
            QCOMPARE(CutTexts(chart), QStringList());
            // The group delay under it, as short as the plots get.
            const QChartView& delay = tab == window.responseTab
                                          ? static_cast<const QChartView&>(*window.responseTab->delayView)
                                          : static_cast<const QChartView&>(*window.designTab->delayView);
            // A hidden delay plot is passed over, not counted as a failure.
            if (delay.isVisible())
                QVERIFY2(CutTexts(delay).isEmpty(), qPrintable(CutTexts(delay).join(u'|') + QStringLiteral(" %1 x %2").arg(delay.width()).arg(delay.height())));
        }
        // The tolerance tab's plots scroll with its results, at their own least size.
        window.tabs->setCurrentWidget(window.toleranceTab);
        // Handles events while it waits, for up to two minutes, until there is an analysis to
        // show.
        QTRY_VERIFY_WITH_TIMEOUT(window.toleranceTab->ShownAnalysis().has_value(), 120'000);
        QCoreApplication::processEvents();
        for (const QChartView* chart : {static_cast<const QChartView*>(window.toleranceTab->envelopeView),
                                        static_cast<const QChartView*>(window.toleranceTab->bandwidthView),
                                        static_cast<const QChartView*>(window.toleranceTab->rippleView)})
            QVERIFY2(CutTexts(*chart).isEmpty(),
                     qPrintable(chart->chart()->title() + QStringLiteral(": ") + CutTexts(*chart).join(u'|')));
        // Every plot of a built filter against its design, one at a time in one place.
        rx57::app::MeasuredTab& measured = *window.measuredTab;
        measured.OpenDesign(QStringLiteral(RX57_EXAMPLES_DIR "/filtr/navrh.csv"));
        measured.OpenSweep(QStringLiteral(RX57_EXAMPLES_DIR "/filtr/filtr.s2p"));
        // Stops here if the two example files give no comparison, before any plot is examined.
        QVERIFY(measured.Comparison());
        window.tabs->setCurrentWidget(&measured);
        // The order must match the entries of cbPlot, since one index serves both; the visibility
        // check in the loop catches a mismatch.
        const QChartView* plots[] = {measured.chartView, measured.returnLossView, measured.delayView,
                                     measured.differenceView};
        for (int shown = 0; shown < 4; ++shown) {
            measured.cbPlot->setCurrentIndex(shown);
            QCoreApplication::processEvents();
            const QChartView& chart = *plots[shown];
            QVERIFY(chart.isVisible());
            QVERIFY2(CutTexts(chart).isEmpty(),
                     qPrintable(chart.chart()->title() + QStringLiteral(": ") + CutTexts(chart).join(u'|')));
        }
        // Checked after the tour of the tabs, so the mark was not dropped on the way, and it is
        // wide enough for its whole text.
        QVERIFY(window.lbProvisional->isVisible());
        QVERIFY(window.lbProvisional->width() >= window.lbProvisional->sizeHint().width());
        // The edge levels are told apart in the legend.
        QStringList labels;
        for (const QLegendMarker* marker : window.responseTab->chartView->chart()->legend()->markers())
            if (marker->isVisible())
                labels.append(marker->label());
        // Series sharing a label count once. If two edge levels had the same label they would
        // merge here and leave fewer than five.
        labels.removeDuplicates();
        QCOMPARE(labels.size(), 5);
    }
};

RX57_GUI_TEST(WindowPlaceTest)
#include "window_place_test.moc"
