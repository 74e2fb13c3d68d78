#include "foundation/reporter.h"

#include "support/modalanswerer.h"

#include <QDialog>
#include <QtTest>

#include <atomic>
#include <thread>

class TestReporter : public QObject
{
    Q_OBJECT

private slots:
    void heldMessagesComeInOrderOnRelease()
    {
        QStringList seen;
        const Reporter::Handler previous = Reporter::setHandler([&seen](Reporter::Kind kind, const QString &text) {
            seen << (kind == Reporter::Kind::Notice ? QStringLiteral("notice: ") : QStringLiteral("error: ")) + text;
            // A message handled on release may bring another one; it must not be lost or
            // overtake the ones still waiting.
            if (text == QLatin1String("first"))
                Reporter::notice(QStringLiteral("from the first"));
        });

        Reporter::hold();
        Reporter::notice(QStringLiteral("first"));
        Reporter::error(QStringLiteral("second"));
        QVERIFY(seen.isEmpty());
        QVERIFY(Reporter::isHeld());

        Reporter::release();
        QVERIFY(!Reporter::isHeld());
        QCOMPARE(seen, (QStringList{QStringLiteral("notice: first"), QStringLiteral("notice: from the first"),
                                    QStringLiteral("error: second")}));

        Reporter::notice(QStringLiteral("later"));
        QCOMPARE(seen.last(), QStringLiteral("notice: later"));
        Reporter::setHandler(previous);
    }

    // A collector takes what its own thread reports, before a hold or the handler sees it,
    // while another thread's messages go on to the handler; collectors nest, the inner one
    // handing what it passes to the outer; a finished one takes nothing more.
    void collectorsTakeTheirThreadsMessages()
    {
        QStringList seen;
        const Reporter::Handler previous = Reporter::setHandler([&seen](Reporter::Kind kind, const QString &text) {
            seen << (kind == Reporter::Kind::Notice ? QStringLiteral("notice: ") : QStringLiteral("error: ")) + text;
        });
        const auto texts = [](const QVector<Reporter::Message> &messages) {
            QStringList list;
            for (const Reporter::Message &message : messages)
                list << (message.kind == Reporter::Kind::Notice ? QStringLiteral("notice: ") : QStringLiteral("error: ")) + message.text;
            return list;
        };
        QVector<Reporter::Message> outerTook;
        {
            Reporter::Collector outer;
            Reporter::notice(QStringLiteral("outer 1"));
            {
                Reporter::Collector passed;
                Reporter::error(QStringLiteral("passed on"));
                passed.pass();
                Reporter::notice(QStringLiteral("outer 2"));
            }
            {
                Reporter::Collector dropped;
                Reporter::error(QStringLiteral("dropped"));
            }
            Reporter::hold();
            Reporter::notice(QStringLiteral("outer 3"));
            Reporter::release();
            // Reported on another thread: not this thread's collector's. It waits for this
            // thread to show the message.
            std::atomic<bool> shown{false};
            std::thread other([&shown] {
                Reporter::notice(QStringLiteral("from another thread"));
                shown = true;
            });
            QTRY_VERIFY(shown);
            other.join();
            QCOMPARE(seen, QStringList{QStringLiteral("notice: from another thread")});
            outerTook = outer.finish();
            Reporter::error(QStringLiteral("after"));
        }
        QCOMPARE(texts(outerTook), (QStringList{QStringLiteral("notice: outer 1"), QStringLiteral("error: passed on"),
                                                QStringLiteral("notice: outer 2"), QStringLiteral("notice: outer 3")}));
        QCOMPARE(seen, (QStringList{QStringLiteral("notice: from another thread"), QStringLiteral("error: after")}));
        Reporter::report(outerTook);
        QCOMPARE(seen.mid(2), texts(outerTook));
        Reporter::setHandler(previous);
    }

    // Without a handler of the program's own a message opens a window whose title says what it is.
    void defaultWindowTitles_data()
    {
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("title");
        QTest::newRow("notice") << false << "MessageDialog" << "Hinweis";
        QTest::newRow("error") << true << "QMessageBox" << "Fehler";
    }
    void defaultWindowTitles()
    {
        QFETCH(bool, error);
        QFETCH(QString, className);
        QFETCH(QString, title);
        const Reporter::Handler previous = Reporter::setHandler({});
        QString shown;
        ModalAnswerer answer;
        answer.expect(qPrintable(className), [&shown](QWidget *window) {
            shown = window->windowTitle();
            qobject_cast<QDialog *>(window)->done(0);
        });
        if (error)
            Reporter::error(QStringLiteral("Die Datei fehlt."));
        else
            Reporter::notice(QStringLiteral("Gespeichert."));
        Reporter::setHandler(previous);
        QVERIFY(answer.done());
        QCOMPARE(shown, title);
    }
};

QTEST_MAIN(TestReporter)
#include "tst_reporter.moc"
