// test-needs: x11
// The program used as a user uses it, through its own widgets, one step after the other; the
// window's picture is kept after each step, and the pictures of the main window, the observation
// dialog, the settings and the print dialog in German and, after a restart in English, in English.
#include "app/startup.h"
#include "foundation/config.h"
#include "foundation/firmstore.h"
#include "foundation/global.h"
#include "foundation/toolbox.h"
#include "entry/endamagedatadialog.h"
#include "app/mainwindow.h"
#include "app/observationtable.h"
#include "model/investigation.h"
#include "project/project.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/testenv.h"
#include "support/testvideos.h"
#include "support/videotestmain.h"
#include "support/xwindows.h"
#include "video/videoform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Decoding and the sanitizer build make the video slow to come up; waits end on their condition.
const int kWatchdogMs = 60000;

// A file dialog answered by typing the name, as a user does.
ModalAnswerer::Action typeFileName(const QString &path)
{
    // The field is found by its object name and filled in one step, then the dialog's accept slot
    // is invoked through the meta-object. A failed QVERIFY here records the failure but returns
    // only from this lambda, not from the test slot that set up the answer.
    return [path](QWidget *w) {
        auto *name = w->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        QMetaObject::invokeMethod(w, "accept");
    };
}

// What a poppler tool prints for the file; empty when it fails.
QString pdfTool(const QString &tool, const QStringList &arguments)
{
    // Runs synchronously. A tool that cannot start, takes more than 60 s or exits non-zero gives
    // an empty string, which the caller's match or isEmpty check then reports.
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Modal windows that came besides the expected ones, other than the progress windows that come and
// go while files are written.
QStringList surprises(const ModalAnswerer &answer)
{
    // removeAll drops every "ProgressDialog" entry, so any number of progress windows during one
    // print or export count as none.
    QStringList result = answer.unexpected();
    result.removeAll(QStringLiteral("ProgressDialog"));
    return result;
}

// The largest difference in brightness between two pixels of the rectangle.
int contrast(const QImage &image, const QRect &area)
{
    // Starts inverted so the first pixel sets both ends. An area wholly outside the image leaves
    // the loops empty and gives 0 - 255 = -255, which fails any "> 100" check.
    int lightest = 0;
    int darkest = 255;
    // Clipping to the image keeps pixel() inside the picture when the row reaches past the grabbed
    // popup. Black text on a white highlight gives 255 - 0 = 255.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            lightest = qMax(lightest, grey);
            darkest = qMin(darkest, grey);
        }
    }
    return lightest - darkest;
}

// True when every pixel equals the top-left one, so a blank grab fails shot and keep. An image
// with no pixels also gives true.
bool isUniform(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

// The slots run in declaration order and share state: the window, the project root, the photo
// name, the recorded observations and the typed texts pass from one step to the next. No slot can
// run alone.
class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Made first, because the projects folder, the video folder and the logo are all placed
        // under its root.
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        root = env->root() + QStringLiteral("/projects");
        QVERIFY(QDir().mkpath(root));
        Global::instance()->config()->setProjectPath(root);
        // Language 0 is the start language, in which the toolbox keys such as "Projekte_Neu" are
        // looked up. The settings step later stores index 2.
        Global::instance()->config()->setLanguage(0);
        Global::instance()->config()->setWithInspectionNames(false);
        // As the settings dialog leaves them, so that a later start finds them.
        QVERIFY(Global::instance()->config()->save());
        // What the user brings along: a folder with one inspection video of 20 s, and a logo.
        stick = env->root() + QStringLiteral("/stick");
        // The video lies in a subfolder named K1; the import names the inspection after that
        // folder, as the check for "K1.mpg" shows.
        QVERIFY(QDir().mkpath(stick + QStringLiteral("/K1")));
        // An empty result means no video could be made, and every later step needs it.
        QVERIFY(!TestVideos::shortPal(stick + QStringLiteral("/K1"), QStringLiteral("clip.mpg"), 20).isEmpty());
        logo = env->root() + QStringLiteral("/logo.png");
        // The size 90 x 60 is what the company step compares the stored logo against.
        QImage picture(90, 60, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(logo));
        // Without this, Qt quits the event loop when the main window closes, both in the closing
        // step and in restart, before the next window is started.
        qApp->setQuitOnLastWindowClosed(false);
        // started owns the window; window is only a raw pointer into it. Assigning a new Started
        // deletes the old window, which the later QPointer checks rely on.
        started = Startup::start();
        window = started.window.get();
        // Polls until the main window shows its first tab, the sign that the start has come
        // through; QTRY_COMPARE fails after its default timeout.
        QTRY_COMPARE(formChild<QTabWidget>(*window, "tabWidget")->currentIndex(), 0);
        shot(QStringLiteral("0-start"));
    }

    void companyAddressAndLogo()
    {
        // Made before the click so that it is already watching when the modal dialog opens. The
        // click returns only after the dialog has ended, so done() is read afterwards.
        ModalAnswerer answer;
        answer.expect("FirmDataDialog", [this](QWidget *dialog) {
            formChild<QLineEdit>(*dialog, "firm")->setText(QStringLiteral("Kanalprüfung Süd GmbH"));
            formChild<QTextEdit>(*dialog, "address")->setPlainText(QStringLiteral("Kanalprüfung Süd GmbH\nRohrweg 7\n12345 Musterstadt"));
            {
                // A nested answerer for the file dialog opened by the company dialog's own button.
                // Its scope ends before "save" is clicked.
                ModalAnswerer files;
                files.expect("QFileDialog", typeFileName(logo));
                formChild<QPushButton>(*dialog, "chooseLogo")->click();
                QVERIFY(files.done());
            }
            formChild<QPushButton>(*dialog, "save")->click();
        });
        click(QStringLiteral("Extras_Firmendaten"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        // Read back from the firm store rather than from the dialog, so the values must have been
        // stored.
        const Firm firm = Global::instance()->firmStore()->currentFirm();
        QCOMPARE(firm.name(), QStringLiteral("Kanalprüfung Süd GmbH"));
        QVERIFY(firm.address().contains(QStringLiteral("Rohrweg 7")));
        // The logo is kept at the size it was made with.
        QCOMPARE(firm.logo().size(), QSize(90, 60));
        shot(QStringLiteral("1-company"));
    }

    void newProjectWithAnImportedVideo()
    {
        {
            ModalAnswerer answer;
            // A new project is made by typing its name and accepting.
            answer.expect("OpenProjectDialog", [](QWidget *dialog) {
                formChild<QLineEdit>(*dialog, "lineEdit")->setText(QStringLiteral("P1"));
                formChild<QPushButton>(*dialog, "accept")->click();
            });
            click(QStringLiteral("Projekte_Neu"));
            QVERIFY(answer.done());
        }
        QVERIFY(window->currentProject());
        QCOMPARE(window->currentProject()->name(), QStringLiteral("P1"));
        shot(QStringLiteral("2-new-project"));

        ModalAnswerer answer;
        // The import dialog's folder is typed into the file dialog, as for the logo.
        answer.expect("ImportDialog", [this](QWidget *dialog) {
            {
                ModalAnswerer folder;
                folder.expect("QFileDialog", typeFileName(stick));
                formChild<QPushButton>(*dialog, "chooseImport")->click();
                QVERIFY(folder.done());
            }
            // One entry for the one K1 folder the stick holds.
            QCOMPARE(formChild<QListWidget>(*dialog, "importList")->count(), 1);
            formChild<QPushButton>(*dialog, "accept")->click();
        });
        click(QStringLiteral("Projekte_Importieren"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        // The clip named "clip.mpg" comes out as "K1.mpg": the folder's name with the video's
        // extension.
        QCOMPARE(window->currentProject()->inspectionNames(), QStringList{QStringLiteral("K1.mpg")});
        // An empty or truncated copy would not reach this size.
        QVERIFY(QFileInfo(window->currentProject()->folder() + QStringLiteral("/K1/K1.mpg")).size() > 100000);
        shot(QStringLiteral("3-imported"));
    }

    void startingAnInspectionOnTheVideo()
    {
        auto *list = formChild<QTableWidget>(*window, "investList");
        QCOMPARE(list->rowCount(), 1);
        // A click selects the row, then a double-click at the same point opens the inspection.
        const QPoint at = list->visualItemRect(list->item(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(window->currentInspection());
        QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K1.mpg"));
        shot(QStringLiteral("4-opened"));

        ModalAnswerer answer;
        // The standard is picked by its exact text in the list, not by its position.
        answer.expect("InputListDialog", [](QWidget *dialog) {
            auto *choices = dialog->findChild<QListWidget *>();
            QVERIFY(choices);
            const QList<QListWidgetItem *> found = choices->findItems(QStringLiteral("EN-13508-2"), Qt::MatchExactly);
            QVERIFY(!found.isEmpty());
            choices->setCurrentItem(found.first());
            formChild<QPushButton>(*dialog, "accept")->click();
        });
        answer.expect("ENMainDataDialog", [this](QWidget *dialog) {
            // Typed key by key, so the field's edit handlers run as they do for a user, unlike
            // setText.
            QTest::keyClicks(formChild<QLineEdit>(*dialog, "objectName"), section);
            formChild<QPushButton>(*dialog, "accept")->click();
        });
        click(QStringLiteral("Untersuchung_Untersuchung starten"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        // Starting the inspection replaces the video entry by the XML file in the same K1 folder,
        // both in the window and in the project's list.
        QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K1.xml"));
        QCOMPARE(window->currentProject()->inspectionNames(), QStringList{QStringLiteral("K1.xml")});
        QVERIFY(QFileInfo::exists(window->currentProject()->folder() + QStringLiteral("/K1/K1.xml")));
        QCOMPARE(window->currentInspection()->mainData().sectionName, section);
        shot(QStringLiteral("5-started"));
    }

    // One observation recorded while the video runs, one on the paused picture, which then gets
    // the picture of the player's photo button.
    void recordingTwoObservationsWithAPhoto()
    {
        QPushButton *play = formChild<QPushButton>(*video(), "play");
        QVERIFY(play->isEnabled());
        play->click();
        // Waits up to the watchdog until the video has played at least one second, so the first
        // observation is taken while it runs.
        QTRY_VERIFY_WITH_TIMEOUT(video()->position() >= QTime(0, 0, 1), kWatchdogMs);
        shot(QStringLiteral("6-playing"));

        // Character index 1, 3.5 m, a remark; the observation text is filled in by enter.
        Entered crack{QStringLiteral("BAB"), 1, 3.5,
                      QStringLiteral("Riss am Scheitel"), QString()};
        enter(crack);
        // The remark and the catalogue name are the texts later looked for in the PDF.
        typedTexts << crack.remark << catalogueText(crack);
        QVERIFY(!video()->isPlayEnabled()); // the dialog paused it only while it was open

        formChild<QPushButton>(*video(), "pause")->click();
        // The play button becoming enabled is the sign that the pause has taken effect. Its time
        // is kept for the photo name.
        QTRY_VERIFY_WITH_TIMEOUT(video()->isPlayEnabled(), kWatchdogMs);
        const QTime pausedAt = video()->position();
        shot(QStringLiteral("7-paused"));

        Entered roots{QStringLiteral("BBA"), 0, 12.0, QStringLiteral("Wurzeln am Stutzen"), QString()};
        enter(roots);
        typedTexts << roots.remark << catalogueText(roots);
        QVERIFY(video()->isPlayEnabled()); // still paused
        // Row 1 is the second observation, the one entered on the paused picture, so the photo
        // belongs to it.
        table()->setCurrentCell(1, 0);
        formChild<QPushButton>(*video(), "foto")->click();
        // Polls until the photo button has written a file name into the second observation.
        QTRY_VERIFY_WITH_TIMEOUT(!window->currentInspection()->observations().at(1).photoFile.isEmpty(), kWatchdogMs);
        photo = window->currentInspection()->observations().at(1).photoFile;
        // The name starts with the pause time. Paused at 0:00:03, it must begin "img_000003_".
        QVERIFY2(photo.startsWith(QStringLiteral("img_%1_").arg(pausedAt.toString(QStringLiteral("hhmmss")))),
                 qPrintable(photo));
        const QString folder = window->currentProject()->folder() + QStringLiteral("/K1/");
        // The photo is stored in the inspection's K1 folder and must show the video's picture, not
        // a black frame.
        QVERIFY(TestVideos::mostlyNonBlack(QImage(folder + photo)));
        QVERIFY(window->currentInspection()->observations().at(0).photoFile.isEmpty());
        QCOMPARE(table()->observations()->rowCount(), 2);

        // Saving must clear the inspection's change flag.
        click(QStringLiteral("Projekte_Speichern"));
        QVERIFY(!window->isChanged(MainWindow::InspectionChange));
        // Read back from disk on its own, apart from the window; these records are the reference
        // for the second run and for the export.
        std::unique_ptr<Investigation> reread(Project::loadInspectionFile(folder + QStringLiteral("K1.xml")));
        QVERIFY(reread);
        recorded = reread->observations();
        QCOMPARE(recorded.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const Entered &typed = i == 0 ? crack : roots;
            QCOMPARE(recorded.at(i).code, typed.code);
            // The distances were typed with two decimals, so 3.5 and 12.0 must come back as typed.
            // QCOMPARE on doubles compares fuzzily.
            QCOMPARE(recorded.at(i).distance, typed.metres);
            QCOMPARE(recorded.at(i).remark, typed.remark);
            QVERIFY(!recorded.at(i).character1.isEmpty());
        }
        // The second choice in the list for BAB is stored as "B".
        QCOMPARE(recorded.at(0).character1, QStringLiteral("B"));
        QCOMPARE(recorded.at(1).photoFile, photo);
        shot(QStringLiteral("8-recorded"));
    }

    void closingAsksNothingOnceSaved()
    {
        click(QStringLiteral("Projekte_Speichern"));
        // An answerer with no expected dialogs, so any question asked on closing shows up as
        // unexpected.
        ModalAnswerer answer;
        window->close();
        // Lets the close and any dialog it would open pass through the event loop before checking.
        QTest::qWait(100);
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        QVERIFY(!window->isVisible());
    }

    // The first window ends as at the program's end; the stores are read again from their files
    // and a new window comes up the way the program starts. All that follows finds only what the
    // first run left on disk.
    void secondRunFindsTheInspection()
    {
        // The guard pointer becomes null once the window is deleted, which shows that resetting
        // started ended it.
        const QPointer<MainWindow> first = window;
        window = nullptr;
        started = Startup::Started();
        QVERIFY(!first);
        // Writes the settings to their file, so the load below reads what the first run left.
        Global::instance()->settings()->sync();
        Config *config = Global::instance()->config().data();
        // Cleared first, so the comparison proves the path came from the file and not from the
        // value set at the start.
        config->setProjectPath(QString());
        config->load();
        QCOMPARE(config->projectPath(), root);
        QVERIFY(Global::instance()->firmStore()->load());
        QVERIFY(Global::instance()->firmStore()->currentFirm().address().contains(QStringLiteral("Rohrweg 7")));

        started = Startup::start();
        window = started.window.get();
        QVERIFY(window);
        QTRY_COMPARE(formChild<QTabWidget>(*window, "tabWidget")->currentIndex(), 0);
        // A fresh start opens no project by itself.
        QVERIFY(!window->currentProject());
        shot(QStringLiteral("9-second-start"));

        {
            ModalAnswerer answer;
            answer.expect("OpenProjectDialog", [](QWidget *dialog) {
                auto *list = formChild<QListWidget>(*dialog, "listWidget");
                // The project is chosen by its name in the list of existing projects.
                const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("P1"), Qt::MatchExactly);
                QVERIFY(!found.isEmpty());
                list->setCurrentItem(found.first());
                formChild<QPushButton>(*dialog, "accept")->click();
            });
            click(QStringLiteral("Projekte_Öffnen"));
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        }
        QVERIFY(window->currentProject());
        QCOMPARE(window->currentProject()->inspectionNames(), QStringList{QStringLiteral("K1.xml")});
        auto *list = formChild<QTableWidget>(*window, "investList");
        QCOMPARE(list->rowCount(), 1);
        const QPoint at = list->visualItemRect(list->item(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(window->currentInspection());
        QCOMPARE(window->currentInspection()->fileName(), QStringLiteral("K1.xml"));
        QCOMPARE(window->currentInspection()->mainData().sectionName, section);
        // Everything shown must equal what was read from the file after the first save, photo name
        // included.
        const QVector<ObservationRecord> shown = window->currentInspection()->observations();
        QCOMPARE(shown.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(shown.at(i).code, recorded.at(i).code);
            QCOMPARE(shown.at(i).distance, recorded.at(i).distance);
            QCOMPARE(shown.at(i).remark, recorded.at(i).remark);
            QCOMPARE(shown.at(i).photoFile, recorded.at(i).photoFile);
        }
        QCOMPARE(table()->observations()->rowCount(), 2);
        // The photo must still be found through the reopened inspection's own folder.
        QVERIFY(TestVideos::mostlyNonBlack(QImage(window->currentInspection()->folder() + QLatin1Char('/') + photo)));
        shot(QStringLiteral("10-reopened"));
    }

    void printingTheInspectionToPdf()
    {
        const QString pdf = env->root() + QStringLiteral("/K1.pdf");
        ModalAnswerer answer;
        // The print dialog's steps run from the event loop once it has shown. The file dialog that
        // its PDF button opens is the second expected window.
        answer.expect("PrintDialog", [this, &answer](QWidget *dialog) {
            // The file dialog opens from the print dialog's own button; the print dialog is
            // closed by hand once the file is written.
            answer.ignore(dialog);
            // With the dialog as context object, Qt drops the queued call if the dialog is deleted
            // before it runs.
            QTimer::singleShot(0, dialog, [this, dialog] {
                keep(dialog, QStringLiteral("de-print"));
                // Inspection and photos are both chosen, so the PDF must hold the observations and
                // the photo.
                formChild<QCheckBox>(*dialog, "insp")->setChecked(true);
                formChild<QCheckBox>(*dialog, "foto")->setChecked(true);
                formChild<QPushButton>(*dialog, "create")->click();
                QToolButton *pdf = formChild<QToolButton>(*dialog, "pdf");
                QVERIFY(pdf->isEnabled());
                pdf->click();
                static_cast<QDialog *>(dialog)->reject();
            });
        });
        // Answered with the PDF path, so the file lands in the environment's root.
        answer.expect("QFileDialog", typeFileName(pdf));
        click(QStringLiteral("Untersuchung_Drucken"));
        // Waits until both expected windows have come, then until no modal window is left.
        QTRY_COMPARE_WITH_TIMEOUT(answer.pending(), 0, kWatchdogMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWatchdogMs);
        QVERIFY2(surprises(answer).isEmpty(), qPrintable(surprises(answer).join(QLatin1Char(','))));
        // No error may have been reported while the PDF was written.
        QVERIFY2(capture->errors().isEmpty(), qPrintable(capture->errors().join(QLatin1Char('\n'))));
        QVERIFY(QFileInfo(pdf).size() > 0);

        const QString info = pdfTool(QStringLiteral("pdfinfo"), {pdf});
        // pdfinfo prints a line such as "Pages: 3"; at least two pages are required.
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY2(pages.hasMatch(), qPrintable(info));
        QVERIFY2(pages.captured(1).toInt() >= 2, qPrintable(info));
        // "-" sends the text to standard output. simplified() collapses line breaks and runs of
        // spaces on both sides of the comparison, so a phrase broken across lines in the PDF still
        // matches.
        const QString text = pdfTool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).simplified();
        QVERIFY(!text.isEmpty());
        // The section name, two lines of the company address, and each remark and catalogue name
        // typed in earlier.
        for (const QString &expected : QStringList{section, QStringLiteral("Rohrweg 7"), QStringLiteral("12345 Musterstadt")}
                                           + typedTexts)
            QVERIFY2(text.contains(expected.simplified()), qPrintable(expected));
        shot(QStringLiteral("11-printed"));
    }

    void exportingTheProjectToAFolder()
    {
        const QString target = env->root() + QStringLiteral("/export");
        QVERIFY(QDir().mkpath(target));
        ModalAnswerer answer;
        // Handled like the print dialog: deferred until it shows, then the folder button, then the
        // file dialog for the target.
        answer.expect("ExportProjectsDialog", [&answer](QWidget *dialog) {
            answer.ignore(dialog);
            QTimer::singleShot(0, dialog, [dialog] {
                QPushButton *folder = formChild<QPushButton>(*dialog, "usb");
                // The button's German label is checked as well, since the language is still the
                // first one here.
                QCOMPARE(folder->text(), QStringLiteral("Ordner/USB"));
                QVERIFY(folder->isEnabled());
                folder->click();
                static_cast<QDialog *>(dialog)->reject();
            });
        });
        answer.expect("QFileDialog", typeFileName(target));
        click(QStringLiteral("Projekte_Exportieren"));
        QTRY_COMPARE_WITH_TIMEOUT(answer.pending(), 0, kWatchdogMs);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWatchdogMs);
        QVERIFY2(surprises(answer).isEmpty(), qPrintable(surprises(answer).join(QLatin1Char(','))));
        // The main window must be usable again once the export has ended.
        QVERIFY(window->isEnabled());

        // The export makes a folder named after the project inside the chosen target.
        const QString exported = target + QStringLiteral("/P1");
        QVERIFY(QFileInfo::exists(exported + QStringLiteral("/project.xml")));
        // Same byte size for the video copy; the photo is compared by its picture size.
        QCOMPARE(QFileInfo(exported + QStringLiteral("/K1/K1.mpg")).size(),
                 QFileInfo(window->currentProject()->folder() + QStringLiteral("/K1/K1.mpg")).size());
        QCOMPARE(QImage(exported + QStringLiteral("/K1/") + photo).size(),
                 QImage(window->currentInspection()->folder() + QLatin1Char('/') + photo).size());
        const Project project(exported + QStringLiteral("/project.xml"));
        QCOMPARE(project.inspectionNames(), QStringList{QStringLiteral("K1.xml")});
        std::unique_ptr<Investigation> reread(Project::loadInspectionFile(exported + QStringLiteral("/K1/K1.xml")));
        QVERIFY(reread);
        QCOMPARE(reread->mainData().sectionName, section);
        QCOMPARE(reread->observations().size(), recorded.size());
        // Every field of each observation, video time included, must survive the export.
        for (int i = 0; i < recorded.size(); ++i) {
            QCOMPARE(reread->observations().at(i).code, recorded.at(i).code);
            QCOMPARE(reread->observations().at(i).character1, recorded.at(i).character1);
            QCOMPARE(reread->observations().at(i).distance, recorded.at(i).distance);
            QCOMPARE(reread->observations().at(i).videoTime, recorded.at(i).videoTime);
            QCOMPARE(reread->observations().at(i).remark, recorded.at(i).remark);
            QCOMPARE(reread->observations().at(i).photoFile, recorded.at(i).photoFile);
        }
        shot(QStringLiteral("12-exported"));
    }

    // The settings as a user sees them: the list of languages readable while choosing (the
    // highlighted entry stands out from its row), English chosen; the program then asks for a
    // restart.
    void choosingEnglishInTheSettings()
    {
        // The German main window, kept for comparison with "en-main" after the restart.
        shot(QStringLiteral("de-main"));
        ModalAnswerer answer;
        answer.expect("ConfigDialog", [this](QWidget *dialog) {
            keep(dialog, QStringLiteral("de-settings"));
            auto *languages = formChild<QComboBox>(*dialog, "langBox");
            // Opens the language list; the wait lasts until its view is on the screen.
            languages->showPopup();
            QAbstractItemView *list = languages->view();
            QTRY_VERIFY(list->isVisible());
            // Row 2 is English, the index stored by accepting.
            const QModelIndex english = list->model()->index(2, 0);
            list->setCurrentIndex(english);
            // The pointer rests on the entry so it is drawn highlighted as under the mouse; the
            // wait lets that paint reach the screen.
            QTest::mouseMove(list->viewport(), list->visualRect(english).center());
            QTest::qWait(300);
            QWidget *popup = list->window();
            // The popup is its own top-level window, so it is grabbed by its own window id.
            const QImage picture = XWindows::grab(popup->winId());
            QVERIFY(!picture.isNull());
            QVERIFY(picture.save(QCoreApplication::applicationDirPath() + QStringLiteral("/endtoend-de-language-list.png")));
            // The row of the highlighted entry in the popup's own picture: its text must stand
            // out from its background.
            const QRect row = QRect(list->viewport()->mapTo(popup, list->visualRect(english).topLeft()),
                                    list->visualRect(english).size())
                                  .adjusted(3, 5, -3, -5);
            // On the 0 to 255 grey scale, text in the same shade as its highlight gives about 0
            // and fails. The measured value is printed on failure.
            QVERIFY2(contrast(picture, row) > 100, qPrintable(QString::number(contrast(picture, row))));
            // Highlighting in the view does not choose the entry, so the popup is closed and the
            // index set on the combo box.
            languages->hidePopup();
            languages->setCurrentIndex(2);
            formChild<QPushButton>(*dialog, "accept")->click();
        });
        // Set before the click, since accepting is followed by the question about restarting.
        answer.watchMessage();
        click(QStringLiteral("Extras_Einstellungen"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        // The stored language must be English once the dialog has closed.
        QCOMPARE(Global::instance()->config()->language(), 2);
    }

    // Started again after the change, the whole program speaks English: the video panel's
    // photo button too, whose form is built before the translation is loaded.
    void englishAfterARestart()
    {
        restart();
        // translate returns the source text when there is no translation. It is the literal
        // English checks just below that prove the English translation is loaded.
        const auto english = [](const char *context, const char *text) {
            return QCoreApplication::translate(context, text);
        };
        // The photo button's label, which the following comment says is built before the
        // translation is loaded.
        QCOMPARE(formChild<QPushButton>(*video(), "foto")->text(), QStringLiteral("PHOTO"));
        QCOMPARE(formChild<QTabWidget>(*window, "tabWidget")->tabText(1), QStringLiteral("Pipe route"));
        const QString projects = english("MainWindow", "Projekte");
        const QString inspection = english("MainWindow", "Untersuchung");
        {
            ModalAnswerer answer;
            answer.expect("OpenProjectDialog", [](QWidget *dialog) {
                auto *list = formChild<QListWidget>(*dialog, "listWidget");
                const QList<QListWidgetItem *> found = list->findItems(QStringLiteral("P1"), Qt::MatchExactly);
                QVERIFY(!found.isEmpty());
                list->setCurrentItem(found.first());
                formChild<QPushButton>(*dialog, "accept")->click();
            });
            // Toolbox keys are the group's and the button's texts joined by "_", here both
            // translated.
            click(projects + QLatin1Char('_') + english("MainWindow", "Öffnen"));
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        }
        auto *list = formChild<QTableWidget>(*window, "investList");
        const QPoint at = list->visualItemRect(list->item(0, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(window->currentInspection());
        // The table's first header must be translated too.
        QCOMPARE(table()->observations()->headerData(0, Qt::Horizontal).toString(), english("MainWindow", "Station"));
        shot(QStringLiteral("en-main"));

        {
            ModalAnswerer answer;
            // Each English dialog is only pictured and then rejected, so nothing is changed.
            answer.expect("ENDamageDataDialog", [this](QWidget *dialog) {
                keep(dialog, QStringLiteral("en-observation"));
                static_cast<QDialog *>(dialog)->reject();
            });
            // A row must be current for the edit button to open the observation dialog.
            table()->setCurrentCell(0, 0);
            formChild<QPushButton>(*window, "editInvestigation")->click();
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        }
        {
            ModalAnswerer answer;
            answer.expect("PrintDialog", [this](QWidget *dialog) {
                keep(dialog, QStringLiteral("en-print"));
                static_cast<QDialog *>(dialog)->reject();
            });
            click(inspection + QLatin1Char('_') + english("MainWindow", "Drucken"));
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        }
        {
            ModalAnswerer answer;
            answer.expect("ConfigDialog", [this](QWidget *dialog) {
                keep(dialog, QStringLiteral("en-settings"));
                static_cast<QDialog *>(dialog)->reject();
            });
            answer.watchMessage();
            click(english("MainWindow", "Extras") + QLatin1Char('_') + english("MainWindow", "Einstellungen"));
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        }
    }

    // Closes the window first, then deletes it by resetting started.
    void cleanupTestCase()
    {
        if (window)
            window->close();
        started = Startup::Started();
        capture.reset();
        // The environment goes last, after everything that was made under its root.
        env.reset();
    }

private:
    // What is typed into the observation dialog, and the observation text it then showed.
    struct Entered
    {
        QString code;
        // A position in the dialog's character list, not the letter that is stored.
        int character1 = 0;
        double metres = 0;
        QString remark;
        // The dialog's observation text, filled in by enter just before accepting.
        QString text;
    };

    // The catalogue's name of the observation, from the dialog's text "3.50m BAB… Rissbildung, Riss, …".
    static QString catalogueText(const Entered &typed)
    {
        // For "3.50m BAB… Rissbildung, Riss, …" the pattern passes "3.50m " and "BAB…" and
        // captures "Rissbildung". The code goes into the pattern unescaped. Without a match the
        // whole text is returned.
        const QRegularExpressionMatch name =
            QRegularExpression(QStringLiteral("^\\S+ %1\\S* ([^,]+),").arg(typed.code)).match(typed.text);
        return name.hasMatch() ? name.captured(1) : typed.text;
    }

    // "addInvestigation" with the dialog filled through its fields, as a user fills it.
    void enter(Entered &typed)
    {
        // The count before, so one new observation can be told apart.
        const int before = window->currentInspection()->observations().size();
        ModalAnswerer answer;
        answer.expect("ENDamageDataDialog", [this, &typed](QWidget *dialog) {
            QTest::keyClicks(formChild<QLineEdit>(*dialog, "code"), typed.code);
            QCOMPARE(formChild<QLineEdit>(*dialog, "code")->text(), typed.code);
            auto *character = formChild<QComboBox>(*dialog, "character1");
            // The list must be enabled and hold the wanted position.
            QVERIFY(character->isEnabled() && character->count() > typed.character1);
            character->setCurrentIndex(typed.character1);
            auto *metres = formChild<QDoubleSpinBox>(*dialog, "meterEdit");
            // Selecting all makes the typed digits replace the old value. The number is written in
            // the spin box's locale: 3.5 becomes "3,50" in German.
            metres->selectAll();
            QTest::keyClicks(metres, metres->locale().toString(typed.metres, 'f', 2));
            // Tab leaves the field, so the typed value is taken over before the remark.
            QTest::keyClick(metres, Qt::Key_Tab);
            QTest::keyClicks(formChild<QPlainTextEdit>(*dialog, "commentary"), typed.remark);
            // Read after every field is filled, so it is the full text for this observation.
            typed.text = formChild<QLabel>(*dialog, "endText")->text();
            // Both entries save to the same file name, so the picture left is the second entry's.
            keep(dialog, QStringLiteral("de-observation"));
            QVERIFY(!formChild<QCheckBox>(*dialog, "foto")->isChecked());
            QPushButton *accept = formChild<QPushButton>(*dialog, "accept");
            QVERIFY(accept->isEnabled());
            accept->click();
        });
        formChild<QPushButton>(*window, "addInvestigation")->click();
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        // Exactly one observation more, with the distance as typed, at the end of the list.
        QCOMPARE(window->currentInspection()->observations().size(), before + 1);
        QCOMPARE(window->currentInspection()->observations().last().distance, typed.metres);
        QVERIFY(!typed.text.isEmpty());
    }

    VideoForm *video() const { return formChild<VideoForm>(*window, "videoWidget"); }
    ObservationTable *table() const { return formChild<ObservationTable>(*window, "tableWidget"); }
    QString cell(int row, int column) const { return table()->observations()->index(row, column).data().toString(); }

    void click(const QString &key)
    {
        // Toolbox buttons are found by a key of group and label. A missing or disabled button
        // fails with the key.
        QPushButton *button = formChild<ToolBox>(*window, "toolBox")->button(key);
        QVERIFY2(button && button->isEnabled(), qPrintable(key));
        button->click();
    }

    // The window as it shows on the screen, kept in the build folder beside the test.
    void shot(const QString &name)
    {
        // Gives pending repaints time to reach the screen before the X grab.
        QTest::qWait(300);
        const unsigned long id = window->winId();
        const QImage picture = XWindows::grab(id);
        QVERIFY2(!picture.isNull(), qPrintable(name));
        // The window's X geometry clipped to the screen, so a window partly off the screen is
        // compared by its visible part only.
        QCOMPARE(picture.size(), (XWindows::geometry(id) & XWindows::screenGeometry()).size());
        QVERIFY2(!isUniform(picture), qPrintable(name));
        // Saved as "endtoend-<name>.png" beside the test program.
        QVERIFY(picture.save(QCoreApplication::applicationDirPath() + QStringLiteral("/endtoend-") + name
                             + QStringLiteral(".png")));
    }

    // A dialog's picture as it shows on the screen, kept beside the window's.
    void keep(QWidget *dialog, const QString &name)
    {
        // Waits until the dialog is on the screen before grabbing it.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QTest::qWait(300);
        const QImage picture = XWindows::grab(dialog->winId());
        QVERIFY2(!picture.isNull() && !isUniform(picture), qPrintable(name));
        QVERIFY(picture.save(QCoreApplication::applicationDirPath() + QStringLiteral("/endtoend-") + name
                             + QStringLiteral(".png")));
    }

    // The window ends as at the program's end; the stores are read again from their files and
    // a new window comes up the way the program starts.
    void restart()
    {
        // Saved first, so closing asks nothing.
        click(QStringLiteral("Projekte_Speichern"));
        const QPointer<MainWindow> first = window;
        window->close();
        // Polls until the window is hidden before it is let go.
        QTRY_VERIFY(!window->isVisible());
        window = nullptr;
        // Deletes the first window; the guard pointer proves it is gone.
        started = Startup::Started();
        QVERIFY(!first);
        Global::instance()->settings()->sync();
        Config *config = Global::instance()->config().data();
        // Unlike the second run, the project path is not cleared before loading; the language is
        // what matters here.
        config->load();
        started = Startup::start();
        window = started.window.get();
        QVERIFY(window);
        QTRY_COMPARE(formChild<QTabWidget>(*window, "tabWidget")->currentIndex(), 0);
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    Startup::Started started;
    MainWindow *window = nullptr;
    QString stick;
    QString logo;
    // Typed into the main data, then checked in the window, on disk, in the PDF and in the export.
    const QString section = QStringLiteral("Haltung S-17");
    QString root;
    QString photo;
    // The observations as read from disk after the first save; every later step compares against
    // them.
    QVector<ObservationRecord> recorded;
    QStringList typedTexts; // remarks and observation texts, as entered
};

ZZ_VIDEO_X11_TEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
