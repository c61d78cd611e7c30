// The printable design sheet as a PDF: one A4 page, its text real text a
// reader can select and search (checked with poppler's pdftotext), its
// fonts embedded (pdffonts), for the longest ladder the workbench designs
// as for a short one.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "calc/study/design_study.h"
#include "gui_test_main.h"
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

QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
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

        const QString info = Run(QStringLiteral("pdfinfo"), {path});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));

        const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
        for (const QString& expected : {QStringLiteral("krystalový příčkový filtr"), QStringLiteral("16. 12. 2026"),
                                        QStringLiteral("4432.190 kHz"), QStringLiteral("CS1"), lastCrystal,
                                        QStringLiteral("Skupinové zpoždění"), QStringLiteral("Přenos S21")})
            QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
        if (matched)
            QVERIFY2(text.contains(QStringLiteral("LM1")) && text.contains(QStringLiteral("µH")), qPrintable(text));

        // pdffonts: a header of two lines, then one line a font, "emb" the
        // fifth-from-last column.
        const QStringList fonts = Run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(fonts.size() > 2);
        for (qsizetype i = 2; i < fonts.size(); ++i) {
            const QStringList columns = fonts[i].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QVERIFY2(columns.size() >= 5 && columns[columns.size() - 5] == QStringLiteral("yes"), qPrintable(fonts[i]));
        }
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
