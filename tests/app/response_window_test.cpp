#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/frm_filtr.h"
#include "app/response_window.h"
#include "recording_boxes.h"
#include "tests/support/run_process.h"

using rx57::app::RecordingBoxes;
using rx57::app::ResponseTab;
using rx57::app::ResponseWindow;
using rx57::app::TfrmFiltr;

namespace {

QList<QPointF> AsPoints(const std::vector<rx57::response::CurvePoint>& curve)
{
    QList<QPointF> points;
    for (const auto& point : curve)
        points.append(QPointF(point.offsetHz, point.s21Db));
    return points;
}

}  // namespace

class ResponseWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir configHome_;
    QTemporaryDir files_;
    RecordingBoxes boxes_;
    std::unique_ptr<TfrmFiltr> form_;

    ResponseWindow* created_ = nullptr;

    // The "Průběh" tab of the workbench that "Průběh filtru" opens.
    ResponseTab& OpenResponse()
    {
        QTest::mouseClick(form_->btnPrubeh, Qt::LeftButton);
        if (!created_ || form_->Response() != created_)
            qFatal("no response window");
        return *created_->responseTab;
    }

    void ClickCalculate() { QTest::mouseClick(form_->btnVypocet, Qt::LeftButton); }

private slots:
    void init()
    {
        qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
        QFile::remove(configHome_.filePath(QStringLiteral("rx57/RX57.INI")));
        boxes_.Clear();
        created_ = nullptr;
        // The window built here directly; the program loads the same code as a module.
        form_ = std::make_unique<TfrmFiltr>(boxes_, [this](rx57::app::MessageBoxes& boxes, QWidget* parent) {
            created_ = new ResponseWindow(boxes, parent);
            return created_;
        });
        form_->show();
    }

    void cleanup() { form_.reset(); }

    void buttonSitsRightOfTheCalculateButtonAndTakesNoFocus()
    {
        QCOMPARE(form_->btnPrubeh->geometry(), QRect(660, 389, 120, 25));
        QCOMPARE(form_->btnPrubeh->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form_->btnPrubeh->text(), QStringLiteral("Průběh filtru"));
    }

    void beforeTheFirstCalculationItSaysSo()
    {
        ResponseTab& window = OpenResponse();
        QVERIFY(created_->isVisible());
        QVERIFY(created_->windowTitle().contains(QStringLiteral("RX57")));
        QVERIFY(!window.HasDesign());
        QVERIFY(window.Curve().empty());
        QVERIFY(!window.chartView->isVisible());
    }

    void oneWindowFollowsEveryCompleteCalculation()
    {
        ResponseTab& window = OpenResponse();
        ClickCalculate();
        QCOMPARE(window.Curve().size(), std::size_t{1001});
        QVERIFY(window.chartView->isVisible());
        QVERIFY(window.CurrentFigures().bandwidth6Hz.has_value());
        QCOMPARE(window.tbCapacitors->rowCount(), 5);  // C1 C2 CS2 CS3 CG
        const QList<QPointF> fiveCrystals = AsPoints(window.Curve());

        QTest::mouseClick(form_->tbH, Qt::LeftButton);
        QCOMPARE(AsPoints(window.Curve()), fiveCrystals);  // until the next calculation
        ClickCalculate();
        QVERIFY(AsPoints(window.Curve()) != fiveCrystals);
        const QList<QPointF> tenCrystals = AsPoints(window.Curve());

        form_->edB->clear();  // a stopped run keeps the last design
        ClickCalculate();
        QCOMPARE(AsPoints(window.Curve()), tenCrystals);

        QCOMPARE(&OpenResponse(), &window);
    }

    void withoutTheWindowTheButtonReportsIt()
    {
        TfrmFiltr bare(boxes_);
        QTest::mouseClick(bare.btnPrubeh, Qt::LeftButton);
        QCOMPARE(boxes_.errors, QStringList{QStringLiteral("Okno průběhu filtru není k dispozici.")});
    }

    void everyInputRedrawsTheCurve()
    {
        ResponseTab& window = OpenResponse();
        ClickCalculate();
        QList<QPointF> previous = AsPoints(window.Curve());
        const auto changed = [&] {
            const QList<QPointF> now = AsPoints(window.Curve());
            const bool differs = now != previous;
            previous = now;
            return differs;
        };
        window.edC0->setValue(6);
        QVERIFY(changed());
        window.edQ->setValue(20'000);
        QVERIFY(changed());
        window.cbValues->setCurrentIndex(3);  // E12 pairs
        QVERIFY(changed());
        window.cbVariant->setCurrentIndex(1);  // CG with RG
        QVERIFY(changed());
    }

    void savedDataEqualTheCommandLinesCsv()
    {
        ResponseTab& window = OpenResponse();
        ClickCalculate();
        const QString path = files_.filePath(QStringLiteral("curve.csv"));
        QCOMPARE(window.SaveData(path), std::optional<QString>());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const rx57::test::ProcessResult cli =
            rx57::test::RunProcess(RX57_REPORT_PATH, {"--response", "4432.19", "4433.33", "4433.00", "2.4", "10"});
        QCOMPARE(cli.exitStatus, 0);
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(cli.out));
    }

    void savedLadderEqualsTheCommandLinesLadder()
    {
        ResponseTab& window = OpenResponse();
        const QString path = files_.filePath(QStringLiteral("ladder.csv"));
        QVERIFY(window.SaveLadder(path).has_value());  // nothing calculated yet
        QVERIFY(!QFile::exists(path));
        ClickCalculate();
        window.edC0->setValue(2.5);
        window.cbValues->setCurrentIndex(1);  // E24
        window.cbVariant->setCurrentIndex(1);  // CG with RG
        QCOMPARE(window.SaveLadder(path), std::optional<QString>());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const rx57::test::ProcessResult cli = rx57::test::RunProcess(
            RX57_REPORT_PATH,
            {"--ladder", "--c0", "2.5", "--values", "e24", "--variant", "cg", "4432.19", "4433.33", "4433.00", "2.4", "10"});
        QCOMPARE(cli.exitStatus, 0);
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(cli.out));
    }

    void savesThePlotAsPngAndSvg()
    {
        ResponseTab& window = OpenResponse();
        ClickCalculate();
        const QString png = files_.filePath(QStringLiteral("plot.png"));
        const QString svg = files_.filePath(QStringLiteral("plot.svg"));
        QCOMPARE(window.SavePlot(png), std::optional<QString>());
        QCOMPARE(window.SavePlot(svg), std::optional<QString>());
        QVERIFY(!QImage(png).isNull());
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QVERIFY(svgFile.readAll().contains("<svg"));
        QVERIFY(window.SavePlot(files_.filePath(QStringLiteral("missing/plot.png"))).has_value());
        QVERIFY(window.SaveData(files_.filePath(QStringLiteral("missing/curve.csv"))).has_value());
    }

    void outOfOrderFrequenciesCannotBeSimulated()
    {
        ResponseTab& window = OpenResponse();
        form_->edfs1->setText(QStringLiteral("4433.00"));
        form_->edfs2->setText(QStringLiteral("4433.33"));
        ClickCalculate();
        QVERIFY(window.HasDesign());
        QVERIFY(window.Curve().empty());
        QVERIFY(!window.chartView->isVisible());
    }
};

QTEST_MAIN(ResponseWindowTest)
#include "response_window_test.moc"
