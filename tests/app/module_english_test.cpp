// The workbench as the real program loads it: from its module, which holds
// its own copy of the core. Started in English, the module's core speaks
// English too: the figures the core words for the "Průběh" tab are English.
#include <QLibrary>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/workbench_view.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "english.h"
#include "gui_test_main.h"
#include "recording_boxes.h"

class ModuleEnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(configHome_.isValid());
        qputenv("XDG_CONFIG_HOME", configHome_.path().toUtf8());
        rx57::app::test::SpeakEnglish();
    }

    void theModulesCoreSpeaksEnglish()
    {
        using Create = rx57::app::WorkbenchView* (*)(rx57::app::MessageBoxes&, QWidget*);
        QLibrary module(QStringLiteral(RX57_WORKBENCH_MODULE));
        const auto create = reinterpret_cast<Create>(module.resolve("rx57_create_workbench"));
        QVERIFY2(create, qPrintable(module.errorString()));
        QWidget parent;
        rx57::app::WorkbenchView* view = create(boxes_, &parent);
        QVERIFY(view);

        const std::string series = rx57::CaptionText(rx57::kCaptionSeries),
                          load20 = rx57::CaptionText(rx57::kCaption20p), load30 = rx57::CaptionText(rx57::kCaption30p);
        rx57::WorkingValues values;
        const rx57::RunOutcome run = rx57::Calculate({"4432.19", "4433.33", "4433.00", "2.4", "10", series, load20, load30},
                                                     [] { return 4; }, values);
        QVERIFY(run.design);
        view->ShowDesign(*run.design, run.values);
        view->Widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(view->Widget()));
        // The language box names Czech in Czech, in either language.
        QStringList czech = rx57::app::test::CzechTextsShown(*view->Widget());
        czech.removeIf([](const QString& text) { return text.endsWith(QStringLiteral(": Čeština ")); });
        QCOMPARE(czech.join(QLatin1Char('\n')), QString());
        QVERIFY(boxes_.shown.isEmpty());
    }

private:
    QTemporaryDir configHome_;
    rx57::app::RecordingBoxes boxes_;
};

RX57_GUI_TEST(ModuleEnglishTest)
#include "module_english_test.moc"
