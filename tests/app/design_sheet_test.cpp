// The printable design sheet as a PDF: one A4 page, its text real text a
// reader can select and search (checked with poppler's pdftotext), its
// fonts embedded (pdffonts), for the longest ladder the workbench designs
// as for a short one; a second page when a measurement of the filter is
// at hand.
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "calc/study/design_study.h"
#include "gui_test_main.h"
#include "pdf_tool.h"
#include "sheet/design_sheet.h"
#include "sheet/sheet_of_study.h"

namespace {

using namespace rx57;

// A Chebyshev ladder studied as "Návrh" studies it, its parts a pair of E12
// values each.
std::optional<study::DesignStudy> Synthesized(int crystals, bool matched)
{
    synthesis::SynthesisInputs in;
    in.fsHz = 4432190;
    in.lmH = 0.10212;
    in.c0Pf = 4;
    in.crystals = crystals;
    in.type = synthesis::ResponseType::Chebyshev;
    in.rippleDb = 0.5;
    in.bandwidthHz = 2400;
    study::StudyOptions options;
    options.values = response::ValueChoice::E12Pair;
    options.matched = matched;
    study::DesignStudy designed = study::Study(study::SynthesisRequest{in, std::nullopt, std::nullopt}, options);
    if (!designed.HasDesign())
        return std::nullopt;
    return designed;
}

using app::test::PdfToolOutput;

// The page "Měření" would give of the design's own curve and a copy of it
// 2 dB lower, with `findings` diagnosed parts (-1: no diagnosis), the
// first one significant.
sheet::MeasuredPage MeasuredPageOf(const sheet::SheetCurve& s21, int findings)
{
    sheet::MeasuredPage page;
    page.sweep = QStringLiteral("Měření: filtr.s2p");
    page.design = QStringLiteral("Návrh: z karty „Návrh“");
    page.designedS21 = s21.points;
    for (const auto& [khz, db] : s21.points)
        page.measuredS21.emplace_back(khz, db - 2);
    page.figures = {{QStringLiteral("Šířka -6 dB"), QStringLiteral("2.400 kHz"), QStringLiteral("2.317 kHz")},
                    {QStringLiteral("Vložný útlum"), QStringLiteral("1.21 dB"), QStringLiteral("3.21 dB")}};
    page.notices = {QStringLiteral("Měření nemá odraz S11: změřte i S11.")};
    if (findings >= 0) {
        page.findings.emplace();
        for (int i = 1; i <= findings; ++i)
            page.findings->push_back({QStringLiteral("CP%1").arg(i), QStringLiteral("C (pF)"), QStringLiteral("22.00"),
                                      QStringLiteral("24.20"), QStringLiteral("10.0"), i == 1,
                                      i == 1 ? QStringLiteral("Vyměňte za 22 pF.") : QString()});
    }
    return page;
}

}  // namespace

class DesignSheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed; tools/install-deps installs it");
    }

    void isOnePageOfSearchableText_data()
    {
        QTest::addColumn<int>("crystals");
        QTest::addColumn<bool>("matched");
        QTest::addColumn<QString>("lastCrystal");
        QTest::newRow("8 crystals, matched to 50 ohm") << 8 << true << QStringLiteral("X8");
        QTest::newRow("20 crystals") << 20 << false << QStringLiteral("X20");
    }
    void isOnePageOfSearchableText()
    {
        QFETCH(int, crystals);
        QFETCH(bool, matched);
        QFETCH(QString, lastCrystal);
        const std::optional<study::DesignStudy> designed = Synthesized(crystals, matched);
        QVERIFY(designed);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("návrh.pdf"));
        QCOMPARE(sheet::SaveDesignSheetPdf(path, sheet::SheetOfStudy(designed->sheet, QDate(2026, 12, 16))),
                 std::nullopt);

        const QString info = PdfToolOutput(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

        const QString text = PdfToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        for (const QString& expected : {QStringLiteral("krystalový příčkový filtr"), QStringLiteral("16. 12. 2026"),
                                        QStringLiteral("4432.190 kHz"), QStringLiteral("CS1"), lastCrystal,
                                        QStringLiteral("Skupinové zpoždění"), QStringLiteral("Přenos S21")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        if (matched)
            QVERIFY2(text.contains(QStringLiteral("LM1")) && text.contains(QStringLiteral("µH")), qPrintable(text));

        // pdffonts: a header of two lines, then one line a font, "emb" the
        // fifth-from-last column.
        const QStringList fonts = PdfToolOutput(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(fonts.size() > 2);
        for (qsizetype i = 2; i < fonts.size(); ++i) {
            const QStringList columns = fonts[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 5 && columns[columns.size() - 5] == QStringLiteral("yes"), qPrintable(fonts[i]));
        }
    }

    // The filter as built on a second page, after the design's, whose text
    // is unchanged; as many diagnosed parts as fit, the rest counted.
    void aMeasurementAddsItsPage_data()
    {
        QTest::addColumn<int>("findings");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        const QStringList always{QStringLiteral("Změřený filtr proti návrhu"), QStringLiteral("filtr.s2p"),
                                 QStringLiteral("z karty „Návrh“"), QStringLiteral("Šířka -6 dB"),
                                 QStringLiteral("2.317 kHz"), QStringLiteral("3.21 dB"), QStringLiteral("odraz S11"),
                                 QStringLiteral("Přenos S21")};
        QTest::newRow("not diagnosed") << -1 << always + QStringList{QStringLiteral("nebyla spuštěna")}
                                       << QStringList{QStringLiteral("CP1"), QStringLiteral("další")};
        QTest::newRow("three parts diagnosed")
            << 3
            << always + QStringList{QStringLiteral("CP1"), QStringLiteral("CP3"), QStringLiteral("24.20"),
                                    QStringLiteral("Vyměňte za 22 pF.")}
            << QStringList{QStringLiteral("nebyla spuštěna"), QStringLiteral("další")};
        QTest::newRow("more parts than the page holds")
            << 80
            << always + QStringList{QStringLiteral("CP1"), QStringLiteral("méně významné části (")}
            << QStringList{QStringLiteral("CP80")};
    }
    void aMeasurementAddsItsPage()
    {
        QFETCH(int, findings);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        const std::optional<study::DesignStudy> designed = Synthesized(8, false);
        QVERIFY(designed);
        sheet::DesignSheet sheet = sheet::SheetOfStudy(designed->sheet, QDate(2026, 12, 16));
        QTemporaryDir folder;
        const QString alone = folder.filePath(QStringLiteral("samotny.pdf"));
        QCOMPARE(sheet::SaveDesignSheetPdf(alone, sheet), std::nullopt);
        sheet.measured = MeasuredPageOf(sheet.s21, findings);
        const QString path = folder.filePath(QStringLiteral("s_merenim.pdf"));
        QCOMPARE(sheet::SaveDesignSheetPdf(path, sheet), std::nullopt);

        const QString info = PdfToolOutput(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\n"))), qPrintable(info));
        const auto pageText = [](const QString& file, int page) {
            const QString number = QString::number(page);
            return PdfToolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), number,
                                                     QStringLiteral("-l"), number, file, QStringLiteral("-")});
        };
        const QString first = pageText(alone, 1);
        QVERIFY(first.contains(QStringLiteral("Přenos S21")));
        QCOMPARE(pageText(path, 1), first);
        const QString second = pageText(path, 2);
        for (const QString& text : expected)
            QVERIFY2(second.contains(text), qPrintable(text + QStringLiteral(" missing in:\n") + second));
        for (const QString& text : absent)
            QVERIFY2(!second.contains(text), qPrintable(text + QStringLiteral(" unexpected in:\n") + second));
    }

    void aFolderThatIsGoneIsToldInCzech()
    {
        const std::optional<study::DesignStudy> designed = Synthesized(4, false);
        QVERIFY(designed);
        const std::optional<QString> failure = sheet::SaveDesignSheetPdf(QStringLiteral("/nonexistent-rx57/návrh.pdf"),
                                                                         sheet::SheetOfStudy(designed->sheet, {}));
        QVERIFY(failure);
        QVERIFY2(failure->startsWith(QStringLiteral("Soubor /nonexistent-rx57/návrh.pdf nelze uložit")), qPrintable(*failure));
    }
};

RX57_GUI_TEST(DesignSheetTest)
#include "design_sheet_test.moc"
