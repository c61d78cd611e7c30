#include <QAreaSeries>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsTextItem>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

#include "app/frm_filtr.h"
#include "app/workbench/comparison_plot.h"
#include "app/workbench/delay_plot.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/ladder_view.h"
#include "app/workbench/workbench.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "gui_test_main.h"
#include "main_window_fixture.h"
#include "tests/support/run_process.h"
#include "s21_off_the_plot.h"
#include "settle.h"
#include "type_into.h"

using rx57::app::DesignInputs;
using rx57::app::DesignTab;
using rx57::app::SettleWhile;
using rx57::app::ResponseTab;
using rx57::app::TfrmFiltr;
using rx57::app::Workbench;

namespace {

QList<QPointF> AsPoints(const std::vector<rx57::response::CurvePoint>& curve)
{
    QList<QPointF> points;
    for (const auto& point : curve)
        points.append(QPointF(point.offsetHz, point.s21Db));
    return points;
}

QStringList With(QStringList fields, qsizetype index, const QString& text)
{
    fields[index] = text;
    return fields;
}

const QString kMark = QStringLiteral("podle zadaných hodnot, zatím nevypočteno");

// Every point a series of the chart holds, the area's edges included.
int ChartPoints(const QChartView& view)
{
    int points = 0;
    for (QAbstractSeries* series : view.chart()->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            points += static_cast<int>(line->count());
        if (auto* area = qobject_cast<QAreaSeries*>(series))
            points += static_cast<int>(area->upperSeries()->count() + area->lowerSeries()->count());
    }
    return points;
}

QStringList SceneTexts(const QChartView& view)
{
    QStringList texts;
    for (QGraphicsItem* item : view.scene()->items())
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(item); text && text->isVisible())
            texts.append(text->toPlainText());
    return texts;
}

QStringList TableTexts(const QTableWidget& table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column)
            texts.append(table.item(row, column)->text());
    return texts;
}

// The points of every line drawn in `stroke`, in the SVG's own coordinates:
// the paint engine writes each state as a group with a matrix.
QList<QPointF> StrokedPoints(const QByteArray& svg, const QString& stroke)
{
    QList<QPointF> points;
    QXmlStreamReader xml(svg);
    std::vector<std::pair<QTransform, bool>> groups;  // the matrix, and whether it draws in `stroke`
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"g" && !groups.empty())
            groups.pop_back();
        if (!xml.isStartElement())
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"g") {
            QTransform matrix = groups.empty() ? QTransform() : groups.back().first;
            const QString text = attributes.value(QStringLiteral("transform")).toString();
            if (text.startsWith(u"matrix(")) {
                const QStringList m = text.mid(7).chopped(1).split(u',');
                matrix = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                                    m[4].toDouble(), m[5].toDouble()) * matrix;
            }
            const bool drawn = attributes.hasAttribute(QStringLiteral("stroke")) ? attributes.value(QStringLiteral("stroke")) == stroke
                                                                  : !groups.empty() && groups.back().second;
            groups.emplace_back(matrix, drawn);
        } else if (xml.name() == u"polyline" && !groups.empty() && groups.back().second) {
            for (const QString& pair : attributes.value(QStringLiteral("points")).toString().split(u' ', Qt::SkipEmptyParts)) {
                const QStringList xy = pair.split(u',');
                points.append(groups.back().first.map(QPointF(xy[0].toDouble(), xy[1].toDouble())));
            }
        }
    }
    return points;
}

}  // namespace

class WorkbenchTest : public QObject, private rx57::app::MainWindowFixture {
    Q_OBJECT

private:
    QTemporaryDir files_;
    QLocale locale_;

    Workbench* created_ = nullptr;

    // The "Průběh" tab of the workbench that "Průběh filtru" opens.
    ResponseTab& OpenResponse()
    {
        QTest::mouseClick(form_->btnPrubeh, Qt::LeftButton);
        if (!created_ || form_->Response() != created_)
            qFatal("no workbench window");
        return *created_->responseTab;
    }

    // The synthesis and the plot's layout wait for the event loop.
    void Settle()
    {
        SettleWhile([&] { return created_ && created_->designTab->SynthesisPending(); });
    }

private slots:
    void initTestCase() { locale_ = QLocale(); }

    void init()
    {
        InitCase();
        created_ = nullptr;
        // The window built here directly; the program loads the same code as a module.
        ShowForm([this](rx57::app::MessageBoxes& boxes, QWidget* parent) {
            created_ = new Workbench(boxes, parent);
            return created_;
        });
    }

    void cleanup()
    {
        CleanupCase();
        QLocale::setDefault(locale_);
    }

    void buttonSitsRightOfTheCalculateButtonAndTakesNoFocus()
    {
        QCOMPARE(form_->btnPrubeh->geometry(), QRect(660, 389, 120, 25));
        QCOMPARE(form_->btnPrubeh->focusPolicy(), Qt::NoFocus);
        QCOMPARE(form_->btnPrubeh->text(), QStringLiteral("Průběh filtru"));
    }

    void beforeAnyDesignItSaysSoAndSavesNothing()
    {
        Workbench bare(boxes_);
        ResponseTab& window = *bare.responseTab;
        bare.show();
        QVERIFY(bare.windowTitle().contains(QStringLiteral("RX57")));
        QVERIFY(!window.HasDesign());
        QVERIFY(window.Curve().empty());
        QVERIFY(!window.chartView->isVisible());
        QVERIFY(window.StateText().startsWith(QStringLiteral("Zatím nebyl vypočten žádný filtr.")));
        QVERIFY(!window.btnSavePlot->isEnabled());
        QVERIFY(!window.btnSaveData->isEnabled());
        QVERIFY(!window.btnSaveLadder->isEnabled());
        const QString plot = files_.filePath(QStringLiteral("empty.png"));
        QVERIFY(window.SavePlot(plot).has_value());
        QVERIFY(!QFile::exists(plot));
    }

    void beforeTheFirstCalculationTheFieldsDesignIsShownMarked()
    {
        QTest::mouseClick(form_->tbH, Qt::LeftButton);  // 10 crystals
        SetFields(With(kDefaultFields, 3, QStringLiteral("2.0")));
        const rx57::WorkingValues before = form_->Values();
        ResponseTab& window = OpenResponse();

        QVERIFY(created_->ShowsProvisionalDesign());
        QVERIFY(created_->lbProvisional->isVisible());
        QCOMPARE(created_->lbProvisional->text(), kMark);
        QVERIFY(created_->windowTitle().contains(kMark));
        Workbench reference(boxes_);
        rx57::WorkingValues values;
        const rx57::RunOutcome expected = rx57::Calculate(
            {"4432.19", "4433.33", "4433.00", "2.0", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
            [] { return 8; }, values);
        QVERIFY(expected.design.has_value());
        reference.ShowDesign(*expected.design, expected.values);
        QCOMPARE(AsPoints(window.Curve()), AsPoints(reference.responseTab->Curve()));
        Settle();
        QCOMPARE(created_->designTab->inputs->Inputs().bandwidthHz, 2000.0);

        // Computed silently: no box, no report, no store, no working value.
        QCOMPARE(boxes_.notices, QStringList());
        QCOMPARE(boxes_.errors, QStringList());
        QVERIFY(form_->meRest->toPlainText().isEmpty());
        QVERIFY(!QFile::exists(settings_.Path()));
        QCOMPARE(form_->Values().B, before.B);
        QCOMPARE(form_->Values().Lm, before.Lm);
        QCOMPARE(form_->Values().Cn, before.Cn);

        const QList<QPointF> provisional = AsPoints(window.Curve());
        form_->edB->setText(QStringLiteral("2.4"));
        ClickCalculate();
        QVERIFY(!created_->ShowsProvisionalDesign());
        QVERIFY(!created_->lbProvisional->isVisible());
        QVERIFY(!created_->windowTitle().contains(kMark));
        QVERIFY(AsPoints(window.Curve()) != provisional);

        // Once calculated, opening the workbench again shows the calculation, not the fields.
        const QList<QPointF> calculated = AsPoints(window.Curve());
        form_->edB->setText(QStringLiteral("3.0"));
        QCOMPARE(&OpenResponse(), &window);
        QVERIFY(!created_->ShowsProvisionalDesign());
        QCOMPARE(AsPoints(window.Curve()), calculated);
    }

    void withoutADesignNothingOldIsShownOrSaved_data()
    {
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<QString>("state");
        const QString noDesign = QStringLiteral("Zadané hodnoty nedávají žádný filtr.");
        const QString notSimulable = QStringLiteral("Tento návrh nelze simulovat");
        const QStringList swapped = With(With(kDefaultFields, 1, QStringLiteral("4433.00")), 2, QStringLiteral("4433.33"));
        QTest::newRow("before any calculation: an empty bandwidth") << With(kDefaultFields, 3, QString()) << false
                                                                    << noDesign;
        QTest::newRow("before any calculation: 20p and 30p swapped") << swapped << false << notSimulable;
        QTest::newRow("arithmetic error: a load difference of 0") << With(kDefaultFields, 4, QStringLiteral("0"))
                                                                  << true << noDesign;
        QTest::newRow("arithmetic error: fs equal to 20p") << With(kDefaultFields, 0, QStringLiteral("4433.33"))
                                                           << true << noDesign;
        QTest::newRow("20p and 30p swapped: a design that cannot be simulated") << swapped << true << notSimulable;
    }

    // Each case first shows a whole design, from the fields or calculated,
    // and then one that must replace all of it.
    void withoutADesignNothingOldIsShownOrSaved()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, calculate);
        QFETCH(QString, state);
        ResponseTab& window = OpenResponse();
        if (calculate)
            ClickCalculate();
        QVERIFY(!window.Curve().empty());
        QVERIFY(window.tbCapacitors->rowCount() > 0);
        QVERIFY(window.btnSaveData->isEnabled());
        Settle();
        QVERIFY(!created_->designTab->TableCurve().empty());

        created_->hide();
        SetFields(fields);
        if (calculate)
            ClickCalculate();
        else
            QCOMPARE(&OpenResponse(), &window);
        Settle();

        QVERIFY(window.Curve().empty());
        QCOMPARE(ChartPoints(*window.chartView), 0);
        QVERIFY(!window.chartView->isVisible());
        QVERIFY(window.StateText().startsWith(state));
        QCOMPARE(window.tbCapacitors->rowCount(), 0);
        for (const QString& figure : window.FigureTexts())
            QCOMPARE(figure, QStringLiteral("—"));
        for (QPushButton* save : {window.btnSavePlot, window.btnSaveData, window.btnSaveLadder, window.btnSaveSpice,
                                  window.btnSaveSheet, window.btnPrintSheet})
            QVERIFY2(!save->isEnabled(), qPrintable(save->text()));
        QVERIFY(window.DelayMs().empty());
        const QString png = files_.filePath(QStringLiteral("none.png"));
        const QString svg = files_.filePath(QStringLiteral("none.svg"));
        const QString csv = files_.filePath(QStringLiteral("none.csv"));
        const QString ladder = files_.filePath(QStringLiteral("none-ladder.csv"));
        const QString spice = files_.filePath(QStringLiteral("none.cir"));
        const QString pdf = files_.filePath(QStringLiteral("none.pdf"));
        QVERIFY(window.SaveSpice(spice).has_value());
        QVERIFY(window.SaveSheet(pdf).has_value());
        QVERIFY(window.SavePlot(png).has_value());
        QVERIFY(window.SavePlot(svg).has_value());
        QVERIFY(window.SaveData(csv).has_value());
        QVERIFY(window.SaveLadder(ladder).has_value());
        for (const QString& path : {png, svg, csv, ladder, spice, pdf})
            QVERIFY2(!QFile::exists(path), qPrintable(path));

        // "Návrh" keeps its own crystal but compares with no table design.
        const DesignTab& design = *created_->designTab;
        QVERIFY(design.TableCurve().empty());
        QCOMPARE(design.btnSaveLadder->isEnabled(), design.Outcome().filter.has_value());
        if (!calculate)
            QCOMPARE(boxes_.notices, QStringList());  // the fields' design is computed silently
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

    // Typed in "Návrh", fs, Lm and B stay through the main window's next
    // calculation, marked as the user's own, until taken from it again.
    void theDesignTabKeepsTypedValuesUntilAskedToFollow()
    {
        OpenResponse();
        ClickCalculate();
        DesignInputs& inputs = *created_->designTab->inputs;
        const double mainB = inputs.edB->value();
        QVERIFY(inputs.lbOwn->isHidden());
        rx57::test::Type(inputs.edB, QStringLiteral("3.561"));
        QCOMPARE(inputs.edB->value(), 3.561);
        QVERIFY(!inputs.lbOwn->isHidden());
        QVERIFY(!inputs.btnFollow->isHidden());

        ClickCalculate();
        QCOMPARE(inputs.edB->value(), 3.561);
        QVERIFY(!inputs.lbOwn->isHidden());

        QTest::mouseClick(inputs.btnFollow, Qt::LeftButton);
        QCOMPARE(inputs.edB->value(), mainB);
        QVERIFY(inputs.lbOwn->isHidden());
        // Following again: the next calculation's B comes in.
        form_->edB->setText(QStringLiteral("2.7"));
        ClickCalculate();
        QCOMPARE(inputs.edB->value(), 2.7);
    }

    // The main window's table design of 2.4 kHz is narrower simulated with
    // C0: "Průběh" says by how much, and offers the design for the crystal,
    // which meets B.
    void aTableDesignThatMissesItsBandwidthSaysSoAndOffersADesign()
    {
        ResponseTab& response = OpenResponse();
        ClickCalculate();
        QVERIFY(response.CurrentFigures().bandwidth6Hz.has_value());
        const double widthHz = *response.CurrentFigures().bandwidth6Hz;
        QVERIFY2(widthHz < 0.99 * 2400, qPrintable(QString::number(widthHz)));
        QVERIFY(!response.lbWidth->isHidden());
        const double percent = 100 * (widthHz / 2400 - 1);
        QCOMPARE(response.lbWidth->text(), QStringLiteral("Tento návrh dává -6 dB šířku %1 kHz místo 2.400 kHz (%2 %)")
                                               .arg(widthHz / 1000, 0, 'f', 3)
                                               .arg(percent, 0, 'f', 1));
        QVERIFY(!response.btnDesignForCrystal->isHidden());

        rx57::test::Type(response.edC0, QStringLiteral("3.5"));
        QTest::keyClick(response.edC0, Qt::Key_Return);
        QTest::mouseClick(response.btnDesignForCrystal, Qt::LeftButton);
        DesignTab& design = *created_->designTab;
        QCOMPARE(created_->tabs->currentWidget(), &design);
        QCOMPARE(design.inputs->sbCrystals->value(), 5);
        QCOMPARE(design.inputs->edB->value(), 2.4);
        QCOMPARE(design.inputs->edC0->value(), 3.5);
        QCOMPARE(design.inputs->edQ->value(), response.edQ->value());
        QCOMPARE(design.inputs->cbLevel->currentIndex(), 0);
        Settle();
        QVERIFY(design.Study().figures.bandwidth6Hz.has_value());
        QVERIFY(std::abs(*design.Study().figures.bandwidth6Hz / 2400 - 1) < 0.01);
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

    void savedSpiceEqualsTheCommandLinesSpice()
    {
        ResponseTab& window = OpenResponse();
        ClickCalculate();
        window.cbValues->setCurrentIndex(3);  // E12 pairs
        const QString path = files_.filePath(QStringLiteral("filtr.cir"));
        QCOMPARE(window.SaveSpice(path), std::optional<QString>());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const rx57::test::ProcessResult cli = rx57::test::RunProcess(
            RX57_REPORT_PATH, {"--spice", "--values", "e12pair", "4432.19", "4433.33", "4433.00", "2.4", "10"});
        QCOMPARE(cli.exitStatus, 0);
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(cli.out));
    }

    // The delay plot follows the S21 plot point for point; its figures are
    // those of one curve: the peak at least the centre's value.
    void theGroupDelayFollowsTheCurve()
    {
        ResponseTab& window = OpenResponse();
        ClickCalculate();
        QCOMPARE(window.DelayMs().size(), window.Curve().size());
        QVERIFY(window.delayView->isVisible());
        const QStringList texts = window.FigureTexts();
        const qsizetype first = window.FigureTexts().size() - 9;  // the four passband figures, then the crystal's five
        const auto ms = [&](qsizetype i) {
            QString text = texts[i];
            text.chop(3);
            return text.toDouble();
        };
        QVERIFY2(texts[first].endsWith(QStringLiteral(" ms")), qPrintable(texts[first]));
        QVERIFY(ms(first) > 0);
        QVERIFY(ms(first + 1) >= ms(first));
        QVERIFY(ms(first + 2) > 0 && ms(first + 2) < ms(first + 1));
        QVERIFY2(texts[first + 3].endsWith(QStringLiteral(" dB")), qPrintable(texts[first + 3]));
        const double peak = *std::max_element(window.DelayMs().begin(), window.DelayMs().end());
        QVERIFY(peak >= ms(first + 1) * 0.99);
    }

    void savesTheDesignSheetAsPdf()
    {
        ResponseTab& window = OpenResponse();
        ClickCalculate();
        const QString path = files_.filePath(QStringLiteral("navrh.pdf"));
        QCOMPARE(window.SaveSheet(path), std::optional<QString>());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().startsWith("%PDF-"));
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

    // Far below the floor the stopband leaves the plot with its true
    // values; drawn along the floor it read as the filter's floor.
    void theStopbandLeavesThePlotBelowItsFloor()
    {
        ResponseTab& window = OpenResponse();
        QTest::mouseClick(form_->tbH, Qt::LeftButton);  // 10 crystals: far below the plot's floor at its ends
        ClickCalculate();
        const rx57::app::test::OffThePlot read = rx57::app::test::ReadOffThePlot(*window.chartView, false);
        QCOMPARE(read.axisMinimum, -90.0);
        QVERIFY(read.pointsBelow > 0);
        QCOMPARE(read.flatBelowFloor, 0);
        const auto curve = window.Curve();
        const double trueLowest = std::ranges::min_element(curve, {}, &rx57::response::CurvePoint::s21Db)->s21Db;
        QVERIFY(trueLowest < -150);
        QCOMPARE(read.lowest, trueLowest);
    }

    void theSavedSvgKeepsTheCurveInsideThePlot()
    {
        ResponseTab& window = OpenResponse();
        QTest::mouseClick(form_->tbH, Qt::LeftButton);  // 10 crystals: far below the plot's floor at its ends
        ClickCalculate();
        QVERIFY(std::ranges::any_of(window.Curve(), [](const auto& point) { return point.s21Db < -100; }));
        created_->resize(1000, 700);
        Settle();

        const QString path = files_.filePath(QStringLiteral("clipped.svg"));
        QCOMPARE(window.SavePlot(path), std::optional<QString>());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QPointF> curve = StrokedPoints(file.readAll(), QStringLiteral("#1e5ab4"));
        // Every point above the floor, and where the curve leaves the plot,
        // the point where it crosses the frame; nothing of the stopband below.
        const auto aboveFloor = std::ranges::count_if(window.Curve(), [](const auto& point) { return point.s21Db >= -90; });
        QVERIFY(aboveFloor > 100);
        QVERIFY(curve.size() >= aboveFloor);

        QChart* chart = window.chartView->chart();
        const QRectF plot = window.chartView->viewportTransform()
                                .mapRect(chart->mapRectToScene(chart->plotArea()))
                                .translated(window.chartView->viewport()->pos());
        const QRectF allowed = plot.adjusted(-0.5, -0.5, 0.5, 0.5);
        QVERIFY(std::ranges::any_of(curve, [&](const QPointF& point) { return std::abs(point.y() - plot.bottom()) < 0.5; }));
        for (const QPointF& point : curve)
            QVERIFY2(allowed.contains(point), qPrintable(QStringLiteral("(%1, %2) outside %3 %4 %5 %6")
                                                             .arg(point.x()).arg(point.y())
                                                             .arg(plot.left()).arg(plot.top())
                                                             .arg(plot.right()).arg(plot.bottom())));
    }

    void everyNumberWritesAPointUnderACzechLocale()
    {
        // The workbench is made after this, as the program makes it under the user's locale.
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        ResponseTab& window = OpenResponse();
        ClickCalculate();
        window.cbValues->setCurrentIndex(3);  // pairs of E12 values: "33 pF + 4.7 pF"
        created_->tabs->setCurrentWidget(created_->designTab);
        Settle();
        created_->tabs->setCurrentWidget(&window);
        Settle();

        const DesignTab& design = *created_->designTab;
        QStringList texts = window.FigureTexts() + TableTexts(*window.tbCapacitors) + SceneTexts(*window.chartView)
            + TableTexts(*design.tbCapacitors) + SceneTexts(*design.chartView);
        for (const QLabel* figure : {design.lbCentre, design.lbBandwidth6, design.lbRipple, design.lbLoss})
            texts.append(figure->text());
        for (const auto& element : design.ladderView->Ladder())
            texts.append(element.value);
        for (const QAbstractSpinBox* box : {static_cast<QAbstractSpinBox*>(window.edC0),
                                            static_cast<QAbstractSpinBox*>(design.inputs->edFs),
                                            static_cast<QAbstractSpinBox*>(design.inputs->edLm),
                                            static_cast<QAbstractSpinBox*>(design.inputs->edRipple)})
            texts.append(box->text());
        const QRegularExpression comma(QStringLiteral("\\d,\\d"));
        const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
        for (const QString& text : texts)
            QVERIFY2(!comma.match(text).hasMatch(), qPrintable(text));
        QVERIFY(texts.filter(point).size() > 40);
        QVERIFY(TableTexts(*window.tbCapacitors).contains(QStringLiteral("33 pF + 4.7 pF")));
        QCOMPARE(window.edC0->text(), QStringLiteral("4.0 pF"));

        // And the inputs read "." as typed.
        window.edC0->selectAll();
        QTest::keyClicks(window.edC0, QStringLiteral("5.5"));
        QCOMPARE(window.edC0->value(), 5.5);

        const QString path = files_.filePath(QStringLiteral("czech.csv"));
        QCOMPARE(window.SaveData(path), std::optional<QString>());
        QFile csv(path);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        QCOMPARE(lines.front(), QByteArrayLiteral("offset_hz,s21_db"));
        for (qsizetype i = 1; i + 1 < lines.size(); ++i)
            QVERIFY2(lines[i].count(',') == 1 && !lines[i].contains(';'), lines[i].constData());
        QVERIFY(lines[2].contains('.'));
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

RX57_GUI_TEST(WorkbenchTest)
#include "workbench_test.moc"
