// The wheel over the workbench's spin boxes and combo boxes, as a user
// scrolls a column of them: a box the user has not clicked into keeps its
// value and the column scrolls on; a box with focus takes the wheel.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <memory>

#include "app/workbench/batch_inputs.h"
#include "app/workbench/batch_tab.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/design_tab.h"
#include "app/workbench/matching_panel.h"
#include "app/workbench/response_tab.h"
#include "app/workbench/tolerance_inputs.h"
#include "app/workbench/tolerance_tab.h"
#include "app/workbench/workbench.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "gui_test_main.h"
#include "recording_boxes.h"

using rx57::app::RecordingBoxes;
using rx57::app::Workbench;

namespace {

using BoxOf = QWidget* (*)(Workbench&);

// One notch; a negative angle turns the wheel towards the user, down the page.
constexpr int kNotchDown = -120;

QString ValueOf(const QWidget& box)
{
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&box))
        return spin->text();
    return qobject_cast<const QComboBox*>(&box)->currentText();
}

// As the window system delivers it: to the innermost widget under the
// pointer, the spin box's line edit, from where it goes up to the box.
void TurnWheelOver(QWidget& box, int angle)
{
    const QPoint centre = box.rect().center();
    QWidget* under = box.childAt(centre);
    QWidget& target = under ? *under : box;
    const QPointF at = target.mapFrom(&box, centre);
    QWheelEvent wheel(at, target.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Only a wheel event from the window system goes on to the parents, and
    // only one from there gives focus to a box that takes it by the wheel.
    // Delivered as Qt Test delivers its keys: sendEvent() would mark it sent
    // by the program.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(&target, &wheel);
}

QScrollArea* ScrollAreaAround(QWidget& box)
{
    for (QWidget* up = box.parentWidget(); up; up = up->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(up))
            return area;
    return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(BoxOf)

class WheelOverBoxesTest : public QObject {
    Q_OBJECT

private:
    RecordingBoxes boxes_;
    std::unique_ptr<Workbench> window_;

    // The tab `box` is on brought to the front, the box scrolled into view
    // and the focus elsewhere, on the tabs' bar.
    void ShowTabOf(QWidget& box)
    {
        for (int tab = 0; tab < window_->tabs->count(); ++tab)
            if (window_->tabs->widget(tab)->isAncestorOf(&box))
                window_->tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        if (QScrollArea* area = ScrollAreaAround(box))
            area->ensureWidgetVisible(&box);
        window_->tabs->tabBar()->setFocus();
    }

    // The columns that scroll at the window's size, and with `all` one that does not.
    static void AddBoxes(bool all)
    {
        QTest::addColumn<BoxOf>("boxOf");
        QTest::newRow("Průběh: Q cívek, where the wheel first changed a value")
            << BoxOf([](Workbench& w) -> QWidget* { return w.responseTab->matchingPanel->edInductorQ; });
        QTest::newRow("Průběh: Hodnoty kondenzátorů, a combo box")
            << BoxOf([](Workbench& w) -> QWidget* { return w.responseTab->cbValues; });
        QTest::newRow("Návrh: Počet krystalů, a whole number")
            << BoxOf([](Workbench& w) -> QWidget* { return w.designTab->inputs->sbCrystals; });
        QTest::newRow("Krystaly: B měřena při")
            << BoxOf([](Workbench& w) -> QWidget* { return w.batchTab->inputs->cbLevel; });
        if (all)
            QTest::newRow("Tolerance: Počet sestavení")
                << BoxOf([](Workbench& w) -> QWidget* { return w.toleranceTab->inputs->sbTrials; });
    }

private slots:
    void init()
    {
        boxes_.Clear();
        window_ = std::make_unique<Workbench>(boxes_);
        rx57::WorkingValues values;
        const rx57::RunOutcome run = rx57::Calculate(
            {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
            [] { return 8; }, values);
        QVERIFY(run.design.has_value());
        window_->ShowDesign(*run.design, run.values);
        // The size the user scrolled "Průběh" at.
        window_->resize(Workbench::kPreferredSize);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup()
    {
        window_.reset();
        QCOMPARE(boxes_.errors, QStringList());
    }

    void anUnfocusedBoxKeepsItsValueAndTheColumnScrolls_data() { AddBoxes(false); }

    void anUnfocusedBoxKeepsItsValueAndTheColumnScrolls()
    {
        QFETCH(BoxOf, boxOf);
        QWidget& box = *boxOf(*window_);
        ShowTabOf(box);
        QScrollArea* area = ScrollAreaAround(box);
        QVERIFY(area);
        QScrollBar& bar = *area->verticalScrollBar();
        QVERIFY2(bar.maximum() > 0, "the column does not scroll at this size");
        QVERIFY(!box.hasFocus());
        QCOMPARE(box.focusPolicy(), Qt::StrongFocus);

        // Whichever way the column has room to go.
        const bool down = bar.value() < bar.maximum();
        const int scrolled = bar.value();
        const QString value = ValueOf(box);
        TurnWheelOver(box, down ? kNotchDown : -kNotchDown);
        QCOMPARE(ValueOf(box), value);
        QVERIFY2(down ? bar.value() > scrolled : bar.value() < scrolled,
                 qPrintable(QStringLiteral("the scroll bar stayed at %1").arg(scrolled)));
        QVERIFY(!box.hasFocus());
    }

    void aFocusedBoxTakesTheWheel_data() { AddBoxes(true); }

    void aFocusedBoxTakesTheWheel()
    {
        QFETCH(BoxOf, boxOf);
        QWidget& box = *boxOf(*window_);
        ShowTabOf(box);
        box.setFocus();
        QVERIFY(box.hasFocus());
        const int scrolled = ScrollAreaAround(box)->verticalScrollBar()->value();
        const QString value = ValueOf(box);
        TurnWheelOver(box, kNotchDown);
        QVERIFY2(ValueOf(box) != value, qPrintable(value));
        QCOMPARE(ScrollAreaAround(box)->verticalScrollBar()->value(), scrolled);
    }

    // Every box of every tab, not only those a user happened to scroll over.
    void noBoxOfAnyTabTakesTheWheelUnfocused()
    {
        QStringList taken;
        for (int tab = 0; tab < window_->tabs->count(); ++tab) {
            window_->tabs->setCurrentIndex(tab);
            QCoreApplication::processEvents();
            window_->tabs->tabBar()->setFocus();
            QList<QWidget*> boxes;
            for (QAbstractSpinBox* box : window_->tabs->widget(tab)->findChildren<QAbstractSpinBox*>())
                boxes.append(box);
            for (QComboBox* box : window_->tabs->widget(tab)->findChildren<QComboBox*>())
                boxes.append(box);
            QVERIFY(!boxes.isEmpty());
            for (QWidget* box : boxes) {
                const QString name = QStringLiteral("%1: %2 #%3")
                                         .arg(window_->tabs->tabText(tab), QString::fromLatin1(box->metaObject()->className()))
                                         .arg(boxes.indexOf(box));
                const QString value = ValueOf(*box);
                for (int angle : {kNotchDown, -kNotchDown})
                    TurnWheelOver(*box, angle);
                if (ValueOf(*box) != value || box->focusPolicy() != Qt::StrongFocus)
                    taken.append(name);
            }
        }
        QCOMPARE(taken, QStringList());
    }

    // A dialog of a tab, as the crystal fit's, makes its boxes when it first
    // opens, long after the tabs.
    void aBoxMadeLaterInADialogKeepsItsValueToo()
    {
        auto* dialog = new QDialog(window_->batchTab);
        auto* box = new QSpinBox(dialog);
        box->setValue(7);
        dialog->show();
        QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        for (int angle : {kNotchDown, -kNotchDown})
            TurnWheelOver(*box, angle);
        QCOMPARE(box->value(), 7);
        QVERIFY(!box->hasFocus());
    }
};

RX57_GUI_TEST(WheelOverBoxesTest)
#include "wheel_over_boxes_test.moc"
