// A bandwidth typed in Hz is warned of in each workbench tab that takes B,
// beside the box, and the warning goes as soon as B is a width in kHz.
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/frm_filtr.h"
#include "app/workbench/batch_inputs.h"
#include "app/workbench/batch_tab.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/design_tab.h"
#include "app/workbench/workbench.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "type_into.h"

using rx57::app::RecordingBoxes;
using rx57::app::TfrmFiltr;
using rx57::app::Workbench;

namespace {

enum class BandwidthTab { Design, Batch };

}  // namespace

// Lets the enum travel through a QTest data column; the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(BandwidthTab)

class BandwidthInHzTest : public QObject {
    Q_OBJECT

private:
    // One directory serves all cases of the run, which is why init() and cleanup() remove the
    // settings file themselves.
    QTemporaryDir configHome_;
    RecordingBoxes boxes_;
    // Declared after boxes_, which it is given by reference, so it is also destroyed before it.
    std::unique_ptr<TfrmFiltr> form_;
    // Set by the factory passed in init(), and null until the form asks for a workbench.
    Workbench* window_ = nullptr;

    void OpenWorkbench()
    {
        // The click is handled before mouseClick returns, so the factory must have run by the
        // check below; going on with a null window would crash in BandwidthOf.
        QTest::mouseClick(form_->btnPrubeh, Qt::LeftButton);
        if (!window_)
            qFatal("no workbench window");
    }

    // The tab's B box and its warning, with the tab in front.
    std::pair<QDoubleSpinBox*, QLabel*> BandwidthOf(BandwidthTab tab)
    {
        if (tab == BandwidthTab::Design) {
            window_->tabs->setCurrentWidget(window_->designTab);
            return {window_->designTab->inputs->edB, window_->designTab->inputs->lbBandwidthInHz};
        }
        window_->tabs->setCurrentWidget(window_->batchTab);
        return {window_->batchTab->inputs->edB, window_->batchTab->inputs->lbBandwidthInHz};
    }

private slots:
    void init()
    {
        // The variable is set before the form is built, so that settings are looked up in the
        // temporary directory. Removing the file keeps a width stored by one case from becoming
        // the next one's default.
        qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
        QFile::remove(configHome_.filePath(QStringLiteral("rx57/RX57.INI")));
        boxes_.Clear();
        // Cleared so that OpenWorkbench cannot take a pointer left by the previous case for a new
        // window.
        window_ = nullptr;
        form_ = std::make_unique<TfrmFiltr>(boxes_, [this](rx57::app::MessageBoxes& boxes, QWidget* parent) {
            window_ = new Workbench(boxes, parent);
            return window_;
        });
        form_->show();
    }

    void cleanup()
    {
        // The form goes first, so the file is removed once no window is left.
        form_.reset();
        QFile::remove(configHome_.filePath(QStringLiteral("rx57/RX57.INI")));
    }

    void warningFollowsTheTypedBandwidth_data()
    {
        QTest::addColumn<BandwidthTab>("tab");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("warned");
        // Four widths for each of the two tabs give eight rows. 99.999 and 100 enclose the limit:
        // the first is still accepted as kHz, while 100 itself is already warned of.
        for (const auto& [tab, name] : {std::pair{BandwidthTab::Design, "Návrh"}, std::pair{BandwidthTab::Batch, "Krystaly"}}) {
            const QByteArray prefix = QByteArray(name) + ", B = ";
            QTest::newRow(prefix + "2.4 kHz -> none") << tab << QStringLiteral("2.4") << false;
            QTest::newRow(prefix + "99.999 kHz -> none") << tab << QStringLiteral("99.999") << false;
            QTest::newRow(prefix + "100 kHz -> warned") << tab << QStringLiteral("100") << true;
            QTest::newRow(prefix + "2400 kHz -> warned") << tab << QStringLiteral("2400") << true;
        }
    }

    void warningFollowsTheTypedBandwidth()
    {
        QFETCH(BandwidthTab, tab);
        QFETCH(QString, typed);
        QFETCH(bool, warned);
        OpenWorkbench();
        const auto [box, warning] = BandwidthOf(tab);
        rx57::test::Type(box, typed);
        // Shows that the box took the number unrounded and unclamped, e.g. 99.999 with all three
        // decimals, so the warning is judged on the width meant.
        QCOMPARE(box->value(), typed.toDouble());
        // isVisibleTo asks whether the label would show if that parent were shown, so the result
        // does not depend on the window really being on screen.
        QCOMPARE(warning->isVisibleTo(box->parentWidget()), warned);
        QCOMPARE(warning->text(), QStringLiteral("Šířka pásma se zadává v kHz, ne v Hz (např. 2.4, ne 2400)."));
        // Corrected, the warning goes.
        rx57::test::Type(box, QStringLiteral("2.7"));
        // For rows that never warned, this checks that 2.7 does not bring the warning up.
        QVERIFY(!warning->isVisibleTo(box->parentWidget()));
    }

    // The main window's B reaches "Návrh" as its default: typed there in
    // Hz, it is warned of in the tab too.
    void mainWindowsBandwidthInHzIsWarnedOfInTheDesignTab()
    {
        // The width is entered and calculated before the workbench opens; nothing is typed in the
        // tab itself, so the warning has to come from the value handed over.
        form_->edB->setText(QStringLiteral("2400"));
        QTest::mouseClick(form_->btnVypocet, Qt::LeftButton);
        OpenWorkbench();
        const auto [box, warning] = BandwidthOf(BandwidthTab::Design);
        QCOMPARE(box->value(), 2400.0);
        QVERIFY(warning->isVisibleTo(box->parentWidget()));
    }
};

RX57_GUI_TEST(BandwidthInHzTest)
#include "bandwidth_in_hz_test.moc"
