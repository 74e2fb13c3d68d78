#include "foundation/reporter.h"

#include "support/modalanswerer.h"

#include <QDialog>
#include <QtTest>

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
