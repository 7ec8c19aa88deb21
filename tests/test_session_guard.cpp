#include "app/core/SessionGuard.h"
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

    void aWarningOfTheWindowCoversThePendingProblem()
    {
        QSignalSpy spy(&SessionGuard::instance(), &SessionGuard::problem);
        SessionGuard::instance().report(SessionGuard::Problem::Full);
        Prompt::warning("Can't insert record.\ndatabase or disk is full");
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(Prompt::history().size(), 1);

        // An information box is no failure report: the problem still comes through.
        SessionGuard::instance().report(SessionGuard::Problem::ReadOnly);
        Prompt::information("Done.");
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_MAIN(TestSessionGuard)
#include "test_session_guard.moc"
