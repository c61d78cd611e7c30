#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "app/frm_filtr.h"
#include "app/workbench/design_inputs.h"
#include "app/workbench/window_place.h"
#include "app/workbench/workbench.h"
#include "calc/synthesis/synthesis.h"
#include "gui_test_main.h"
#include "recording_boxes.h"
#include "settings/language.h"
#include "settings/workbench_settings.h"
#include "settings_folder.h"
#include "settle.h"
#include "type_into.h"

using rx57::app::SettleWhile;
using rx57::app::DesignInputs;
using rx57::app::RecordingBoxes;
using rx57::app::ResponseTab;
using rx57::app::SettingsFolder;
using rx57::app::TfrmFiltr;
using rx57::app::Workbench;
using rx57::settings::Language;

namespace {

// Differs from what the window would write, so a store there would show.
const QByteArray kMainSettings = QByteArrayLiteral("; mine\r\n[DATA]\r\n1=4432.5\r\n6=2\r\n[OTHER]\r\nx=y\r\n");

using rx57::test::Type;

// Answers the file dialog that the next click opens with `path`, and tells
// the folder it opened in.
void AnswerNextFileDialog(const QString& path, QString* openedIn)
{
    QTimer::singleShot(0, [path, openedIn] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;  // openedIn stays empty, which the test reports
        *openedIn = dialog->directory().absolutePath();
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog hides it, but it is the dialog's own
    });
}

}  // namespace

class WorkbenchMemoryTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SettingsFolder> folder_;
    RecordingBoxes boxes_;
    std::unique_ptr<TfrmFiltr> form_;
    Workbench* window_ = nullptr;

    // A new session: the main window and, on its button, the workbench.
    Workbench& OpenWorkbench()
    {
        form_.reset();
        window_ = nullptr;
        form_ = std::make_unique<TfrmFiltr>(boxes_, [this](rx57::app::MessageBoxes& boxes, QWidget* parent) {
            // As the program's module makes it.
            window_ = new Workbench(boxes, parent, rx57::settings::DefaultWorkbenchPath());
            return window_;
        });
        form_->show();
        QTest::mouseClick(form_->btnPrubeh, Qt::LeftButton);
        if (!window_)
            qFatal("no workbench window");
        return *window_;
    }

    QString WorkbenchPath() const { return folder_->Folder() + QStringLiteral("/workbench.ini"); }

    QByteArray WorkbenchBytes() const
    {
        QFile file(WorkbenchPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        folder_ = std::make_unique<SettingsFolder>();
        QVERIFY(folder_->IsValid());
        QVERIFY(folder_->Write(kMainSettings));
        boxes_.Clear();
    }

    void cleanup()
    {
        form_.reset();
        window_ = nullptr;
        folder_.reset();
    }

    void theInputsComeBackInTheNextSession()
    {
        Workbench& first = OpenWorkbench();
        ResponseTab& response = *first.responseTab;
        Type(response.edC0, QStringLiteral("6.5"));
        Type(response.edQ, QStringLiteral("40000"));
        response.cbValues->setCurrentIndex(2);
        response.cbVariant->setCurrentIndex(1);
        DesignInputs& design = *first.designTab->inputs;
        Type(design.edC0, QStringLiteral("3.5"));
        Type(design.edQ, QStringLiteral("250000"));
        Type(design.sbCrystals, QStringLiteral("9"));
        Type(design.edRipple, QStringLiteral("0.35"));
        design.cbType->setCurrentIndex(2);  // Bessel
        design.cbLevel->setCurrentIndex(1);  // -3 dB
        design.cbValues->setCurrentIndex(3);
        // The main window's crystal and bandwidth are its own, not the workbench's.
        Type(design.edFs, QStringLiteral("9000"));
        Type(design.edB, QStringLiteral("3.3"));
        QCoreApplication::processEvents();
        // The last change waits for the event loop when the window goes.
        design.cbValues->setCurrentIndex(1);

        Workbench& second = OpenWorkbench();
        QCOMPARE(second.responseTab->edC0->value(), 6.5);
        QCOMPARE(second.responseTab->edQ->value(), 40000.0);
        QCOMPARE(second.responseTab->cbValues->currentIndex(), 2);
        QCOMPARE(second.responseTab->cbVariant->currentIndex(), 1);
        const DesignInputs& again = *second.designTab->inputs;
        QCOMPARE(again.edC0->value(), 3.5);
        QCOMPARE(again.edQ->value(), 250000.0);
        QCOMPARE(again.sbCrystals->value(), 9);
        QCOMPARE(again.edRipple->value(), 0.35);
        QCOMPARE(again.cbType->currentIndex(), 2);
        QVERIFY(!again.edRipple->isEnabled());
        QCOMPARE(again.cbLevel->currentIndex(), 1);
        QCOMPARE(again.cbValues->currentIndex(), 1);
        // fs and B come from the main window's fields (RX57.INI and the default B), not from the workbench.
        QCOMPARE(again.edFs->value(), 4432.5);
        QCOMPARE(again.edB->value(), 2.4);

        QVERIFY(!WorkbenchBytes().contains("9000"));
        QCOMPARE(folder_->Read(), kMainSettings);
        QCOMPARE(boxes_.errors, QStringList());
    }

    void theSaveFolderAndTheWindowsPlaceComeBackInTheNextSession()
    {
        QTemporaryDir files;
        const QString folder = files.filePath(QStringLiteral("filtry 8 MHz ☺"));
        QVERIFY(QDir().mkpath(folder));
        Workbench& first = OpenWorkbench();  // the fields' design, so there is something to save
        first.move(37, 41);
        first.resize(700, 480);
        QString openedIn;
        AnswerNextFileDialog(folder + QStringLiteral("/krivka.csv"), &openedIn);
        QTest::mouseClick(first.responseTab->btnSaveData, Qt::LeftButton);
        QCOMPARE(openedIn, QDir::currentPath());
        QVERIFY(QFile::exists(folder + QStringLiteral("/krivka.csv")));

        Workbench& second = OpenWorkbench();
        QCOMPARE(second.pos(), QPoint(37, 41));
        QCOMPARE(second.size(), QSize(700, 480));
        // The crystal of RX57.INI is narrower than the default B allows.
        Type(second.designTab->inputs->edB, QStringLiteral("1.2"));
        SettleWhile([&] { return second.designTab->SynthesisPending(); });
        // One folder for every save of both tabs.
        const QString plot = folder + QStringLiteral("/graf.png");
        const QString ladder = folder + QStringLiteral("/zapojeni.csv");
        for (const auto& [button, path] : {std::pair{second.responseTab->btnSavePlot, plot},
                                           std::pair{second.designTab->btnSaveLadder, ladder}}) {
            QVERIFY2(button->isEnabled(), qPrintable(path));
            openedIn.clear();
            AnswerNextFileDialog(path, &openedIn);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(openedIn, folder);
            QVERIFY(QFile::exists(path));
        }

        QVERIFY(WorkbenchBytes().contains("window.width=700"));
        QCOMPARE(folder_->Read(), kMainSettings);
        QCOMPARE(boxes_.errors, QStringList());
    }

    void unusableValuesGiveTheDefaultsOrTheNearestAllowed()
    {
        const QByteArray stored = QByteArrayLiteral("response.c0Pf=4,5\nresponse.q=1e99\nresponse.termination=7\n"
                                                    "design.crystals=99\ndesign.type=-1\ndesign.q=50\n"
                                                    "window.left=10\nwindow.top=10\nwindow.width=0\nwindow.height=500\n"
                                                    "folder=/nowhere/at/all\nlanguage=de\n");
        QFile file(WorkbenchPath());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size() && file.flush());
        file.close();

        Workbench& window = OpenWorkbench();
        QCOMPARE(window.responseTab->edC0->value(), 4.0);
        QCOMPARE(window.responseTab->edQ->value(), 10'000'000.0);
        QCOMPARE(window.responseTab->cbVariant->currentIndex(), 0);
        const DesignInputs& design = *window.designTab->inputs;
        QCOMPARE(design.sbCrystals->value(), rx57::synthesis::kMostCrystals);
        QCOMPARE(design.cbType->currentIndex(), 0);
        QCOMPARE(design.edQ->value(), 100.0);
        // A language the program does not speak: the one it speaks now.
        QCOMPARE(window.cbLanguage->currentText(), QStringLiteral("Čeština"));
        // No usable place: as on a first start.
        const rx57::app::WindowPlace first =
            rx57::app::PlaceWindow(std::nullopt, Workbench::kPreferredSize, window.minimumSizeHint(),
                                   Workbench::kFrameAllowance, window.screen()->availableGeometry());
        QCOMPARE(window.size(), first.size);
        QCOMPARE(window.pos(), first.frameTopLeft);
        // Opening the window is no change of the user's: the file stays.
        QCoreApplication::processEvents();
        QCOMPARE(WorkbenchBytes(), stored);
    }

    void aStoreThatFailsIsReportedOncePerSession()
    {
        // A folder where the file belongs cannot be read, so it is not replaced,
        // whoever runs the test.
        QVERIFY(QDir().mkpath(WorkbenchPath()));
        Workbench& window = OpenWorkbench();
        Type(window.responseTab->edC0, QStringLiteral("7"));
        QCoreApplication::processEvents();
        Type(window.designTab->inputs->edQ, QStringLiteral("30000"));
        QCoreApplication::processEvents();
        window.designTab->inputs->cbLevel->setCurrentIndex(1);
        QCoreApplication::processEvents();

        const QString expected = QStringLiteral("Nastavení pracovního stolu nelze uložit do souboru ") + WorkbenchPath()
            + QStringLiteral(": stávající soubor nelze přečíst, a proto ani bezpečně přepsat.");
        QCOMPARE(boxes_.errors, QStringList{expected});
        QVERIFY(QFileInfo(WorkbenchPath()).isDir());
        QCOMPARE(folder_->Read(), kMainSettings);
    }

    // Stored before the event loop runs again, since the program may be
    // closed at once to start it anew, and read back as the program reads
    // it at start.
    void theLanguageChosenIsStoredAtOnceForTheNextStart()
    {
        const auto stored = [] {
            using namespace rx57::settings;
            return StoredLanguage(WorkbenchSettings(DefaultWorkbenchPath()));
        };
        const QString note = QStringLiteral("Jazyk se změní při příštím spuštění programu.");
        Workbench& first = OpenWorkbench();
        // Nothing stored: the language spoken, Czech as on any machine without a desktop language.
        QCOMPARE(first.cbLanguage->currentText(), QStringLiteral("Čeština"));
        QTest::keyClick(first.cbLanguage, Qt::Key_Down);
        QCOMPARE(stored(), std::optional(Language::English));
        QVERIFY(WorkbenchBytes().contains("language=en\n"));
        QCOMPARE(boxes_.notices, QStringList{note});

        Workbench& second = OpenWorkbench();
        QCOMPARE(second.cbLanguage->currentText(), QStringLiteral("English"));
        // Back to the language spoken: nothing to wait for.
        QTest::keyClick(second.cbLanguage, Qt::Key_Up);
        QCOMPARE(stored(), std::optional(Language::Czech));

        QCOMPARE(boxes_.shown, QStringList{note});
        QCOMPARE(folder_->Read(), kMainSettings);
    }

    // Told even after a failed store of the inputs was told: the user asked
    // for this one and expects it at the next start.
    void aLanguageThatCannotBeStoredIsReported()
    {
        QVERIFY(QDir().mkpath(WorkbenchPath()));
        Workbench& window = OpenWorkbench();
        Type(window.responseTab->edC0, QStringLiteral("7"));
        QCoreApplication::processEvents();
        QCOMPARE(boxes_.errors.size(), 1);
        QTest::keyClick(window.cbLanguage, Qt::Key_Down);
        const QString expected = QStringLiteral("Nastavení pracovního stolu nelze uložit do souboru ") + WorkbenchPath()
            + QStringLiteral(": stávající soubor nelze přečíst, a proto ani bezpečně přepsat.");
        // Nothing to note of a choice that is not kept.
        QCOMPARE(boxes_.shown, (QStringList{expected, expected}));
        QCOMPARE(folder_->Read(), kMainSettings);
    }
};

RX57_GUI_TEST(WorkbenchMemoryTest)
#include "workbench_memory_test.moc"
