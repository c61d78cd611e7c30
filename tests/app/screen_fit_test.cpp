// The main window opens within the screen. The geometry rule on its own, and
// the real window on the screen the test runs on: CTest runs the window's
// cases on a 1280 x 1024 screen at scale 1, where the design's place and
// size fit, and at QT_SCALE_FACTOR=2, where they do not.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QTest>

#include "app/frm_filtr.h"
#include "app/screen_fit.h"
#include "gui_test_main.h"
#include "main_window_fixture.h"

using rx57::app::FitWithin;
using rx57::app::TfrmFiltr;

class ScreenFitTest : public QObject, private rx57::app::MainWindowFixture {
    Q_OBJECT

private:
    TfrmFiltr& ShowExposedForm()
    {
        TfrmFiltr& form = ShowForm();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("the window was not exposed");
        return form;
    }

private slots:
    void cleanup() { CleanupCase(); }

    void fitWithin_data()
    {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect design(361, 203, 913, 800);  // the design's place, a frame around its size
        QTest::newRow("fits 1280x1024: unchanged") << design << QRect(0, 0, 1280, 1024) << design;
        QTest::newRow("touching the right and bottom edges: unchanged")
            << QRect(367, 224, 913, 800) << QRect(0, 0, 1280, 1024) << QRect(367, 224, 913, 800);
        QTest::newRow("one pixel too far right: moved left")
            << QRect(368, 203, 913, 800) << QRect(0, 0, 1280, 1024) << QRect(367, 203, 913, 800);
        QTest::newRow("below a panel at the bottom: moved up")
            << design << QRect(0, 0, 1280, 976) << QRect(361, 176, 913, 800);
        QTest::newRow("left of a panel on the left: moved right")
            << QRect(-20, 203, 913, 800) << QRect(48, 0, 1232, 1024) << QRect(48, 203, 913, 800);
        QTest::newRow("1280x1024 at scale 2: shrunk to the whole screen")
            << design << QRect(0, 0, 640, 512) << QRect(0, 0, 640, 512);
        QTest::newRow("narrow only: width shrunk, height and top kept")
            << design << QRect(0, 0, 800, 1024) << QRect(0, 203, 800, 800);
        QTest::newRow("second screen to the right: within it")
            << design << QRect(1280, 0, 640, 512) << QRect(1280, 0, 640, 512);
    }

    void fitWithin()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        QCOMPARE(FitWithin(wanted, available), fitted);
        QVERIFY(available.contains(FitWithin(wanted, available)));
    }

    // At scale 1 on 1280 x 1024.
    void windowKeepsItsDesignPlaceWhereItFits()
    {
        TfrmFiltr& form = ShowExposedForm();
        QCOMPARE(form.pos(), QPoint(361, 203));
        QCOMPARE(form.size(), QSize(905, 772));
    }

    // At QT_SCALE_FACTOR=2 on 1280 x 1024: 640 x 512 of Qt's pixels.
    void windowFitsTheScaledScreen()
    {
        TfrmFiltr& form = ShowExposedForm();
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(available.width() < 905 + 8, "the design must not fit this screen");
        QVERIFY2(available.contains(form.frameGeometry()),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                .arg(form.frameGeometry().x())
                                .arg(form.frameGeometry().y())
                                .arg(form.frameGeometry().width())
                                .arg(form.frameGeometry().height())
                                .arg(available.width())
                                .arg(available.height())));
        // Only the window is smaller: the panel and what it holds are as designed.
        QCOMPARE(form.Panel1->height(), 423);
        QCOMPARE(form.btnVypocet->geometry(), QRect(549, 389, 100, 25));
        // It scrolls rather than cutting: the panel as wide as its controls,
        // the report eight lines tall at least, and "Průběh filtru" can be
        // scrolled to and clicked.
        auto* scroll = form.findChild<QScrollArea*>(QStringLiteral("scrollWindow"));
        QVERIFY(scroll);
        QVERIFY(form.Panel1->width() >= form.btnPrubeh->geometry().right() + 1);
        QVERIFY2(form.meRest->height() >= 8 * QFontMetrics(form.meRest->font()).lineSpacing(),
                 qPrintable(QString::number(form.meRest->height())));
        QVERIFY(scroll->horizontalScrollBar()->isVisible());
        scroll->ensureWidgetVisible(form.btnPrubeh);
        const QRect shown = scroll->viewport()->rect();
        const QRect button(form.btnPrubeh->mapTo(scroll->viewport(), QPoint(0, 0)), form.btnPrubeh->size());
        QVERIFY2(shown.contains(button), "the button cannot be scrolled into view");
    }

    // Where it fits, nothing scrolls and nothing moves.
    void windowThatFitsHasNoScrollBars()
    {
        TfrmFiltr& form = ShowExposedForm();
        auto* scroll = form.findChild<QScrollArea*>(QStringLiteral("scrollWindow"));
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QCOMPARE(form.Panel1->mapTo(&form, QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(form.Panel1->width(), form.width());
    }
};

RX57_GUI_TEST(ScreenFitTest)
#include "screen_fit_test.moc"
