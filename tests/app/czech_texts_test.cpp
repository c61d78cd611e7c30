// Qt's own texts in Czech once the program has installed its translation,
// and a failed save told in Czech, naming the file, instead of the
// system's English.
#include <QDialogButtonBox>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/czech_qt_texts.h"
#include "gui_test_main.h"
#include "settings/whole_file.h"

namespace {

QStringList ActionTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts.append(action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0));
    return texts;
}

}  // namespace

class CzechTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(rx57::app::InstallCzechQtTexts(*QCoreApplication::instance())); }

    void theReportsContextMenuIsCzech()
    {
        QPlainTextEdit report(QStringLiteral("Zvlnění = 0.50 dB"));
        report.setReadOnly(true);
        const std::unique_ptr<QMenu> menu(report.createStandardContextMenu());
        const QStringList texts = ActionTexts(*menu);
        QVERIFY2(texts.contains(QStringLiteral("Kopírovat")), qPrintable(texts.join(QStringLiteral(", "))));
        QVERIFY2(texts.contains(QStringLiteral("Vybrat vše")), qPrintable(texts.join(QStringLiteral(", "))));
    }

    void theStandardButtonsAreCzech()
    {
        QDialogButtonBox buttons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text().remove(QLatin1Char('&')), QStringLiteral("Uložit"));
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Zrušit"));
    }

    // What a file dialog asks and says; Qt's widgets translate them the same way.
    void theFileDialogsQuestionsAreCzech_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::newRow("overwrite") << QStringLiteral("QFileDialog")
                                   << QStringLiteral("%1 already exists.\nDo you want to replace it?");
        QTest::newRow("save as") << QStringLiteral("QFileDialog") << QStringLiteral("Save As");
        QTest::newRow("file name") << QStringLiteral("QFileDialog") << QStringLiteral("File &name:");
    }
    void theFileDialogsQuestionsAreCzech()
    {
        QFETCH(QString, context);
        QFETCH(QString, english);
        const QString czech = QCoreApplication::translate(qPrintable(context), qPrintable(english));
        QVERIFY2(czech != english, qPrintable(czech));
    }

    void aSaveIntoAMissingFolderNamesTheFileAndTheFolder()
    {
        QTemporaryDir folder;
        const QString missing = folder.filePath(QStringLiteral("smazaná složka"));
        const QString file = missing + QStringLiteral("/průběh.csv");
        const std::optional<QString> failure = rx57::settings::WriteWholeFile(file, std::string_view("offset_hz,s21_db\n"));
        QVERIFY(failure.has_value());
        QCOMPARE(*failure, QStringLiteral("Soubor %1 nelze uložit: složka %2 neexistuje.").arg(file, missing));
        QVERIFY(!QDir(missing).exists());
    }
};

RX57_GUI_TEST(CzechTextsTest)
#include "czech_texts_test.moc"
