// A termination signal must end the event loop normally, so that the
// program leaves through main's return and its destructors.
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <csignal>

#include "app/quit_on_signal.h"

class QuitOnSignalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // As under nohup: an ignored signal must stay ignored.
        std::signal(SIGHUP, SIG_IGN);
        QVERIFY(rx57::app::QuitOnTerminationSignals(*QCoreApplication::instance()));
    }

    void signalEndsTheEventLoop_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM (logout, kill)") << int(SIGTERM);
        QTest::newRow("SIGINT (Ctrl+C in the terminal)") << int(SIGINT);
    }

    void signalEndsTheEventLoop()
    {
        QFETCH(int, signal);
        QTimer::singleShot(0, [signal] { std::raise(signal); });
        // The guard's exit code tells a loop that the signal did not end.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10'000);
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    void ignoredSignalStaysIgnored()
    {
        struct sigaction current {};
        QCOMPARE(::sigaction(SIGHUP, nullptr, &current), 0);
        QVERIFY(current.sa_handler == SIG_IGN);
    }

    void twoSignalsAtOnceEndTheLoopOnce()
    {
        QTimer::singleShot(0, [] {
            std::raise(SIGTERM);
            std::raise(SIGTERM);
        });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10'000);
        QCOMPARE(QCoreApplication::exec(), 0);
        // The second wake-up was drained with the first: a new loop runs on.
        QTimer::singleShot(50, [] { QCoreApplication::exit(7); });
        QCOMPARE(QCoreApplication::exec(), 7);
    }
};

QTEST_GUILESS_MAIN(QuitOnSignalTest)
#include "quit_on_signal_test.moc"
