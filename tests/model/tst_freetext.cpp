/*
 * Checks that a free-text inspection offers only a video photo job. The job has type
 * fotoPagesVideo and is named after the section folder. It gets its photos and their base-name
 * texts only once the image exists in the folder. Every other job, row, photo list, length,
 * overlay and summary stays empty. Saving succeeds yet writes neither the XML nor the side file,
 * and loading that absent file still succeeds and keeps the one observation in memory.
 */
#include "model/freetext.h"
#include "support/model/inspections.h"
#include "support/testenv.h"

#include <QDir>
#include <QImage>
#include <QtTest>

class TestFreetext : public QObject
{
    Q_OBJECT

private slots:
    void videoPhotoJobAndNothingStored()
    {
        TestEnvironment env;
        const QString folder = env.root() + QStringLiteral("/Frei1/");
        QDir().mkpath(folder);

        Freetext inv;
        QCOMPARE(inv.normKind(), NormFreetext);
        inv.setFolder(folder);
        inv.setFileName(QStringLiteral("Frei1.xml"));
        ObservationRecord o;
        o.remark = QStringLiteral("Wurzeln");
        o.photoFile = QStringLiteral("img_2.jpg");
        appendObservations(inv, {o});

        QVector<PrintJob> jobs = inv.photoJobs();
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(jobs.first().type, QStringLiteral("fotoPagesVideo"));
        QCOMPARE(jobs.first().sectionName, QStringLiteral("Frei1"));
        // The photo is named by the observation but no file exists yet, so the job is built with
        // no image at all.
        QVERIFY(jobs.first().photos.isEmpty());

        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QVERIFY(image.save(folder + QStringLiteral("img_2.jpg")));
        jobs = inv.photoJobs();
        QCOMPARE(jobs.first().photos.size(), 1);
        // Once the JPEG exists, the photo's text is its file name without the suffix.
        QCOMPARE(jobs.first().photoTexts, QStringList{QStringLiteral("img_2")});

        QVERIFY(inv.printJobs().isEmpty());
        QVERIFY(inv.inspectionJobs().isEmpty());
        QVERIFY(inv.observationRows().isEmpty());
        QVERIFY(inv.photoFiles().isEmpty());
        QCOMPARE(inv.inspectedLength(), 0.0);
        QCOMPARE(inv.lastPhotoNumber(), 0);
        // addStartNode returns nothing for this kind and adds no observation, as the count of one
        // just below shows.
        QVERIFY(inv.addStartNode(QTime(0, 0, 1)).isEmpty());
        QCOMPARE(inv.observations().size(), 1);
        const TocEntry entry = inv.summaryRow();
        QVERIFY(!entry.color.isValid());
        QVERIFY(entry.sectionName.isEmpty());

        inv.buildOverlayPages(5, 5);
        QVERIFY(inv.overlayPages().isEmpty());

        QVERIFY(inv.save());
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("Frei1.xml")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("Frei1.dat")));
        // Loading the file that save never wrote reports success and leaves the observation
        // already held in place.
        QVERIFY(inv.load(folder + QStringLiteral("Frei1.xml")));
        QCOMPARE(inv.observations().size(), 1);
    }
};

QTEST_MAIN(TestFreetext)
#include "tst_freetext.moc"
