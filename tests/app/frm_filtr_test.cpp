/*
 * Drives the filter calculator's form with simulated clicks and keys, then checks the report text,
 * the recorded message boxes and the settings file, often against the calculation library run
 * directly on the same inputs. The fixture base holds the shared state: the form, the boxes and
 * the settings file. The form reads its settings when it opens, so a test writes the file before
 * it shows the form, and it destroys the form and shows a new one to check what was stored. A slot
 * named with "_data" supplies the rows for the slot of the same name without it.
 */
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/frm_filtr.h"
#include "app/report_printing.h"
#include "calc/calculation.h"
#include "calc/captions.h"
#include "gui_test_main.h"
#include "main_window_fixture.h"

using rx57::app::TfrmFiltr;
using rx57::app::WorkbenchViewFactory;

namespace {

// Stands in for the workbench that "Průběh filtru" opens.
class FakeWorkbench : public QWidget, public rx57::app::WorkbenchView {
public:
    // With a parent alone the widget would be drawn inside the form; Qt::Window makes it a
    // separate window while the parent still owns and deletes it.
    explicit FakeWorkbench(QWidget* parent) : QWidget(parent, Qt::Window) {}
    // Only complete designs are counted, so a test can tell that opening the workbench passed on a
    // calculated design and not a provisional or absent one.
    void ShowDesign(const rx57::DesignValues&, const rx57::WorkingValues&) override { ++designsShown; }
    void ShowProvisionalDesign(const rx57::DesignValues&, const rx57::WorkingValues&) override {}
    void ShowNoDesign() override {}
    QWidget* Widget() override { return this; }

    int designsShown = 0;
};

// Each text differs from the form's default for its field, so a run that silently used the
// defaults could not give the same report. The third begins with a space on purpose: it has to
// survive both the calculation and the settings file.
const QStringList kOtherTexts{QStringLiteral("4432.2"), QStringLiteral("4433.4"), QStringLiteral(" 4433.1"),
                              QStringLiteral("2.7"), QStringLiteral("12")};

// Compares the whole text, the ellipsis character included, and returns the first match, or
// nullptr when no entry has that text.
QAction* MenuAction(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

}  // namespace

// QObject has to stay the first base, because moc requires it of a class with several bases. The
// fixture is a private base: its members are used directly in the tests but are no part of this
// class's interface.
class FrmFiltrTest : public QObject, private rx57::app::MainWindowFixture {
    Q_OBJECT

private:
    // What the calculation library gives for the same inputs.
    rx57::RunOutcome CoreOutcome(const QStringList& texts, int filterIndex)
    {
        // The texts come in the order fs, f20, f30, B, ΔC, and there must be at least five of
        // them, as indexes 0 to 4 are read without a check.
        std::vector<std::string> utf8;
        for (const QString& text : texts)
            utf8.push_back(text.toStdString());
        // Needed only as an argument of the calculation; the tests look at the outcome alone.
        rx57::WorkingValues values;
        // The filter size is handed over as a function, not as a number. Here it returns the index
        // the test chose, so the library runs without any form.
        return rx57::Calculate({utf8[0], utf8[1], utf8[2], utf8[3], utf8[4], rx57::kCaptionSeries,
                                rx57::kCaption20p, rx57::kCaption30p},
                               [=] { return filterIndex; }, values);
    }

    QString CoreReport(const QStringList& texts, int filterIndex)
    {
        // Joined by line feeds with none after the last line, which is the form
        // QPlainTextEdit::toPlainText() returns, so the two can be compared directly.
        QStringList lines;
        for (const std::string& line : CoreOutcome(texts, filterIndex).report)
            lines.append(QString::fromStdString(line));
        return lines.join(QLatin1Char('\n'));
    }

    // Shown and active, as the keyboard shortcuts of a window need it.
    bool ShowActiveForm(WorkbenchViewFactory factory = {})
    {
        // Activation is up to the window system and comes some time after the request, hence the
        // wait. The result is false if the window does not become active in time, and callers have
        // to check it: without an active window a shortcut test would prove nothing.
        ShowForm(std::move(factory)).activateWindow();
        return QTest::qWaitForWindowActive(form_.get());
    }

    void CheckSizeButton(int filterIndex)
    {
        // The index counts from 1, so it must be 1 to 8: 1 clicks tbA and 8 reads names[7], tbH.
        // It is not the number of crystals: index 4 stands for 5 crystals and 7 for 8, but 8
        // stands for 10. A real click is used so that the button's handlers run as they do for a
        // user.
        const QString names[] = {QStringLiteral("tbA"), QStringLiteral("tbB"), QStringLiteral("tbC"),
                                 QStringLiteral("tbD"), QStringLiteral("tbE"), QStringLiteral("tbF"),
                                 QStringLiteral("tbG"), QStringLiteral("tbH")};
        QTest::mouseClick(form_->findChild<QRadioButton*>(names[filterIndex - 1]), Qt::LeftButton);
    }

    QList<QWidget*> VisiblePictures() const
    {
        // isVisible() is also false for a child of a window that is not shown, so the list means
        // something only after the form is shown. The casts give the pointers one common type,
        // which the braced list needs. The result keeps the order of that list.
        QList<QWidget*> visible;
        for (QWidget* picture : {static_cast<QWidget*>(form_->imSchema), static_cast<QWidget*>(form_->imgFiltr2x),
                                 static_cast<QWidget*>(form_->imgFiltr3x), static_cast<QWidget*>(form_->imgFiltr4x),
                                 static_cast<QWidget*>(form_->imgFiltr5x), static_cast<QWidget*>(form_->imgFiltr6x),
                                 static_cast<QWidget*>(form_->imgFiltr7x), static_cast<QWidget*>(form_->imgFiltr8x),
                                 static_cast<QWidget*>(form_->imgFiltr9x)})
            if (picture->isVisible())
                visible.append(picture);
        return visible;
    }

private slots:
    // Qt Test calls init() and cleanup() around each test function and again around each data row,
    // so rows do not build on one another.
    void init() { InitCase(); }
    void cleanup() { CleanupCase(); }

    void firstStartShowsDefaultsAndFiveCrystals()
    {
        // Nothing is stored yet, so what is shown here are the form's own defaults; other tests
        // rely on them, such as 5 crystals being selected.
        TfrmFiltr& form = ShowForm();
        QCOMPARE(form.windowTitle(), QStringLiteral("Filtr kalkulátor ( verze 1.1 - 7.11.2018 )"));
        QCOMPARE(form.size(), QSize(905, 772));
        QCOMPARE(form.pos(), QPoint(361, 203));
        QCOMPARE(form.edfs->text(), QStringLiteral("4432.19"));
        QCOMPARE(form.edfs1->text(), QStringLiteral("4433.33"));
        QCOMPARE(form.edfs2->text(), QStringLiteral("4433.00"));
        QCOMPARE(form.edB->text(), QStringLiteral("2.4"));
        QCOMPARE(form.edRozC->text(), QStringLiteral("10"));
        QVERIFY(form.tbD->isChecked());
        QCOMPARE(form.GetFilterIndex(), 4);
        QVERIFY(form.rbFiltry->isChecked());
        QCOMPARE(VisiblePictures(), QList<QWidget*>{form.imgFiltr5x});
        QVERIFY(form.meRest->toPlainText().isEmpty());
        // The form's own focusWidget() is asked, not the application's, because it answers even
        // when the window is not active.
        QCOMPARE(form.focusWidget(), static_cast<QWidget*>(form.meRest));
        QVERIFY2(!QFile::exists(settings_.Path()), "a load creates nothing");
    }

    void storedFilterIndex_data()
    {
        // There are two different fallbacks. A value that cannot be used (0, 9, -2, 3.0, text,
        // empty) leaves tbC checked, while a file without the key selects tbD. Usable values run
        // from 1 to 8.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("checked");
        QTest::newRow("6=3 keeps 4 krystaly") << QByteArray("[DATA]\n6=3\n") << QStringLiteral("tbC");
        QTest::newRow("6=8 is 10 krystalu") << QByteArray("[DATA]\n6=8\n") << QStringLiteral("tbH");
        // Both hexadecimal prefixes, "$" and "0x", are accepted: $7 is 7 and selects tbG, 0x2 is 2
        // and selects tbB.
        QTest::newRow("6=$7 hexadecimal") << QByteArray("[DATA]\n6=$7\n") << QStringLiteral("tbG");
        QTest::newRow("6=0x2 hexadecimal") << QByteArray("[DATA]\n6=0x2\n") << QStringLiteral("tbB");
        QTest::newRow("6=0 ignored") << QByteArray("[DATA]\n6=0\n") << QStringLiteral("tbC");
        QTest::newRow("6=9 ignored") << QByteArray("[DATA]\n6=9\n") << QStringLiteral("tbC");
        QTest::newRow("6=-2 ignored") << QByteArray("[DATA]\n6=-2\n") << QStringLiteral("tbC");
        QTest::newRow("6=3.0 ignored") << QByteArray("[DATA]\n6=3.0\n") << QStringLiteral("tbC");
        QTest::newRow("6=abc ignored") << QByteArray("[DATA]\n6=abc\n") << QStringLiteral("tbC");
        QTest::newRow("6 empty ignored") << QByteArray("[DATA]\n6=\n") << QStringLiteral("tbC");
        QTest::newRow("6 missing is 5 krystalu") << QByteArray("[DATA]\n1=4000\n") << QStringLiteral("tbD");
        // 5000 digits fit no integer type. The value has to count as unusable, not wrap round to
        // some number that happens to lie in the range.
        QTest::newRow("6 of thousands of digits") << QByteArray("[DATA]\n6=" + QByteArray(5000, '7') + "\n")
                                                  << QStringLiteral("tbC");
    }

    void storedFilterIndex()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, checked);
        // Written before the form is shown, since the form takes the index from the file as it
        // opens.
        QVERIFY(settings_.Write(file));
        TfrmFiltr& form = ShowForm();
        auto* button = form.findChild<QRadioButton*>(checked);
        QVERIFY(button);
        QVERIFY(button->isChecked());
        // An unusable index is passed over silently: the user gets no message box for it.
        QVERIFY(boxes_.notices.isEmpty() && boxes_.errors.isEmpty());
        QCOMPARE(VisiblePictures().size(), 1);
    }

    void storedIndexAlreadyCheckedRaisesNoClick()
    {
        QVERIFY(settings_.Write("[DATA]\n6=3\n"));
        // Built by hand instead of with ShowForm(), so that the spy can be attached between
        // construction and show() and sees a toggle raised while the form opens.
        form_ = std::make_unique<TfrmFiltr>(boxes_);
        QSignalSpy toggles(form_->tbC, &QRadioButton::toggled);
        form_->show();
        QCOMPARE(toggles.count(), 0);
        // The picture has to match the stored size even though no toggle was there to trigger the
        // change.
        QCOMPARE(VisiblePictures(), QList<QWidget*>{form_->imgFiltr4x});
    }

    void storedTextsComeBackAsStored()
    {
        // The values are taken as text and not checked on loading: the decimal comma and the "x"
        // reach the fields unchanged. The quotes are removed but keep the spaces inside them, and
        // CR LF line ends are accepted.
        QVERIFY(settings_.Write("[DATA]\r\n1=4432,19\r\n2=\r\n3=\" 4433.00 \"\r\n4=x\r\n5=20\r\n"));
        TfrmFiltr& form = ShowForm();
        QCOMPARE(form.edfs->text(), QStringLiteral("4432,19"));
        QCOMPARE(form.edfs1->text(), QString());  // not replaced by its default
        QCOMPARE(form.edfs2->text(), QStringLiteral(" 4433.00 "));
        QCOMPARE(form.edB->text(), QStringLiteral("x"));
        QCOMPARE(form.edRozC->text(), QStringLiteral("20"));
    }

    void calculateStoresThenShowsTheLibrarysReport()
    {
        TfrmFiltr& form = ShowForm();
        // The leading space of the third text is the point of interest: it must neither stop the
        // calculation nor get lost in the file.
        const QStringList texts{QStringLiteral("4432.2"), QStringLiteral("4433.4"), QStringLiteral(" 4433.1"),
                                QStringLiteral("2.7"), QStringLiteral("12")};
        SetFields(texts);
        QTest::mouseClick(form.tbB, Qt::LeftButton);
        ClickCalculate();
        QCOMPARE(form.meRest->toPlainText(), CoreReport(texts, 2));
        QVERIFY(boxes_.notices.isEmpty() && boxes_.errors.isEmpty());
        const QByteArray stored = settings_.Read();
        // The value with the leading space is the only one written in quotes; without them the
        // space could not be told from padding. The size is stored as its index: tbB is 2.
        QCOMPARE(stored, QByteArray("[DATA]\n1=4432.2\n2=4433.4\n3=\" 4433.1\"\n4=2.7\n5=12\n6=2\n"));

        // The first form is destroyed before the next one is made, so the texts seen below can
        // only come from the file.
        form_.reset();
        TfrmFiltr& again = ShowForm();
        QCOMPARE(again.edfs2->text(), QStringLiteral(" 4433.1"));
        QVERIFY(again.tbB->isChecked());
    }

    void emptyFieldIsStoredThenNoticed()
    {
        // A successful calculation comes first, so that there is a report which the refused one
        // must leave in place.
        TfrmFiltr& form = ShowForm();
        ClickCalculate();
        const QString previous = form.meRest->toPlainText();
        QVERIFY(!previous.isEmpty());
        form.edB->clear();
        ClickCalculate();
        QCOMPARE(boxes_.notices, QStringList{QStringLiteral("Nejsou vyplněny všechny vstupní hodnoty!")});
        QCOMPARE(form.meRest->toPlainText(), previous);
        // Storing comes before the check of the inputs, so the empty text is in the file although
        // nothing was calculated, and the next start shows it empty instead of the default.
        QVERIFY(settings_.Read().contains("\n4=\n"));
        form_.reset();
        QCOMPARE(ShowForm().edB->text(), QString());
    }

    void unreadableFieldIsStoredThenNoticed()
    {
        TfrmFiltr& form = ShowForm();
        // A decimal comma is not read as a number. Unlike an empty field it gets the notice about
        // wrong input, but it too is stored first.
        form.edfs->setText(QStringLiteral("4432,19"));
        ClickCalculate();
        QCOMPARE(boxes_.notices, QStringList{QStringLiteral("Chyba v zadání vstupních hodnot!")});
        QVERIFY(form.meRest->toPlainText().isEmpty());
        QVERIFY(settings_.Read().contains("1=4432,19"));
    }

    void orderWarningThenFullReport()
    {
        TfrmFiltr& form = ShowForm();
        // The readings for 20p and 30p are swapped. A larger load capacitance gives a lower
        // frequency, so the expected order is fs < f30 < f20; here f20 is 4433.00 and f30 is
        // 4433.33.
        SetFields({QStringLiteral("4432.19"), QStringLiteral("4433.00"), QStringLiteral("4433.33"),
                   QStringLiteral("2.4"), QStringLiteral("10")});
        ClickCalculate();
        // The order warning, then, after the report, the warning about its
        // negative values.
        QCOMPARE(boxes_.notices.size(), 2);
        QVERIFY(boxes_.notices[0].startsWith(QStringLiteral("Upozornění!")));
        // The notice carries carriage returns that are not meant for display; they have to be gone
        // before the lines are counted.
        const QString shown = rx57::app::AsDisplayedText(boxes_.notices[0]);
        QVERIFY(!shown.contains(QLatin1Char('\r')));
        QCOMPARE(shown.split(QLatin1Char('\n')).size(), 7);
        QVERIFY(boxes_.notices[1].contains(QStringLiteral("Frekvence nejsou v očekávaném pořadí")));
        // The last line of the report is there, with a negative capacitance, so the warning did
        // not stop the calculation.
        QVERIFY(form.meRest->toPlainText().endsWith(QStringLiteral(" CN  = -45 pF")));
    }

    void arithmeticErrorKeepsSevenLinesAndShowsTheErrorBox()
    {
        TfrmFiltr& form = ShowForm();
        // A bandwidth of zero is readable as a number, so it passes the input check and fails only
        // inside the calculation. The lines finished before the error stay in the report: 7 of the
        // 16 a complete one has for 5 crystals.
        form.edB->setText(QStringLiteral("0"));
        ClickCalculate();
        QCOMPARE(boxes_.errors, QStringList{QStringLiteral("Floating point division by zero.")});
        QCOMPARE(form.meRest->toPlainText().split(QLatin1Char('\n')).size(), 7);
        // Forgets the first error, so that the check below speaks only of the second calculation.
        boxes_.Clear();
        form.edB->setText(QStringLiteral("2.4"));
        ClickCalculate();
        QVERIFY(boxes_.errors.isEmpty());
        QCOMPARE(form.meRest->toPlainText().split(QLatin1Char('\n')).size(), 16);
    }

    // The error box exactly as it has always been, then what to correct.
    void arithmeticErrorThenItsCzechCause_data()
    {
        // One cause can go with two errors. In floating point 0/0 is an invalid operation, while a
        // nonzero number divided by 0 is a division by zero, so three equal readings and just f20
        // = f30 end in different boxes but name the same cause.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("cause");
        const QString equalReadings =
            QStringLiteral("Pravděpodobná příčina: dvě čtení jsou stejná (fs, f20 a f30 se musí lišit).");
        QTest::newRow("ΔC = 0 -> division by zero, ΔC named")
            << QStringList{QStringLiteral("4432.19"), QStringLiteral("4433.33"), QStringLiteral("4433.00"),
                           QStringLiteral("2.4"), QStringLiteral("0")}
            << QStringLiteral("Floating point division by zero.") << QStringLiteral("Pravděpodobná příčina: ΔC je 0.");
        QTest::newRow("fs = f20 = f30 -> invalid operation, equal readings named")
            << QStringList{QStringLiteral("4432.19"), QStringLiteral("4432.19"), QStringLiteral("4432.19"),
                           QStringLiteral("2.4"), QStringLiteral("10")}
            << QStringLiteral("Invalid floating point operation.") << equalReadings;
        QTest::newRow("f20 = f30 -> division by zero, equal readings named")
            << QStringList{QStringLiteral("4432.19"), QStringLiteral("4433.33"), QStringLiteral("4433.33"),
                           QStringLiteral("2.4"), QStringLiteral("10")}
            << QStringLiteral("Floating point division by zero.") << equalReadings;
    }

    void arithmeticErrorThenItsCzechCause()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, error);
        QFETCH(QString, cause);
        ShowForm();
        SetFields(texts);
        ClickCalculate();
        QCOMPARE(boxes_.errors, QStringList{error});
        // Any order warning comes first; the cause right after the error.
        QVERIFY(boxes_.shown.size() >= 2);
        // Only the combined list keeps the order between errors and notices. Its last two entries
        // are compared because an order warning may stand before them.
        QCOMPARE(boxes_.shown.mid(boxes_.shown.size() - 2), (QStringList{error, cause}));
        QCOMPARE(boxes_.notices.last(), cause);
    }

    void overflowHasNoCauseToName()
    {
        TfrmFiltr& form = ShowForm();
        // 1e-310 is below the normal range of a double but still not zero. Dividing by it
        // therefore overflows instead of being a division by zero, and the inputs show no zero or
        // equal readings to blame.
        form.edRozC->setText(QStringLiteral("1e-310"));
        ClickCalculate();
        QCOMPARE(boxes_.shown, QStringList{QStringLiteral("Floating point overflow.")});
    }

    void failedStoreShowsTheErrorAndDoesNotCalculate()
    {
        // A file cannot be opened for writing where a folder has its name, which makes the store
        // fail on any platform.
        QDir().mkpath(settings_.Path());  // a folder where the file should be
        TfrmFiltr& form = ShowForm();
        ClickCalculate();
        QCOMPARE(boxes_.errors, QStringList{QStringLiteral("Unable to write to RX57.INI.")});
        // An empty report and no notices show that a failed store ends the click before the inputs
        // are even judged.
        QVERIFY(form.meRest->toPlainText().isEmpty());
        QVERIFY(boxes_.notices.isEmpty());
    }

    void sizeAndPictureChoiceKeepTheReport()
    {
        TfrmFiltr& form = ShowForm();
        ClickCalculate();
        // The report is not cleared when the size changes. It describes the size of the last
        // calculation until the next one, whatever picture is shown.
        const QString report = form.meRest->toPlainText();
        QTest::mouseClick(form.tbH, Qt::LeftButton);
        QCOMPARE(VisiblePictures(), QList<QWidget*>{form.imgFiltr9x});
        QCOMPARE(form.GetFilterIndex(), 8);
        QCOMPARE(form.meRest->toPlainText(), report);

        QTest::mouseClick(form.rbSchema, Qt::LeftButton);
        QCOMPARE(VisiblePictures(), QList<QWidget*>{form.imSchema});
        // While the schema is shown, a new size changes no picture, but it does count: the next
        // report is for 8 crystals, and switching back to the filter pictures shows the one for
        // that size.
        QTest::mouseClick(form.tbG, Qt::LeftButton);
        QCOMPARE(VisiblePictures(), QList<QWidget*>{form.imSchema});
        ClickCalculate();
        QCOMPARE(form.meRest->toPlainText().split(QLatin1Char('\n')).at(1), QStringLiteral(" Filtr 8 krystalů "));
        QTest::mouseClick(form.rbFiltry, Qt::LeftButton);
        QCOMPARE(VisiblePictures(), QList<QWidget*>{form.imgFiltr8x});
    }

    void clickOnTheCheckedButtonRunsNoHandler()
    {
        TfrmFiltr& form = ShowForm();
        // Both buttons clicked here are checked from the start. Clicking a checked radio button of
        // an exclusive group leaves it checked and emits no toggled signal.
        QSignalSpy toggles(form.rbFiltry, &QRadioButton::toggled);
        QTest::mouseClick(form.rbFiltry, Qt::LeftButton);
        QTest::mouseClick(form.tbD, Qt::LeftButton);
        QCOMPARE(toggles.count(), 0);
        QVERIFY(form.tbD->isChecked());
    }

    void enterOrSpaceInAFieldDoesNotCalculate()
    {
        TfrmFiltr& form = ShowForm();
        form.edfs->setFocus();
        QTest::keyClick(form.edfs, Qt::Key_Return);
        QTest::keyClick(form.edfs, Qt::Key_Enter);
        QTest::keyClick(form.edB, Qt::Key_Space);
        QVERIFY(form.meRest->toPlainText().isEmpty());
        // A calculation stores the fields before anything else, so a missing file proves that none
        // was started, not merely that no report came of it.
        QVERIFY(!QFile::exists(settings_.Path()));
        // A button that cannot take the focus cannot be pressed by Space or Enter typed by
        // mistake.
        QCOMPARE(form.btnVypocet->focusPolicy(), Qt::NoFocus);
    }

    void shortcutCalculatesAsTheClickDoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("focus");
        // Variables of the flags type are used because a row's values must have exactly the type
        // of their column, and a bare enumerator such as Qt::ControlModifier has another one.
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
        QTest::newRow("F9 in the report") << int(Qt::Key_F9) << none << QStringLiteral("meRest");
        QTest::newRow("F9 in a field") << int(Qt::Key_F9) << none << QStringLiteral("edfs2");
        QTest::newRow("F9 on a size button") << int(Qt::Key_F9) << none << QStringLiteral("tbF");
        QTest::newRow("Ctrl+Return in a field") << int(Qt::Key_Return) << ctrl << QStringLiteral("edB");
        QTest::newRow("Ctrl+Return in the report") << int(Qt::Key_Return) << ctrl << QStringLiteral("meRest");
        // The keypad's key is Qt::Key_Enter with the keypad modifier, not Qt::Key_Return, so it
        // has to be tried separately.
        QTest::newRow("Ctrl+keypad Enter in a field")
            << int(Qt::Key_Enter) << (ctrl | Qt::KeypadModifier) << QStringLiteral("edRozC");
        QTest::newRow("Ctrl+keypad Enter on the picture choice")
            << int(Qt::Key_Enter) << (ctrl | Qt::KeypadModifier) << QStringLiteral("rbFiltry");
    }

    void shortcutCalculatesAsTheClickDoes()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, focus);

        // The first half calculates by a click and keeps the report and the file as the reference
        // for the shortcut.
        ShowForm();
        SetFields(kOtherTexts);
        CheckSizeButton(6);
        ClickCalculate();
        const QString clickedReport = form_->meRest->toPlainText();
        const QByteArray clickedSettings = settings_.Read();
        QVERIFY(!clickedReport.isEmpty());
        // Form and file are both cleared; otherwise the second form would open with the texts and
        // size of the first run, and the comparison would no longer show that they were entered
        // again.
        form_.reset();
        settings_.Clear();

        QVERIFY(ShowActiveForm());
        SetFields(kOtherTexts);
        CheckSizeButton(6);
        auto* target = form_->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        // Makes sure that the focus really moved: the shortcut has to work from this very control.
        QCOMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCOMPARE(form_->meRest->toPlainText(), clickedReport);
        QCOMPARE(settings_.Read(), clickedSettings);
        QVERIFY(boxes_.notices.isEmpty() && boxes_.errors.isEmpty());
        QCOMPARE(QApplication::focusWidget(), target);  // the button still takes no focus
    }

    void keysThatDoNotCalculate_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Return in a field") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QStringLiteral("edfs");
        QTest::newRow("keypad Enter in a field")
            << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << QStringLiteral("edB");
        QTest::newRow("Space in a field") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << QStringLiteral("edRozC");
        QTest::newRow("Shift+Return in a field")
            << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringLiteral("edfs1");
        QTest::newRow("Return in the report") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QStringLiteral("meRest");
    }

    void keysThatDoNotCalculate()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, focus);
        // The window has to be active here too. In an inactive one no shortcut would fire, and the
        // test would pass for the wrong reason.
        QVERIFY(ShowActiveForm());
        auto* target = form_->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), modifiers);
        QVERIFY(form_->meRest->toPlainText().isEmpty());
        QVERIFY(!QFile::exists(settings_.Path()));
    }

    void ctrlPOpensTheWorkbenchAsTheClickDoes_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("from a field") << QStringLiteral("edfs");
        QTest::newRow("from the report") << QStringLiteral("meRest");
    }

    void ctrlPOpensTheWorkbenchAsTheClickDoes()
    {
        QFETCH(QString, focus);
        // Stays null until the form calls the factory, so it also shows that the workbench is made
        // only when asked for.
        FakeWorkbench* opened = nullptr;
        QVERIFY(ShowActiveForm([&](rx57::app::MessageBoxes&, QWidget* parent) {
            opened = new FakeWorkbench(parent);
            return opened;
        }));
        // Calculates first, so that there is a design for the workbench to show.
        QTest::keyClick(form_->edB, Qt::Key_F9);
        auto* target = form_->findChild<QWidget*>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
        QVERIFY(opened);
        // The fake has two bases, so its WorkbenchView part may lie at another address than the
        // object itself; the cast compares like with like.
        QCOMPARE(form_->Response(), static_cast<rx57::app::WorkbenchView*>(opened));
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->designsShown, 1);  // the design just calculated, as after a click
        QVERIFY(boxes_.errors.isEmpty());
    }

    void tooltipsSayWhatToType_data()
    {
        // Only fragments are listed, those that name the quantity, the unit or the shortcut, so
        // the rest of a tooltip can be reworded freely.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QStringList>("fragments");
        QTest::newRow("calculate") << QStringLiteral("btnVypocet")
                                   << QStringList{QStringLiteral("Vypočítat filtr (F9, Ctrl+Enter)")};
        QTest::newRow("response") << QStringLiteral("btnPrubeh") << QStringList{QStringLiteral("(Ctrl+P)")};
        QTest::newRow("series") << QStringLiteral("edfs")
                                << QStringList{QStringLiteral("Sériová rezonance"), QStringLiteral("v kHz")};
        QTest::newRow("20p") << QStringLiteral("edfs1") << QStringList{QStringLiteral("20 pF"), QStringLiteral("v kHz")};
        QTest::newRow("30p") << QStringLiteral("edfs2") << QStringList{QStringLiteral("30 pF"), QStringLiteral("v kHz")};
        QTest::newRow("bandwidth") << QStringLiteral("edB")
                                   << QStringList{QStringLiteral("6 dB"), QStringLiteral("v kHz (ne v Hz)")};
        QTest::newRow("capacitance difference")
            << QStringLiteral("edRozC")
            << QStringList{QStringLiteral("rozdíl obou zatěžovacích kondenzátorů (30p - 20p)"), QStringLiteral("v pF")};
    }

    void tooltipsSayWhatToType()
    {
        QFETCH(QString, control);
        QFETCH(QStringList, fragments);
        auto* widget = ShowForm().findChild<QWidget*>(control);
        QVERIFY(widget);
        for (const QString& fragment : fragments)
            QVERIFY2(widget->toolTip().contains(fragment), qPrintable(widget->toolTip()));
    }

    void implausibleDesignWarnsAfterTheReport_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("filterIndex");
        QTest::addColumn<QString>("warning");  // a line of the warning; empty: none
        // Replaces one field of the defaults: 3 is B and 4 is ΔC. with(3, "2.4") puts in the
        // default itself and so leaves the inputs unchanged.
        const auto with = [](int field, const char* text) {
            QStringList texts = kDefaultFields;
            texts[field] = QString::fromUtf8(text);
            return texts;
        };
        QTest::newRow("defaults, 2 crystals: none") << with(3, "2.4") << 1 << QString();
        QTest::newRow("defaults, 10 crystals: none") << with(3, "2.4") << 8 << QString();
        QTest::newRow("B of 1 kHz, 6 crystals: none") << with(3, "1") << 5 << QString();
        QTest::newRow("B negative") << with(3, "-2.4") << 4 << QStringLiteral("Šířka pásma B není kladná.");
        QTest::newRow("delta C negative") << with(4, "-10") << 3
                                          << QStringLiteral("Rozdíl kapacit měření (30p - 20p) není kladný.");
        // 2400 is the default 2.4 kHz typed in Hz.
        QTest::newRow("B in Hz") << with(3, "2400") << 6 << QStringLiteral("se zadává v kHz, ne v Hz");
        QTest::newRow("zero capacitors of a tiny delta C") << with(4, "0.001") << 2
                                                           << QStringLiteral("po zaokrouhlení 0 pF");
    }

    void implausibleDesignWarnsAfterTheReport()
    {
        QFETCH(QStringList, texts);
        QFETCH(int, filterIndex);
        QFETCH(QString, warning);
        TfrmFiltr& form = ShowForm();
        SetFields(texts);
        CheckSizeButton(filterIndex);
        ClickCalculate();

        // The library is run on the same inputs to get the full text of the warning; the row holds
        // only a fragment of it. The check of Passed() ties the row to the library's own verdict
        // before the form is judged.
        const rx57::RunOutcome core = CoreOutcome(texts, filterIndex);
        QCOMPARE(core.check.Passed(), warning.isEmpty());
        QStringList expected;
        if (!warning.isEmpty())
            expected.append(QString::fromStdString(rx57::ImplausibleDesignNotice(core.check).text));
        // The lists are compared whole, so a second or unexpected notice fails as well.
        QCOMPARE(boxes_.notices, expected);
        if (!warning.isEmpty())
            QVERIFY2(boxes_.notices[0].contains(warning), qPrintable(boxes_.notices[0]));
        QVERIFY(boxes_.errors.isEmpty());
        // The report and the settings file as without the warning.
        QCOMPARE(form.meRest->toPlainText(), CoreReport(texts, filterIndex));
        // The first arg() fills %1 to %5 in one pass, and the second takes the lowest placeholder
        // left, %6. For ΔC of -10 with index 3 the file ends in "5=-10" and "6=3".
        QCOMPARE(settings_.Read(), QStringLiteral("[DATA]\n1=%1\n2=%2\n3=%3\n4=%4\n5=%5\n6=%6\n")
                                       .arg(texts[0], texts[1], texts[2], texts[3], texts[4])
                                       .arg(filterIndex)
                                       .toLatin1());
    }

    void reportMenuAddsSaveAndPrintToTheStandardEntries()
    {
        TfrmFiltr& form = ShowForm();
        QCOMPARE(form.meRest->contextMenuPolicy(), Qt::CustomContextMenu);
        const auto check = [&](bool enabled) {
            // The menu is built anew on each call and belongs to the caller; whether its entries
            // are enabled depends on the report at that moment.
            const std::unique_ptr<QMenu> menu = form.CreateReportMenu();
            QStringList names;
            for (const QAction* action : menu->actions())
                names.append(action->objectName());
            // Qt's own entries are found by object name, because their texts depend on the
            // language.
            QVERIFY2(names.contains(QStringLiteral("edit-copy")), qPrintable(names.join(QLatin1Char(','))));
            QVERIFY(names.contains(QStringLiteral("select-all")));
            for (const QString& text : {QStringLiteral("Uložit zprávu…"), QStringLiteral("Tisk…")}) {
                const QAction* action = MenuAction(*menu, text);
                QVERIFY2(action, qPrintable(text));
                QCOMPARE(action->isEnabled(), enabled);
            }
        };
        check(false);  // nothing to save or print yet
        ClickCalculate();
        check(true);
    }

    void saveReport_data()
    {
        // The rows cover a new file, a replaced one, a cancelled dialog and a path that cannot be
        // written.
        QTest::addColumn<QString>("name");  // in a temporary folder; empty: the user cancels
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<bool>("fails");
        QTest::newRow("new file") << QStringLiteral("zpráva.txt") << QByteArray() << false;
        QTest::newRow("over an older file") << QStringLiteral("filtr.txt") << QByteArray("old\n") << false;
        QTest::newRow("cancelled: nothing written") << QString() << QByteArray() << false;
        QTest::newRow("into a missing folder: the error names the file")
            << QStringLiteral("chybí/filtr.txt") << QByteArray() << true;
    }

    void saveReport()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, before);
        QFETCH(bool, fails);
        QTemporaryDir files;
        // Cancelling is an empty path. It is kept apart because joining an empty name to the
        // folder would give the folder's path.
        const QString path = name.isEmpty() ? QString() : files.filePath(name);
        if (!before.isEmpty()) {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
        }
        TfrmFiltr& form = ShowForm();
        // Index 8 is 10 crystals, whose heading contains a letter outside ASCII, so the encoding
        // of the file can be checked.
        CheckSizeButton(8);
        ClickCalculate();
        QWidget* askedWith = nullptr;
        // Takes the place of the file dialog, which would wait for a user. The parent it is given
        // is kept to check that the dialog would belong to the form.
        form.SetReportFileNameAsker([&](QWidget* parent) {
            askedWith = parent;
            return path;
        });
        const std::unique_ptr<QMenu> menu = form.CreateReportMenu();
        MenuAction(*menu, QStringLiteral("Uložit zprávu…"))->trigger();
        QCOMPARE(askedWith, static_cast<QWidget*>(&form));
        QVERIFY(boxes_.notices.isEmpty());

        if (fails) {
            QCOMPARE(boxes_.errors.size(), 1);
            // Only the start is compared: what follows the colon is the reason for the failure,
            // and its wording may differ between systems.
            const QString start = QStringLiteral("Zprávu nelze uložit do souboru \"%1\": ").arg(QDir::toNativeSeparators(path));
            QVERIFY2(boxes_.errors[0].startsWith(start), qPrintable(boxes_.errors[0]));
            QVERIFY(!QFile::exists(path));
            return;
        }
        QVERIFY(boxes_.errors.isEmpty());
        if (path.isEmpty()) {
            QCOMPARE(QDir(files.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
            return;
        }
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        // The file ends with a line feed that the text in the window does not have. Comparing all
        // bytes also shows that nothing of an older file is left.
        QCOMPARE(bytes, (form.meRest->toPlainText() + QLatin1Char('\n')).toUtf8());
        QVERIFY(bytes.contains("\n Filtr 10 krystal\xc5\xaf \n"));  // UTF-8, not Windows-1250
        // 21 line feeds are 21 lines, one for each of the five extra crystals more than the 16 of
        // a 5-crystal report.
        QCOMPARE(bytes.count('\n'), qsizetype(21));
    }

    void printRendersTheReport()
    {
        QTemporaryDir files;
        TfrmFiltr& form = ShowForm();
        ClickCalculate();
        // PDF output to a file needs no installed printer. Only the signature at the start of the
        // file is checked, not the look of the page.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(files.filePath(QStringLiteral("zprava.pdf")));
        rx57::app::RenderReport(*form.meRest, printer);
        QFile pdf(printer.outputFileName());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    // The window prints through its module: the one built is loaded, its
    // entry point asks for a printer, and declining prints nothing and
    // reports nothing.
    void printModuleAsksForAPrinter()
    {
        QLibrary module(QStringLiteral(RX57_PRINT_MODULE));
        using PrintFunction = void (*)(QWidget*, const QPlainTextEdit&, rx57::app::MessageBoxes&);
        // resolve() loads the module if needed and finds the function by name alone. It knows
        // nothing of the parameters, so PrintFunction must be kept equal to the module's
        // declaration; a difference would show only as undefined behaviour in the call.
        const auto print = reinterpret_cast<PrintFunction>(module.resolve("rx57_print_report"));
        QVERIFY2(print, qPrintable(module.errorString()));
        TfrmFiltr& form = ShowForm();
        ClickCalculate();
        bool asked = false;
        // Queued before the call, because print() does not return while its dialog is open; the
        // timer fires in the dialog's own event loop. The dialog is rejected even if its title is
        // wrong, so the test fails instead of hanging.
        QTimer::singleShot(0, [&asked] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                asked = dialog->windowTitle() == QStringLiteral("Tisk zprávy");
                dialog->reject();
            }
        });
        print(&form, *form.meRest, boxes_);
        QVERIFY(asked);
        QVERIFY(boxes_.errors.isEmpty());
    }

    void tabVisitsTheCheckedButtonsAndTheFields()
    {
        TfrmFiltr& form = ShowForm();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.activateWindow();
        form.meRest->setFocus();
        // Of each group of radio buttons only the checked one is a Tab stop. The Calculate button
        // takes no focus and is therefore absent. The round starts in the report and ends there,
        // so the order is checked as a closed circle.
        const QList<QWidget*> expected{form.rbFiltry, form.tbD, form.edfs, form.edfs1, form.edfs2, form.edB, form.edRozC,
                                       form.meRest};
        QList<QWidget*> visited;
        for (int i = 0; i < expected.size(); ++i) {
            // The form receives the key when nothing has the focus, so a lost focus shows up in
            // the comparison instead of as a null pointer.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key_Tab);
            visited.append(QApplication::focusWidget());
        }
        QCOMPARE(visited, expected);
    }

    void enlargingTheWindowGrowsOnlyTheReport()
    {
        TfrmFiltr& form = ShowForm();
        // Taken before resizing, to show that these controls neither move nor grow.
        const QRect button = form.btnVypocet->geometry();
        const QRect group = form.GroupBox2->geometry();
        form.resize(1300, 1000);
        // Geometry changes may wait in the event queue, so it is emptied before anything is
        // measured.
        QApplication::processEvents();
        QCOMPARE(form.Panel1->geometry(), QRect(0, 0, 1300, 423));
        // The panel keeps its height of 423 and takes the new width; the report gets the rest,
        // 1000 - 423 = 577.
        QCOMPARE(form.meRest->geometry(), QRect(0, 423, 1300, 577));
        QCOMPARE(form.btnVypocet->geometry(), button);
        QCOMPARE(form.GroupBox2->geometry(), group);
        QCOMPARE(form.imgFiltr5x->geometry(), QRect(21, 32, 689, 250));
    }

    void everyCaptionFitsItsBox()
    {
        TfrmFiltr& form = ShowForm();
        for (QLabel* label : form.findChildren<QLabel*>()) {
            // Measured with the label's own font, so a caption that grew in wording or font size
            // is caught. A label without text measures 0 and passes.
            const int width = label->fontMetrics().horizontalAdvance(label->text());
            // A label may run up to the control that follows it on its row.
            QVERIFY2(width <= label->width() + 12, qPrintable(label->objectName() + QStringLiteral(" ") +
                                                               QString::number(width)));
        }
        // The size hint includes the round indicator and its spacing, which the width of the text
        // alone would leave out.
        for (QRadioButton* button : form.findChildren<QRadioButton*>())
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->objectName()));
        for (QGroupBox* group : form.findChildren<QGroupBox*>())
            QVERIFY2(group->fontMetrics().horizontalAdvance(group->title()) + 16 <= group->width(),
                     qPrintable(group->objectName()));
        QVERIFY(form.btnVypocet->fontMetrics().horizontalAdvance(form.btnVypocet->text()) + 8
                <= form.btnVypocet->width());
    }
};

// The .moc include after this is needed because the Q_OBJECT class is declared in a .cpp file: its
// generated code has to see the class definition.
RX57_GUI_TEST(FrmFiltrTest)
#include "frm_filtr_test.moc"
