// rx57's command line, run as the real program: --help and --version answer
// and exit before any window exists, an unknown argument is refused, and
// without arguments (or with Qt's own) the window opens as before.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "gui_test_main.h"

class StartArgumentsTest : public QObject {
    Q_OBJECT

private slots:
    void run_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment");  // on top of the offscreen platform
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");  // the start of standard output
        // The end of standard error, after whatever Qt itself says there;
        // an answer to --help or --version leaves it empty.
        QTest::addColumn<QString>("err");
        const QString usage = QStringLiteral("Použití: rx57 [--help | --version]\n");
        const QString version = QStringLiteral("rx57 " RX57_VERSION "\n");
        const QString unknown = QStringLiteral("rx57: neznámý parametr \"%1\"\nNápovědu vypíše rx57 --help.\n");
        // Qt stops a program whose platform it cannot load: an exit status
        // of 0 under this one shows that no QApplication, so no window, was made.
        const QStringList noPlatform{QStringLiteral("QT_QPA_PLATFORM=no-such-platform")};
        const QStringList quitAfterPaint{QStringLiteral("RX57_QUIT_AFTER_FIRST_PAINT=1")};

        QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << QStringList() << 0 << usage << QString();
        QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringList() << 0 << version
                                   << QString();
        QTest::newRow("--help needs no display") << QStringList{QStringLiteral("--help")} << noPlatform << 0 << usage
                                                 << QString();
        QTest::newRow("--version needs no display")
            << QStringList{QStringLiteral("--version")} << noPlatform << 0 << version << QString();
        QTest::newRow("--version wins over an unknown argument")
            << QStringList{QStringLiteral("--colour"), QStringLiteral("--version")} << QStringList() << 0 << version
            << QString();
        QTest::newRow("unknown option") << QStringList{QStringLiteral("--colour")} << QStringList() << 2 << QString()
                                        << unknown.arg(QStringLiteral("--colour"));
        QTest::newRow("a file name is unknown too") << QStringList{QStringLiteral("RX57.INI")} << QStringList() << 2
                                                    << QString() << unknown.arg(QStringLiteral("RX57.INI"));
        QTest::newRow("no arguments: the window") << QStringList() << quitAfterPaint << 0 << QString() << QString();
        QTest::newRow("Qt's own option: the window")
            << QStringList{QStringLiteral("-style"), QStringLiteral("fusion")} << quitAfterPaint << 0 << QString()
            << QString();
    }

    void run()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QTemporaryDir configHome;
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        variables.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        variables.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome.path());
        variables.remove(QStringLiteral("RX57_QUIT_AFTER_FIRST_PAINT"));
        for (const QString& variable : environment)
            variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));

        QProcess rx57;
        rx57.setProcessEnvironment(variables);
        rx57.start(QStringLiteral(RX57_PATH), arguments);
        // A window that opened would keep the program running past this.
        QVERIFY(rx57.waitForFinished(60000));
        const QString stdOut = QString::fromUtf8(rx57.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(rx57.readAllStandardError());
        QCOMPARE(rx57.exitStatus(), QProcess::NormalExit);
        QCOMPARE(rx57.exitCode(), exitCode);
        if (out.isEmpty())
            QCOMPARE(stdOut, QString());
        else
            QVERIFY2(stdOut.startsWith(out), qPrintable(stdOut));
        if (!out.isEmpty())
            QCOMPARE(stdErr, QString());
        QVERIFY2(stdErr.endsWith(err), qPrintable(stdErr));
        QVERIFY2(QDir(configHome.path()).isEmpty(), "nothing is stored on start");
    }
};

RX57_GUI_TEST(StartArgumentsTest)
#include "start_arguments_test.moc"
