// The printable design sheet as a PDF: one A4 page, its text real text a
// reader can select and search (checked with poppler's pdftotext), its
// fonts embedded (pdffonts), for the longest ladder the workbench designs
// as for a short one.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/workbench/design_sheet.h"
#include "app/workbench/design_sheet_content.h"
#include "calc/synthesis/synthesis.h"

namespace {

using namespace rx57;

std::optional<app::SheetSource> Synthesized(int crystals, bool matched)
{
    synthesis::SynthesisInputs in;
    in.fsHz = 4432190;
    in.lmH = 0.10212;
    in.c0Pf = 4;
    in.crystals = crystals;
    in.type = synthesis::ResponseType::Chebyshev;
    in.rippleDb = 0.5;
    in.bandwidthHz = 2400;
    const auto filter = synthesis::SynthesizeFilter(in);
    if (!filter)
        return std::nullopt;
    app::SheetSource source;
    source.subtitle = QStringLiteral("Čebyšev 0.5 dB, %1 krystalů, B = 2.400 kHz při -6 dB").arg(crystals);
    source.fsHz = in.fsHz;
    source.lmH = in.lmH;
    source.c0Pf = in.c0Pf;
    source.q = in.q;
    source.exact = filter->circuit;
    source.values = response::ValueChoice::E12Pair;
    if (matched)
        source.matching = circuit::Matching{};
    source.centreHz = filter->achieved.centreHz;
    const double centre = filter->achieved.centreHz - in.fsHz;
    source.loOffsetHz = centre - 3 * in.bandwidthHz;
    source.hiOffsetHz = centre + 3 * in.bandwidthHz;
    source.figures = {{QStringLiteral("Šířka pásma -6 dB"), QStringLiteral("2.400 kHz")}};
    return source;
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
        const std::optional<app::SheetSource> source = Synthesized(crystals, matched);
        QVERIFY(source);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("návrh.pdf"));
        QCOMPARE(app::SaveDesignSheetPdf(path, app::MakeDesignSheet(*source, QDate(2026, 12, 16))), std::nullopt);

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
        const std::optional<app::SheetSource> source = Synthesized(4, false);
        QVERIFY(source);
        const std::optional<QString> failure =
            app::SaveDesignSheetPdf(QStringLiteral("/nonexistent-rx57/návrh.pdf"), app::MakeDesignSheet(*source, {}));
        QVERIFY(failure);
        QVERIFY2(failure->startsWith(QStringLiteral("Soubor /nonexistent-rx57/návrh.pdf nelze uložit")), qPrintable(*failure));
    }
};

QTEST_MAIN(DesignSheetTest)
#include "design_sheet_test.moc"
