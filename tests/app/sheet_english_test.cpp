// The design sheet in English, as `rx57 --lang en` saves and prints it:
// read back from the PDF (poppler's pdftotext), neither of its pages keeps
// a Czech word, its numbers and parts are still there, and the date is
// written the English way.
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "calc/study/design_study.h"
#include "english.h"
#include "gui_test_main.h"
#include "pdf_tool.h"
#include "sheet/design_sheet.h"
#include "sheet/sheet_of_study.h"
#include "tests/calc/response/test_design.h"

namespace {

using namespace rx57;

QString PdfText(const QString& path)
{
    return app::test::PdfToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

// The second page as the measurement tab would fill it in English: its own
// texts come from that tab, the sheet adds the headings, the legend, the
// table's columns and what did not fit.
sheet::MeasuredPage EnglishMeasuredPage(const sheet::SheetCurve& s21, int findings)
{
    sheet::MeasuredPage page;
    page.sweep = QStringLiteral("Measurement: filter.s2p");
    page.design = QStringLiteral("Design: from the Design tab");
    page.designedS21 = s21.points;
    for (const auto& [khz, db] : s21.points)
        page.measuredS21.emplace_back(khz, db - 2);
    page.figures = {{QStringLiteral("-6 dB bandwidth"), QStringLiteral("2.400 kHz"), QStringLiteral("2.317 kHz")}};
    if (findings >= 0) {
        page.findings.emplace();
        for (int i = 1; i <= findings; ++i)
            page.findings->push_back({QStringLiteral("CP%1").arg(i), QStringLiteral("C (pF)"), QStringLiteral("22.00"),
                                      QStringLiteral("24.20"), QStringLiteral("10.0"), i == 1, QString()});
    }
    return page;
}

}  // namespace

class SheetEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed; tools/install-deps installs it");
        app::test::SpeakEnglish();
    }

    // A table design, and a synthesis matched to 50 ohm; with no diagnosis,
    // and with more diagnosed parts than the page holds.
    void hasNoCzechWord_data()
    {
        QTest::addColumn<bool>("synthesized");
        QTest::addColumn<int>("findings");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("table design, not diagnosed")
            << false << -1 << QStringList{QStringLiteral("Offset from fs [kHz]"), QStringLiteral("not run")};
        QTest::newRow("synthesis matched, many parts diagnosed")
            << true << 80
            << QStringList{QStringLiteral("Chebyshev"), QStringLiteral("LM1"), QStringLiteral("µH"),
                           QStringLiteral("CP1"), QStringLiteral("less significant parts (")};
    }
    void hasNoCzechWord()
    {
        QFETCH(bool, synthesized);
        QFETCH(int, findings);
        QFETCH(QStringList, expected);
        study::StudyOptions options;
        options.values = response::ValueChoice::E12Pair;
        options.matched = synthesized;
        study::DesignStudy designed;
        if (synthesized) {
            synthesis::SynthesisInputs in;
            in.fsHz = 4432190;
            in.lmH = 0.10212;
            in.crystals = 8;
            in.rippleDb = 0.5;
            in.bandwidthHz = 2400;
            designed = study::Study(study::SynthesisRequest{in, std::nullopt, std::nullopt}, options);
        } else {
            designed = study::Study(study::TableDesign{response::test::DefaultDesign(6),
                                                       response::test::DefaultWorkingValues()},
                                    options);
        }
        QVERIFY2(designed.HasDesign(), designed.message.c_str());
        sheet::DesignSheet sheet = sheet::SheetOfStudy(designed.sheet, QDate(2026, 12, 16));
        sheet.measured = EnglishMeasuredPage(sheet.s21, findings);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("design.pdf"));
        QCOMPARE(sheet::SaveDesignSheetPdf(path, sheet), std::nullopt);

        const QString text = PdfText(path);
        QVERIFY(!text.isEmpty());
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const QString& line : lines)
            QVERIFY2(!app::test::ReadsCzech(line), qPrintable(line));
        for (const QString& always :
             {QStringLiteral("crystal ladder filter"), QStringLiteral("2026-12-16"), QStringLiteral("4432.190 kHz"),
              QStringLiteral("Group delay"), QStringLiteral("Transmission S21"), QStringLiteral("Capacitors"),
              QStringLiteral("Measured filter against the design"), QStringLiteral("Diagnosis")})
            QVERIFY2(text.contains(always), qPrintable(always + QStringLiteral(" missing in:\n") + text));
        for (const QString& wanted : expected)
            QVERIFY2(text.contains(wanted), qPrintable(wanted + QStringLiteral(" missing in:\n") + text));
    }
};

RX57_GUI_TEST(SheetEnglishTest)
#include "sheet_english_test.moc"
