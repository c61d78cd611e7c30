// The main window in English, as `rx57 --lang en` shows it: no Czech left in
// its texts, every caption whole in the place the window gives it, and the
// report and the notices in English.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "english.h"
#include "gui_test_main.h"
#include "main_window_fixture.h"

using rx57::app::TfrmFiltr;
namespace english = rx57::app::test;

class MainWindowEnglishTest : public QObject, rx57::app::MainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { english::SpeakEnglish(); }
    void init() { InitCase(); }
    void cleanup() { CleanupCase(); }

    void theWindowReadsEnglish()
    {
        const TfrmFiltr& form = ShowForm();
        QCOMPARE(english::CzechTextsShown(form), QStringList());
        QCOMPARE(form.windowTitle(), QStringLiteral("Filter calculator ( version 1.1 - 7.11.2018 )"));
        QCOMPARE(form.lbSerMin->text(), QStringLiteral("1 - Series ( min kHz )"));
    }

    // The window places its captions by hand; a longer English word must
    // not be cut off.
    void everyCaptionFitsItsPlace()
    {
        const TfrmFiltr& form = ShowForm();
        QStringList cut;
        for (const QLabel* label : form.findChildren<const QLabel*>()) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                continue;
            if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
                cut << label->text();
        }
        for (const QAbstractButton* button : form.findChildren<const QAbstractButton*>())
            if (!button->text().isEmpty() && button->sizeHint().width() > button->width())
                cut << button->text();
        for (const QGroupBox* group : form.findChildren<const QGroupBox*>())
            if (group->fontMetrics().horizontalAdvance(group->title()) > group->width() - 16)
                cut << group->title();
        QCOMPARE(cut, QStringList());
    }

    void theReportAndTheNoticesAreEnglish()
    {
        const TfrmFiltr& form = ShowForm();
        SetFields({QStringLiteral("4433.33"), QStringLiteral("4432.19"), QStringLiteral("4433.00"),
                   QStringLiteral("2.4"), QStringLiteral("10")});
        ClickCalculate();
        const QString report = form.meRest->toPlainText();
        QVERIFY2(!english::ReadsCzech(report), qPrintable(report));
        QVERIFY(report.contains(QStringLiteral("1 - Series ( min kHz ) =4433.33 kHz")));
        QVERIFY(!boxes_.shown.isEmpty());
        for (const QString& text : boxes_.shown)
            QVERIFY2(!english::ReadsCzech(text), qPrintable(text));
        QVERIFY(boxes_.shown.front().startsWith(QStringLiteral("Warning!")));
    }
};

RX57_GUI_TEST(MainWindowEnglishTest)
#include "main_window_english_test.moc"
