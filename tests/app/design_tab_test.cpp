#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>
#include <vector>

#include "app/frm_filtr.h"
#include "app/workbench/comparison_plot.h"
#include "app/workbench/delay_plot.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/ladder_view.h"
#include "app/workbench/matching_panel.h"
#include "app/workbench/workbench.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "calc/circuit/chosen_values.h"
#include "calc/circuit/circuit_response.h"
#include "calc/circuit/ladder_csv.h"
#include "calc/synthesis/response_types.h"
#include "calc/response/design_circuit.h"
#include "calc/synthesis/synthesis.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "s21_off_the_plot.h"
#include "settle.h"
#include "type_into.h"

using rx57::app::DesignTab;
using rx57::app::SettleWhile;
using rx57::app::RecordingBoxes;
using rx57::app::TfrmFiltr;
using rx57::app::Workbench;
namespace synthesis = rx57::synthesis;

namespace {

// Written independently of the window's own formatting.
QString KilohertzText(double hz)
{
    return QString::number(hz / 1000, 'f', 3) + QStringLiteral(" kHz");
}

using rx57::test::Type;

void Settle(const DesignTab& tab)
{
    SettleWhile([&] { return tab.SynthesisPending(); });
}

}  // namespace

class DesignTabTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir configHome_;
    QTemporaryDir files_;
    RecordingBoxes boxes_;
    std::unique_ptr<TfrmFiltr> form_;
    Workbench* window_ = nullptr;

    DesignTab& OpenDesignTab()
    {
        QTest::mouseClick(form_->btnPrubeh, Qt::LeftButton);
        if (!window_)
            qFatal("no workbench window");
        window_->tabs->setCurrentWidget(window_->designTab);
        return *window_->designTab;
    }

    // Čebyšev 0.5 dB with 8 crystals of C0 4 pF for the main window's
    // crystal and B (4432.19 kHz, 2.4 kHz at -6 dB).
    DesignTab& EightCrystalChebyshev()
    {
        DesignTab& tab = OpenDesignTab();
        QTest::mouseClick(form_->btnVypocet, Qt::LeftButton);
        Settle(tab);
        tab.inputs->cbType->setCurrentIndex(0);
        Type(tab.inputs->edRipple, QStringLiteral("0.5"));
        Type(tab.inputs->sbCrystals, QStringLiteral("8"));
        Type(tab.inputs->edC0, QStringLiteral("4"));
        Settle(tab);
        return tab;
    }

private slots:
    void init()
    {
        qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
        QFile::remove(configHome_.filePath(QStringLiteral("rx57/RX57.INI")));
        boxes_.Clear();
        window_ = nullptr;
        form_ = std::make_unique<TfrmFiltr>(boxes_, [this](rx57::app::MessageBoxes& boxes, QWidget* parent) {
            window_ = new Workbench(boxes, parent);
            return window_;
        });
        form_->show();
    }

    void cleanup() { form_.reset(); }

    void theWorkbenchShowsTheResponseFirstAndTheDesignBesideIt()
    {
        QTest::mouseClick(form_->btnPrubeh, Qt::LeftButton);
        QVERIFY(window_);
        QCOMPARE(window_->tabs->count(), 5);
        QCOMPARE(window_->tabs->tabText(0), QStringLiteral("Průběh"));
        QCOMPARE(window_->tabs->tabText(1), QStringLiteral("Návrh"));
        QCOMPARE(window_->tabs->tabText(2), QStringLiteral("Krystaly"));
        QCOMPARE(window_->tabs->tabText(3), QStringLiteral("Měření"));
        QCOMPARE(window_->tabs->tabText(4), QStringLiteral("Tolerance"));
        QCOMPARE(window_->tabs->currentWidget(), window_->responseTab);
    }

    void theMainWindowsCrystalAndBandwidthAreTheDefaults()
    {
        form_->edB->setText(QStringLiteral("2.0"));
        DesignTab& tab = OpenDesignTab();
        Settle(tab);
        QCOMPARE(tab.inputs->Inputs().bandwidthHz, 2000.0);  // the fields' design, before any calculation
        form_->edB->setText(QStringLiteral("2.4"));
        QTest::mouseClick(form_->btnVypocet, Qt::LeftButton);
        Settle(tab);
        const synthesis::SynthesisInputs in = tab.inputs->Inputs();
        QCOMPARE(in.fsHz, form_->Values().Fs * 1000);
        QCOMPARE(in.bandwidthHz, form_->Values().B * 1000);
        QVERIFY(std::abs(in.lmH / form_->Values().Lm - 1) < 1e-7);
        QVERIFY(tab.Outcome().filter.has_value());
    }

    void showsWhatTheSynthesisGives()
    {
        DesignTab& tab = EightCrystalChebyshev();
        const synthesis::SynthesisInputs in = tab.inputs->Inputs();
        QCOMPARE(in.crystals, 8);
        QCOMPARE(in.type, synthesis::ResponseType::Chebyshev);
        QCOMPARE(in.rippleDb, 0.5);
        QCOMPARE(in.c0Pf, 4.0);
        QCOMPARE(in.edgeDb, 6);
        const synthesis::SynthesisOutcome expected = synthesis::Synthesize(in);
        QVERIFY(expected.filter.has_value());
        const synthesis::Achieved& achieved = expected.filter->achieved;

        QVERIFY(tab.lbBandwidth6->isVisible());
        QCOMPARE(tab.lbBandwidth6->text(), KilohertzText(achieved.bandwidth6Hz));
        QCOMPARE(tab.lbBandwidth3->text(), KilohertzText(achieved.bandwidth3Hz));
        QCOMPARE(tab.lbCentre->text(), KilohertzText(achieved.centreHz));
        QVERIFY(!tab.lbMessage->isVisible());

        const auto rows = rx57::circuit::ChosenCapacitors(expected.filter->circuit, rx57::response::ValueChoice::Exact);
        QCOMPARE(tab.tbCapacitors->rowCount(), static_cast<int>(rows.size()));
        for (int row = 0; row < tab.tbCapacitors->rowCount(); ++row) {
            const auto& capacitor = rows[static_cast<std::size_t>(row)];
            QCOMPARE(tab.tbCapacitors->item(row, 0)->text(), QString::fromStdString(capacitor.name));
            QCOMPARE(tab.tbCapacitors->item(row, 2)->text(), QString::fromStdString(capacitor.usedText));
        }
        QCOMPARE(tab.ladderView->Ladder().size(), expected.filter->circuit.elements.size());
        QCOMPARE(tab.Curve().size(), std::size_t{1001});
        QVERIFY(tab.btnSaveLadder->isEnabled());
    }

    // Both curves, the synthesis and the main window's design beside it,
    // leave the plot below its floor with their true values.
    void theStopbandLeavesThePlotBelowItsFloor()
    {
        DesignTab& tab = EightCrystalChebyshev();
        QVERIFY(!tab.TableCurve().empty());
        const rx57::app::test::OffThePlot read = rx57::app::test::ReadOffThePlot(*tab.chartView, false);
        QCOMPARE(read.axisMinimum, -90.0);
        QVERIFY(read.pointsBelow > 0);
        QCOMPARE(read.flatBelowFloor, 0);
        const auto curve = tab.Curve();
        QCOMPARE(read.lowest, std::min(std::ranges::min_element(curve, {}, &rx57::response::CurvePoint::s21Db)->s21Db,
                                       std::ranges::min_element(tab.TableCurve(), {}, &rx57::response::CurvePoint::s21Db)->s21Db));
    }

    // The return loss is read where S21 lies within the ripple of its peak,
    // and its caption says so: 0.5 dB asked, a little less drawn.
    void theReturnLossNamesTheBandItIsReadOver()
    {
        DesignTab& tab = EightCrystalChebyshev();
        const QRegularExpression caption(
            QStringLiteral("^Nejhorší útlum odrazu \\(kde S21 je nejvýše 0\\.(4[5-9]|50) dB pod vrcholem\\):$"));
        QStringList captions;
        for (const QLabel* label : tab.findChildren<QLabel*>())
            if (label->isVisible() && label->text().startsWith(QStringLiteral("Nejhorší útlum odrazu")))
                captions.append(label->text());
        QCOMPARE(captions.size(), 1);
        QVERIFY2(caption.match(captions.front()).hasMatch(), qPrintable(captions.front()));
        QCOMPARE(tab.PassbandTexts().size(), 4);
        QVERIFY(tab.PassbandTexts().back().endsWith(QStringLiteral(" dB")));
    }

    void savesTheLadderWithTheChosenValues()
    {
        DesignTab& tab = EightCrystalChebyshev();
        tab.inputs->cbValues->setCurrentIndex(3);  // E12 pairs
        Settle(tab);
        const synthesis::SynthesisOutcome expected = synthesis::Synthesize(tab.inputs->Inputs());
        QVERIFY(expected.filter.has_value());
        const rx57::circuit::Circuit used =
            rx57::circuit::WithChosenValues(expected.filter->circuit, rx57::response::ValueChoice::E12Pair);

        const QString path = files_.filePath(QStringLiteral("ladder.csv"));
        QCOMPARE(tab.SaveLadder(path), std::optional<QString>());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray::fromStdString(rx57::circuit::LadderCsv(used)));
        // The plot shows the same circuit the file holds.
        const auto point = tab.Curve()[500];
        QCOMPARE(point.s21Db, rx57::circuit::S21Db(used, tab.inputs->Inputs().fsHz, point.offsetHz));

        const QString missing = files_.filePath(QStringLiteral("missing/ladder.csv"));
        const std::optional<QString> failure = tab.SaveLadder(missing);
        QVERIFY(failure.has_value());
        QVERIFY(failure->contains(missing));
    }

    // The netlist of the fitted parts over the plotted sweep: the same S21
    // the tab plots where ngspice runs it; the delay plot point for point
    // and the design sheet beside it.
    void savesTheNetlistAndTheSheetOfWhatItShows()
    {
        DesignTab& tab = EightCrystalChebyshev();
        tab.inputs->cbValues->setCurrentIndex(1);  // E24
        Settle(tab);
        QCOMPARE(tab.DelayMs().size(), tab.Curve().size());
        QVERIFY(tab.PassbandTexts().front().endsWith(QStringLiteral(" ms")));
        QVERIFY(tab.PassbandTexts().back().endsWith(QStringLiteral(" dB")));
        QTest::mouseClick(tab.btnShowDelay, Qt::LeftButton);
        QVERIFY(tab.delayView->isVisible());
        QVERIFY(!tab.chartView->isVisible());

        const QString path = files_.filePath(QStringLiteral("filtr.cir"));
        QCOMPARE(tab.SaveSpice(path), std::optional<QString>());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray netlist = saved.readAll();
        QVERIFY(netlist.contains(".ac lin 1001 "));
        QVERIFY(netlist.contains(".print ac vdb(out)"));
        if (!QStandardPaths::findExecutable(QStringLiteral("ngspice")).isEmpty()) {
            QProcess ngspice;
            ngspice.start(QStringLiteral("ngspice"), {QStringLiteral("-b"), path});
            QVERIFY(ngspice.waitForFinished(60000));
            const QStringList lines = QString::fromUtf8(ngspice.readAllStandardOutput()).split(QLatin1Char('\n'));
            int compared = 0;
            for (const QString& line : lines) {
                const QStringList cells = line.simplified().split(QLatin1Char(' '));
                bool whole = false;
                const int index = cells.size() == 3 ? cells[0].toInt(&whole) : -1;
                if (!whole || index % 100 != 0)
                    continue;
                const double shown = tab.Curve()[static_cast<std::size_t>(index)].s21Db;
                if (shown > -150) {
                    QVERIFY2(std::abs(cells[2].toDouble() - shown) < 2e-3, qPrintable(line));
                    ++compared;
                }
            }
            QVERIFY(compared >= 5);
        }

        const QString pdf = files_.filePath(QStringLiteral("navrh.pdf"));
        QCOMPARE(tab.SaveSheet(pdf), std::optional<QString>());
        QFile sheet(pdf);
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        QVERIFY(sheet.readAll().startsWith("%PDF-"));
    }

    void anImpossibleFilterShowsWhyAndCannotBeSaved()
    {
        DesignTab& tab = EightCrystalChebyshev();
        QVERIFY(tab.Outcome().filter.has_value());
        tab.inputs->cbType->setCurrentIndex(1);  // Butterworth
        QVERIFY(!tab.inputs->edRipple->isEnabled());
        Type(tab.inputs->sbCrystals, QStringLiteral("20"));
        Type(tab.inputs->edB, QStringLiteral("4"));
        Type(tab.inputs->edC0, QStringLiteral("6"));
        Settle(tab);

        const synthesis::SynthesisOutcome expected = synthesis::Synthesize(tab.inputs->Inputs());
        QCOMPARE(expected.problem, synthesis::SynthesisProblem::TooWide);
        QVERIFY(expected.widestHz.has_value());
        QVERIFY(tab.lbMessage->isVisible());
        QCOMPARE(tab.lbMessage->text(), QString::fromStdString(expected.message));
        QVERIFY(tab.lbMessage->text().contains(QString::number(*expected.widestHz / 1000, 'f', 3)));
        QVERIFY(!tab.lbBandwidth6->isVisible());
        for (QPushButton* save : {tab.btnSaveLadder, tab.btnSaveSpice, tab.btnSaveSheet, tab.btnPrintSheet})
            QVERIFY2(!save->isEnabled(), qPrintable(save->text()));
        QVERIFY(tab.DelayMs().empty());
        for (const QString& text : tab.PassbandTexts())
            QCOMPARE(text, QStringLiteral("—"));
        QVERIFY(tab.SaveSpice(files_.filePath(QStringLiteral("none.cir"))).has_value());
        QVERIFY(tab.SaveSheet(files_.filePath(QStringLiteral("none.pdf"))).has_value());
        QVERIFY(!QFile::exists(files_.filePath(QStringLiteral("none.cir"))));
        QVERIFY(!QFile::exists(files_.filePath(QStringLiteral("none.pdf"))));
        QCOMPARE(tab.tbCapacitors->rowCount(), 0);
        QVERIFY(tab.ladderView->Ladder().empty());
        QVERIFY(tab.Curve().empty());
        QVERIFY(tab.TableCurve().empty());
        QVERIFY(tab.SaveLadder(files_.filePath(QStringLiteral("none.csv"))).has_value());
        QVERIFY(!QFile::exists(files_.filePath(QStringLiteral("none.csv"))));
    }

    void theTablesHaveOnlyTheMainWindowsSizes()
    {
        DesignTab& tab = EightCrystalChebyshev();
        tab.inputs->cbType->setCurrentIndex(3);  // tabulky RX57
        Type(tab.inputs->sbCrystals, QStringLiteral("9"));
        Settle(tab);
        QCOMPARE(tab.Outcome().problem, synthesis::SynthesisProblem::BadInput);
        QCOMPARE(tab.lbMessage->text(), QString::fromStdString(tab.Outcome().message));
        Type(tab.inputs->sbCrystals, QStringLiteral("10"));
        Settle(tab);
        QVERIFY(tab.Outcome().filter.has_value());
        QVERIFY(tab.btnSaveLadder->isEnabled());
    }

    // Every type is offered with a line on what it is for; Cohn's ladder,
    // chosen there, is one capacitor value with no series capacitor, and
    // linear phase 0.5° says why it has no ladder of twelve crystals.
    void everyTypeIsOfferedWithWhatItIsFor()
    {
        DesignTab& tab = EightCrystalChebyshev();
        QComboBox& types = *tab.inputs->cbType;
        QCOMPARE(types.count(), int(synthesis::ResponseTypes().size()));
        int cohn = -1, linearPhase = -1;
        for (int i = 0; i < types.count(); ++i) {
            const synthesis::ResponseTypeInfo& info = synthesis::ResponseTypes()[std::size_t(i)];
            QCOMPARE(types.itemText(i), QString::fromUtf8(info.label.data(), qsizetype(info.label.size())));
            QVERIFY(!types.itemData(i, Qt::ToolTipRole).toString().isEmpty());
            cohn = info.type == synthesis::ResponseType::Cohn ? i : cohn;
            linearPhase = info.type == synthesis::ResponseType::LinearPhase05 ? i : linearPhase;
        }
        types.setCurrentIndex(cohn);
        Settle(tab);
        QVERIFY(tab.Outcome().filter.has_value());
        QVERIFY(!tab.inputs->edRipple->isEnabled());
        std::vector<double> shunts;
        for (const rx57::circuit::Element& e : tab.Outcome().filter->circuit.elements) {
            QVERIFY(e.kind != rx57::circuit::ElementKind::SeriesC);
            if (e.kind == rx57::circuit::ElementKind::ShuntC)
                shunts.push_back(e.value);
        }
        QCOMPARE(int(shunts.size()), 7);
        for (double farads : shunts)
            QVERIFY(std::abs(farads / shunts.front() - 1) < 1e-9);
        types.setCurrentIndex(linearPhase);
        Type(tab.inputs->sbCrystals, QStringLiteral("12"));
        Settle(tab);
        QCOMPARE(tab.Outcome().problem, synthesis::SynthesisProblem::BadInput);
        QVERIFY(tab.lbMessage->text().contains(QStringLiteral("0.5°")));
    }

    // The synthesis runs off the event loop: changes made while it runs,
    // of its inputs and of the matching, are what the tab ends up showing.
    void changesWhileSynthesizingAreAllShown()
    {
        DesignTab& tab = EightCrystalChebyshev();
        Type(tab.inputs->edB, QStringLiteral("2.1"));
        QCoreApplication::processEvents();  // the change's timer: the synthesis starts
        Type(tab.inputs->edB, QStringLiteral("1.9"));
        QCoreApplication::processEvents();
        tab.matchingPanel->cbOn->setChecked(true);
        Settle(tab);
        QCOMPARE(tab.Study().bandwidthHz, 1900.0);
        QVERIFY(tab.Outcome().filter.has_value());
        QVERIFY(std::abs(tab.Outcome().filter->achieved.bandwidth6Hz - 1900) < 19);
        const rx57::circuit::Circuit& simulated = tab.Study().simulated;
        QCOMPARE(simulated.elements.front().value, tab.matchingPanel->Parts().systemOhm);
    }

    void aBurstOfChangesSynthesizesOnce()
    {
        DesignTab& tab = EightCrystalChebyshev();
        const int before = tab.Syntheses();
        Type(tab.inputs->edB, QStringLiteral("2.1"));
        Type(tab.inputs->edQ, QStringLiteral("50000"));
        tab.inputs->cbLevel->setCurrentIndex(1);  // -3 dB
        QVERIFY(tab.SynthesisPending());
        Settle(tab);
        QCOMPARE(tab.Syntheses(), before + 1);
        QCOMPARE(tab.inputs->Inputs().edgeDb, 3);
        QCOMPARE(tab.lbBandwidth3->text(), KilohertzText(tab.Outcome().filter->achieved.bandwidth3Hz));
    }

    void theTableDesignIsComparedWithTheSameC0AndQ()
    {
        Workbench window(boxes_);
        rx57::WorkingValues values;
        const rx57::RunOutcome run = rx57::Calculate(
            {"4432.19", "4433.33", "4433.00", "2.4", "10", rx57::kCaptionSeries, rx57::kCaption20p, rx57::kCaption30p},
            [] { return 8; }, values);
        QVERIFY(run.design.has_value());
        window.ShowDesign(*run.design, run.values);
        DesignTab& tab = *window.designTab;
        Type(tab.inputs->edQ, QStringLiteral("30000"));
        Type(tab.inputs->edC0, QStringLiteral("5"));
        Settle(tab);

        const auto table = rx57::response::DesignCircuit(*run.design, run.values,
                                                         {5, 30000, rx57::response::ValueChoice::Exact,
                                                          rx57::response::Termination::R});
        QVERIFY(table.has_value());
        QCOMPARE(tab.TableCurve().size(), tab.Curve().size());
        for (std::size_t i : {std::size_t{0}, std::size_t{250}, std::size_t{500}, std::size_t{1000}}) {
            const auto& point = tab.TableCurve()[i];
            QCOMPARE(point.offsetHz, tab.Curve()[i].offsetHz);
            QCOMPARE(point.s21Db, rx57::circuit::S21Db(*table, run.values.Fs * 1000, point.offsetHz));
        }
    }
};

RX57_GUI_TEST(DesignTabTest)
#include "design_tab_test.moc"
