#include "app/Startup.h"
#include "db/SessionGuard.h"
#include "support/TestSupport.h"
#include "ui/Prompt.h"

#include <QSignalSpy>
#include <QTest>

class TestSessionGuard : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetSeams(); }

    void problemsAreAnnouncedOnceFromTheEventLoop()
    {
        QSignalSpy spy(&SessionGuard::instance(), &SessionGuard::problem);
        SessionGuard::instance().report(SessionGuard::Problem::Full);
        SessionGuard::instance().report(SessionGuard::Problem::Full);
        QCOMPARE(spy.count(), 0); // never from inside the failing statement
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().value<SessionGuard::Problem>(), SessionGuard::Problem::Full);
    }

    // The program sets the rule when it starts: a warning a window shows covers the
    // problem the guard still holds.
    void aWarningOfTheWindowCoversThePendingProblem()
    {
        TestDatabase home(false);
        bool ran = false;
        runStartup("/usr/bin/VESK", [&](VESK&) {
            ran = true;
            QSignalSpy spy(&SessionGuard::instance(), &SessionGuard::problem);
            SessionGuard::instance().report(SessionGuard::Problem::Full);
            Prompt::warning("Can't insert record.\ndatabase or disk is full");
            QCoreApplication::processEvents();
            QCOMPARE(spy.count(), 0);
            QCOMPARE(Prompt::shownTexts(), QStringList{"Can't insert record.\ndatabase or disk is full"});

            // An information box is no failure report: the problem still comes through.
            SessionGuard::instance().report(SessionGuard::Problem::ReadOnly);
            Prompt::information("Done.");
            QCoreApplication::processEvents();
            QCOMPARE(spy.count(), 1);
            QCOMPARE(Prompt::shownTexts().last(), SessionGuard::message(SessionGuard::Problem::ReadOnly));
        });
        QVERIFY(ran);
    }
};

QTEST_MAIN(TestSessionGuard)
#include "test_session_guard.moc"
