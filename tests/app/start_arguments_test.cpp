// rx57's command line, run as the real program: --help and --version answer
// and exit before any window exists, an unknown argument is refused, and
// without arguments (or with Qt's own) the window opens as before. The
// language: --lang, else the workbench's stored choice, else the desktop's.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "gui_test_main.h"

// Starts the built program as a child process for each data row and compares how it ended with
// what the row expects. run_data() holds the rows: arguments, extra environment, exit code, both
// output streams and a stored language. run() gives the child a settings folder of its own and an
// environment made in layers, the inherited one first, then neutral values, then the row's, so
// that a row can override anything below it. Afterwards it also looks into the settings folder,
// because a start must leave it as it was.
class StartArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    // A row streams its values in the order of the columns below; QTest checks their types as it
    // runs, so 0 and 2 must stay plain ints and an absent text a QString().
    void run_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");  // on top of the offscreen platform
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");  // the start of standard output
        // The end of standard error, after whatever Qt itself says there;
        // an answer to --help or --version leaves it empty.
        QTest::addColumn<QString>("err");
        // The workbench's stored language, "" for no workbench.ini.
        QTest::addColumn<QString>("stored");
        // The Czech help is also what a row expects when it names no language at all: run() gives
        // such a row LANG=C.UTF-8, which counts as no choice of a desktop.
        const QString usage = QStringLiteral("Použití: rx57 [--lang cs|en] [--help | --version]\n");
        const QString english = QStringLiteral("Usage: rx57 [--lang cs|en] [--help | --version]\n");
        // RX57_VERSION has to be a string literal from the build, as it is joined to its
        // neighbours when compiled.
        const QString version = QStringLiteral("rx57 " RX57_VERSION "\n");
        // The argument as typed replaces %1 in each row that is refused.
        const QString unknown = QStringLiteral("rx57: neznámý parametr \"%1\"\nNápovědu vypíše rx57 --help.\n");
        // Qt stops a program whose platform it cannot load: an exit status
        // of 0 under this one shows that no QApplication, so no window, was made.
        const QStringList noPlatform{QStringLiteral("QT_QPA_PLATFORM=no-such-platform")};
        // Without this the window rows would stay open until run() gives up waiting. run() removes
        // the variable from the inherited environment, so a row has to ask for it.
        const QStringList quitAfterPaint{QStringLiteral("RX57_QUIT_AFTER_FIRST_PAINT=1")};

        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringList() << 0 << usage << QString() << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringList() << 0 << version
                                   << QString() << QString();
        QTest::newRow("--help needs no display") << QStringList{QStringLiteral("--help")} << noPlatform << 0 << usage
                                                 << QString() << QString();
        QTest::newRow("--version needs no display")
            << QStringList{QStringLiteral("--version")} << noPlatform << 0 << version << QString() << QString();
        // The unknown argument comes first here and alone would end with code 2, so a 0 shows that
        // the whole list is looked through before anything is refused.
        QTest::newRow("--version wins over an unknown argument")
            << QStringList{QStringLiteral("--colour"), QStringLiteral("--version")} << QStringList() << 0 << version
            << QString() << QString();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")} << QStringList() << 2 << QString()
                                        << unknown.arg(QStringLiteral("--colour")) << QString();
        QTest::newRow("a file name is unknown too") << QStringList{QStringLiteral("RX57.INI")} << QStringList() << 2
                                                    << QString() << unknown.arg(QStringLiteral("RX57.INI")) << QString();
        // Empty texts mean different things for the two streams: standard output must then be
        // empty, while standard error may hold whatever Qt says there.
        QTest::newRow("no arguments: the window") << QStringList() << quitAfterPaint << 0 << QString() << QString() << QString();
        QTest::newRow("Qt's own option: the window")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion")} << quitAfterPaint << 0 << QString()
            << QString() << QString();

        const QString help = QStringLiteral("--help");
        const QString lang = QStringLiteral("--lang");
        // LANG is enough to set the desktop's language here, since run() has removed the variables
        // that take precedence over it.
        const QStringList englishDesktop{QStringLiteral("LANG=en_US.UTF-8")};
        // LANGUAGE is put back for this row, so a list of preferred languages with neither Czech
        // nor English in it is covered as well.
        const QStringList germanDesktop{QStringLiteral("LANGUAGE=de_DE:de"), QStringLiteral("LANG=de_DE.UTF-8")};
        const QStringList czechDesktop{QStringLiteral("LANG=cs_CZ.UTF-8")};
        const QString en = QStringLiteral("en"), cs = QStringLiteral("cs");
        QTest::newRow("an English desktop: English") << QStringList{help} << englishDesktop << 0 << english
                                                     << QString() << QString();
        QTest::newRow("a desktop in neither language: English")
            << QStringList{help} << germanDesktop << 0 << english << QString() << QString();
        QTest::newRow("a Czech desktop: Czech") << QStringList{help} << czechDesktop << 0 << usage << QString()
                                                << QString();
        QTest::newRow("--lang en") << QStringList{lang, en, help} << QStringList() << 0 << english << QString()
                                   << QString();
        // Covers both the form with an equals sign and the order: the help must wait until the
        // language after it has been read.
        QTest::newRow("--lang=en after --help") << QStringList{help, QStringLiteral("--lang=en")} << QStringList() << 0
                                                << english << QString() << QString();
        QTest::newRow("--lang cs wins over the desktop")
            << QStringList{lang, cs, help} << englishDesktop << 0 << usage << QString() << QString();
        // Desktop and store disagree on purpose; with an English desktop the row would pass even
        // if the store were ignored.
        QTest::newRow("the stored choice wins over the desktop")
            << QStringList{help} << czechDesktop << 0 << english << QString() << en;
        QTest::newRow("--lang wins over the stored choice")
            << QStringList{lang, cs, help} << QStringList() << 0 << usage << QString() << en;
        // The refused language cannot choose the wording of its own refusal, so the message comes
        // in the Czech of a row without a desktop language.
        QTest::newRow("an unknown language") << QStringList{lang, QStringLiteral("de")} << QStringList() << 2
                                             << QString()
                                             << QStringLiteral("rx57: neznámý jazyk \"de\", známé jsou cs a en\n"
                                                               "Nápovědu vypíše rx57 --help.\n")
                                             << QString();
        QTest::newRow("an unknown option told in English")
            << QStringList{lang, en, QStringLiteral("--colour")} << QStringList() << 2 << QString()
            << QStringLiteral("rx57: unknown option \"--colour\"\nrx57 --help prints the help.\n") << QString();
        QTest::newRow("the window in English") << QStringList{lang, en} << quitAfterPaint << 0 << QString()
                                               << QString() << QString();
    }

    void run()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QString, stored);
        // A new folder for each row, so that no row finds a language stored by an earlier one.
        QTemporaryDir configHome;
        const QString storePath = configHome.filePath(QStringLiteral("rx57/workbench.ini"));
        const QByteArray storeBytes = "language=" + stored.toUtf8() + "\n";
        if (!stored.isEmpty()) {
            // QFile creates a file but not the folders above it.
            QVERIFY(QDir(configHome.path()).mkpath(QStringLiteral("rx57")));
            QFile store(storePath);
            QVERIFY(store.open(QIODevice::WriteOnly) && store.write(storeBytes) == storeBytes.size());
        }
        // Begins with the inherited environment because the child may need its paths and library
        // settings to start at all.
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        // A machine's own desktop language must not decide a row's.
        for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            variables.remove(QLatin1StringView(variable));
        variables.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
        variables.remove(QStringLiteral("RX57_QUIT_AFTER_FIRST_PAINT"));
        // Split at the first equals sign: "LANG=en_US.UTF-8" gives LANG and en_US.UTF-8, and a
        // value with a further sign in it would stay whole. This comes last so that a row's
        // QT_QPA_PLATFORM or LANG replaces the one set above.
        for (const QString& variable : environment)
            variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));

        QProcess rx57;
        rx57.setProcessEnvironment(variables);
        rx57.start(QStringLiteral(RX57_PATH), arguments);
        // A window that opened would keep the program running past this.
        QVERIFY(rx57.waitForFinished(60000));
        const QString stdOut = QString::fromUtf8(rx57.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(rx57.readAllStandardError());
        // Checked before the code, which means something only after a normal exit; a program that
        // Qt aborted counts as crashed.
        QCOMPARE(rx57.exitStatus(), QProcess::NormalExit);
        QCOMPARE(rx57.exitCode(), exitCode);
        // startsWith() would accept any output against an empty text, so that case is compared in
        // full.
        if (out.isEmpty())
            QCOMPARE(stdOut, QString());
        else
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        if (!out.isEmpty())
            QCOMPARE(stdErr, QString());
        // An empty expected text matches any ending, which leaves Qt's own messages in the window
        // rows unchecked.
        QVERIFY2(stdErr.endsWith(err), qPrintable(stdErr));
        if (stored.isEmpty()) {
            QVERIFY2(QDir(configHome.path()).isEmpty(), "nothing is stored on start");
        } else {
            // Byte for byte the same, so a --lang given for one start has not replaced the stored
            // choice.
            QFile store(storePath);
            QVERIFY(store.open(QIODevice::ReadOnly));
            QCOMPARE(store.readAll(), storeBytes);
        }
    }
};

RX57_GUI_TEST(StartArgumentsTest)
#include "start_arguments_test.moc"
