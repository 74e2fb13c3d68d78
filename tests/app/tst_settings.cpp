/*
 * Drives the settings dialog the way a user does and checks what reaches the stored configuration
 * file, the shared QSettings and the in-memory Config. Every test opens a fresh ConfigDialog (or,
 * for the file-dialog checks, another dialog that opens a file chooser), changes widgets found by
 * object name, and answers each modal dialog with a ModalAnswerer set up before the click that
 * opens it. One TestEnvironment lasts the whole run, and init() resets Config to known values and
 * saves them before each test, so every test starts from the same file. Tests that change
 * process-wide state, such as the device list, the writable-check hook or the session-only flag,
 * put it back themselves or in cleanup().
 */
#include "app/configdialog.h"
#include "app/firmdatadialog.h"
#include "foundation/config.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/platform/platform.h"
#include "plan/dialogs/createplandialog.h"
#include "plan/selectablepixmapitem.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/testenv.h"
#include "support/testfiles.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// The colour dialog answered as a user does: a colour picked, then OK.
ModalAnswerer::Action pickColor(const QColor &color)
{
    // The colour is captured by value because the action runs later, when the dialog opens, after
    // pickColor has returned. If the widget is not a QColorDialog, QVERIFY leaves the lambda
    // without accepting anything.
    return [color](QWidget *w) {
        auto *dialog = qobject_cast<QColorDialog *>(w);
        QVERIFY(dialog);
        dialog->setCurrentColor(color);
        dialog->accept();
    };
}

QImage buttonIcon(const ConfigDialog &dialog, const char *name)
{
    // Renders the icon at 80 by 20 so tests can read single pixels; colourButtons reads the class
    // colour bar at (21, 16) and looks for white label fill in the middle.
    return formChild<QPushButton>(dialog, name)->icon().pixmap(80, 20).toImage();
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Sets up state shared by every test. The ReporterCapture is held for the whole run and
    // dropped with the test object.
    void initTestCase()
    {
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        projects = env->root() + QStringLiteral("/projects");
        QVERIFY(QDir().mkpath(projects));
        // Two capture devices from a sysfs tree of our own, read by the real lister.
        const QString sysfs = env->root() + QStringLiteral("/sysfs");
        // video3 has the same name stem as video2 and carries index 1. The check below shows that
        // only two devices come out of the lister, so that node is left out.
        TestFiles::writeFile(sysfs + QStringLiteral("/video0/name"), "CAM B\n");
        TestFiles::writeFile(sysfs + QStringLiteral("/video2/name"), "Cam A\n");
        TestFiles::writeFile(sysfs + QStringLiteral("/video3/name"), "Cam A meta\n");
        TestFiles::writeFile(sysfs + QStringLiteral("/video3/index"), "1\n");
        *Global::instance()->videoDevices() = Platform::videoInputDevices(sysfs);
        // Later tests rely on this exact list: "CAM B" is combo entry 0 and "Cam A" is entry 1.
        QCOMPARE(Global::instance()->videoDevices()->keys(), (QStringList{"CAM B", "Cam A"}));
    }

    void init()
    {
        // Restores every value the tests change, so results do not depend on test order.
        Config &c = config();
        c.setProjectPath(projects);
        c.setLanguage(0);
        c.setFotoStyle(0);
        // Layout 2 is deliberately not 0 or 1, which lets acceptWritesEveryValueAndRewritesTheFile
        // see it normalised to 1.
        c.setPipelineLayout(2);
        c.setLabelFontSize(7);
        // The colour buttons can be used only while the classes are on.
        c.setClassifyFlag(true);
        // Gives colours (0,20,30), (10,20,30), (20,20,30) and so on. Buttons are numbered from one
        // and colours from zero: button class2 shows colour 1, which is (10,20,30).
        for (int i = 0; i < 5; ++i)
            c.setClassColor(i, QColor(10 * i, 20, 30));
        // Lower case on purpose, so the dialog must match "CAM B" without regard to case.
        Global::instance()->settings()->setValue(QStringLiteral("capture_device"), QStringLiteral("cam b"));
        // Writes the file, so each test compares against a file holding exactly these values.
        QVERIFY(c.save());
    }

    void cleanup()
    {
        // badProjectFolderKeepsTheDialogOpen installs a hook that captures its locals by
        // reference. Clearing it here keeps that hook from outliving the test.
        ConfigDialog::setWritableCheck({});
    }

    void opensWithTheStoredValues()
    {
        ConfigDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Einstellungen"));
        // The dialog has a fixed size: minimum equals maximum.
        QCOMPARE(dialog.size(), QSize(591, 487));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(formChild<QTabWidget>(dialog, "tabWidget")->currentIndex(), 0);
        QCOMPARE(formChild<QLineEdit>(dialog, "projectPath")->text(), projects);
        // Every language by its own name, in the order of the stored index.
        QCOMPARE(comboItems(formChild<QComboBox>(dialog, "langBox")),
                 (QStringList{"Deutsch", "Dansk", "English", "Español", "Suomi", "Français", "Hrvatski",
                              "Norsk (Bokmål)", "Polski", "Русский"}));
        // Any non-zero layout is the aligned one.
        QVERIFY(formChild<QRadioButton>(dialog, "aligned")->isChecked());

        // Style 0 is the first entry, which emits no change: the preview is drawn all the same.
        auto *box = formChild<QComboBox>(dialog, "fotoLayoutBox");
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentText(), QStringLiteral("1 mal 2"));
        const QImage expected(QStringLiteral(":/images/1_2.png"));
        QVERIFY(!expected.isNull());
        QVERIFY(expected.width() + 6 <= 70 && expected.height() + 6 <= 95);
        auto *view = formChild<QGraphicsView>(dialog, "fotoLayout");
        QVERIFY(view->scene());
        // Exactly one item: choosing a style replaces the preview instead of adding a second one.
        QCOMPARE(view->scene()->items().size(), 1);
        auto *preview = qgraphicsitem_cast<QGraphicsPixmapItem *>(view->scene()->items().first());
        QVERIFY(preview);
        // Both sides are converted to RGB32 so that a different pixel format (alpha or indexed) of
        // the same picture does not fail the comparison.
        QCOMPARE(preview->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));

        // Every entry has its own picture; the scene is reused.
        for (int i = 1; i < 8; ++i) {
            // Entries 1 to 7. Each must also differ from entry 0's picture, which shows the
            // preview really changed.
            box->setCurrentIndex(i);
            QCOMPARE(view->scene()->items().size(), 1);
            const QImage shown =
                qgraphicsitem_cast<QGraphicsPixmapItem *>(view->scene()->items().first())->pixmap().toImage();
            QCOMPARE(shown.convertToFormat(QImage::Format_RGB32),
                     QImage(QStringLiteral(":/images/") + Config::fotoStyleImageName(i)).convertToFormat(QImage::Format_RGB32));
            QVERIFY(shown.convertToFormat(QImage::Format_RGB32) != expected.convertToFormat(QImage::Format_RGB32));
        }

        // The device is found whatever its case; the secondary node of a device is not offered.
        auto *devices = formChild<QComboBox>(dialog, "captureBox");
        QCOMPARE(comboItems(devices), (QStringList{"CAM B", "Cam A"}));
        // The stored "cam b" selected "CAM B".
        QCOMPARE(devices->currentText(), QStringLiteral("CAM B"));
        // The blend checkbox starts unchecked.
        QVERIFY(!formChild<QCheckBox>(dialog, "blendNewData")->isChecked());
    }

    void acceptWritesEveryValueAndRewritesTheFile()
    {
        // A key the store does not know shows whether the file was written anew.
        QSettings(config().filePath(), QSettings::IniFormat).setValue(QStringLiteral("Stale/Key"), 1);
        // The key was written through a separate QSettings straight into the file, so only
        // rewriting the whole file can remove it.
        QVERIFY(TestFiles::readAll(config().filePath()).contains("Stale"));
        {
            // Nothing changed: the file is still written anew, the layout normalised.
            ConfigDialog dialog;
            dialog.show();
            formChild<QPushButton>(dialog, "accept")->click();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        QVERIFY(!TestFiles::readAll(config().filePath()).contains("Stale"));
        // The stored 2 was written back as 1, the aligned layout.
        QCOMPARE(stored(QStringLiteral("Report/PipelineLayout")).toInt(), 1);

        ConfigDialog dialog;
        dialog.show();
        // Every widget gets a value that differs from init(), so each stored key below proves its
        // own write.
        formChild<QComboBox>(dialog, "langBox")->setCurrentIndex(8);
        formChild<QComboBox>(dialog, "fotoLayoutBox")->setCurrentIndex(6);
        formChild<QSpinBox>(dialog, "labelSize")->setValue(12);
        formChild<QRadioButton>(dialog, "standard")->setChecked(true);
        formChild<QComboBox>(dialog, "captureBox")->setCurrentIndex(1);
        formChild<QCheckBox>(dialog, "blendNewData")->setChecked(true);
        {
            ModalAnswerer answer;
            answer.expect("QColorDialog", pickColor(QColor(200, 40, 10)));
            // Button class3 maps to colour index 2, read back at array index 2 below.
            formChild<QPushButton>(dialog, "class3")->click();
            QVERIFY(answer.done());
        }
        formChild<QPushButton>(dialog, "accept")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());

        QCOMPARE(stored(QStringLiteral("Config/Language")).toInt(), 8);
        QCOMPARE(stored(QStringLiteral("Report/FotoStyle")).toInt(), 6);
        // The standard radio button stores layout 0.
        QCOMPARE(stored(QStringLiteral("Report/PipelineLayout")).toInt(), 0);
        QCOMPARE(stored(QStringLiteral("3D/LabelFontSize")).toInt(), 12);
        QSettings file(config().filePath(), QSettings::IniFormat);
        const int count = file.beginReadArray(QStringLiteral("Classify/Colors"));
        // All five colours are written, not only the changed one.
        QCOMPARE(count, 5);
        file.setArrayIndex(2);
        QCOMPARE(file.value(QStringLiteral("color")).value<QColor>(), QColor(200, 40, 10));
        file.setArrayIndex(1);
        // Index 1 keeps its init() value (10,20,30).
        QCOMPARE(file.value(QStringLiteral("color")).value<QColor>(), QColor(10, 20, 30));
        file.endArray();
        // The device is stored by the name the combo shows, "Cam A", not by the stored case of the
        // previous value.
        QCOMPARE(Global::instance()->settings()->value(QStringLiteral("capture_device")).toString(),
                 QStringLiteral("Cam A"));
        // Kept for this session only: never in the file.
        QVERIFY(config().writeNewData());
        QVERIFY(!TestFiles::readAll(config().filePath()).contains("NewData"));
        // init() does not reset the session-only flag, so it is turned back off here for later
        // tests.
        config().setWriteNewData(false);
        config().setLanguage(0);
    }

    void cancelAndEscapeWriteNothing_data()
    {
        // Both ways of dismissing the dialog must behave alike.
        QTest::addColumn<bool>("escape");
        QTest::newRow("Abbrechen") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelAndEscapeWriteNothing()
    {
        QFETCH(bool, escape);
        // Byte snapshot of the file; after dismissal it must be identical, not just equal in
        // values.
        const QByteArray before = TestFiles::readAll(config().filePath());
        ConfigDialog dialog;
        dialog.show();
        formChild<QSpinBox>(dialog, "labelSize")->setValue(30);
        formChild<QLineEdit>(dialog, "firmtext")->setText(QStringLiteral("Neu"));
        {
            ModalAnswerer answer;
            answer.expect("QColorDialog", pickColor(Qt::green));
            // class1 shows colour 0. Its new green must not reach Config, as checked at the end.
            formChild<QPushButton>(dialog, "class1")->click();
            QVERIFY(answer.done());
        }
        if (escape)
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            formChild<QPushButton>(dialog, "reject")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(TestFiles::readAll(config().filePath()), before);
        // In-memory Config is unchanged too, not only the file.
        QCOMPARE(config().labelFontSize(), 7);
        QCOMPARE(config().classColor(0), QColor(0, 20, 30));
    }

    void colourButtons()
    {
        ConfigDialog dialog;
        dialog.show();
        // The bar under the label carries the class colour.
        QCOMPARE(buttonIcon(dialog, "class2").pixelColor(21, 16), QColor(10, 20, 30));
        const QImage before = buttonIcon(dialog, "class2");
        {
            ModalAnswerer answer;
            // Rejecting the colour dialog must leave the icon pixel-for-pixel as it was.
            answer.reject("QColorDialog");
            formChild<QPushButton>(dialog, "class2")->click();
            QVERIFY(answer.done());
        }
        QCOMPARE(buttonIcon(dialog, "class2"), before);
        {
            ModalAnswerer answer;
            answer.expect("QColorDialog", pickColor(QColor(0, 0, 255)));
            formChild<QPushButton>(dialog, "class2")->click();
            QVERIFY(answer.done());
        }
        // The bar now shows the new colour before anything is accepted.
        QCOMPARE(buttonIcon(dialog, "class2").pixelColor(21, 16), QColor(0, 0, 255));
        // The label stays readable on top: white fill somewhere in the middle of the icon.
        const QImage icon = buttonIcon(dialog, "class2");
        bool white = false;
        // Scans x 30 to 49 and y 2 to 13; one white pixel is enough.
        for (int x = 30; x < 50 && !white; ++x)
            for (int y = 2; y < 14 && !white; ++y)
                white = icon.pixelColor(x, y) == QColor(Qt::white);
        QVERIFY(white);
        formChild<QPushButton>(dialog, "accept")->click();
        // Accepting stores the pick at colour 1, while colour 0 keeps its init() value.
        QCOMPARE(config().classColor(1), QColor(0, 0, 255));
        QCOMPARE(config().classColor(0), QColor(0, 20, 30));
    }

    void badProjectFolderKeepsTheDialogOpen_data()
    {
        // writable is what the injected check answers; message is the exact text of the single
        // message box.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("message");
        const QString retry = QStringLiteral("\nBitte stellen Sie einen gültigen Pfad ein.");
        QTest::newRow("empty") << QString() << true << QStringLiteral("Der Projektpfad ist leer.") + retry;
        QTest::newRow("missing") << QStringLiteral("/nonexistent/projects") << true
                                 << QStringLiteral("Der angegebene Projektpfad existiert nicht.") + retry;
        // A plain file counts as a missing folder and gets the same message.
        QTest::newRow("a file") << QStringLiteral("FILE") << true
                                << QStringLiteral("Der angegebene Projektpfad existiert nicht.") + retry;
        // The folder exists but the hook reports it as not writable.
        QTest::newRow("read-only") << QStringLiteral("PROJECTS") << false
                                   << QStringLiteral("Der Projektpfad ist nicht beschreibbar.") + retry;
    }

    void badProjectFolderKeepsTheDialogOpen()
    {
        QFETCH(QString, path);
        QFETCH(bool, writable);
        QFETCH(QString, message);
        // "FILE" and "PROJECTS" are placeholders that stand for paths built from the test
        // environment.
        if (path == QLatin1String("FILE")) {
            path = env->root() + QStringLiteral("/afile");
            TestFiles::writeFile(path, "x");
        } else if (path == QLatin1String("PROJECTS")) {
            path = projects;
        }
        QStringList asked;
        // Records every folder the dialog asks about, so the read-only row can confirm the real
        // projects folder was the one checked.
        ConfigDialog::setWritableCheck([&](const QString &folder) {
            asked << folder;
            return writable;
        });
        // Written both to the file and to Config, so the dialog opens with the bad path and the
        // snapshot below already contains it.
        QSettings(config().filePath(), QSettings::IniFormat).setValue(QStringLiteral("Config/ProjectPath"), path);
        config().setProjectPath(path);
        const QByteArray before = TestFiles::readAll(config().filePath());

        ConfigDialog dialog;
        dialog.show();
        // A change that must not be stored when the path is refused.
        formChild<QSpinBox>(dialog, "labelSize")->setValue(40);
        ModalAnswerer answer;
        // Exactly one OK answer: a second message box would be left unanswered and show up in
        // texts().
        answer.message(MessageDialog::Ok);
        formChild<QPushButton>(dialog, "accept")->click();
        QVERIFY(answer.done());
        QCOMPARE(answer.texts(), QStringList{message});
        // The dialog stays visible, and result() is still Rejected because accept never completed.
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(TestFiles::readAll(config().filePath()), before);
        // labelFontSize still has its init() value, 7.
        QCOMPARE(config().labelFontSize(), 7);
        if (!writable)
            QVERIFY(asked.contains(projects));
    }

    void failedWriteIsShownAndKeepsTheDialogOpen()
    {
        // A folder where the file should be: the rename over it fails, whoever runs the test.
        const QString file = config().filePath();
        QVERIFY(QFile::remove(file));
        // The non-empty subfolder keeps the path a non-empty directory, so nothing can replace it
        // with the written file.
        QVERIFY(QDir().mkpath(file + QStringLiteral("/blocked")));
        ConfigDialog dialog;
        dialog.show();
        ModalAnswerer answer;
        answer.message(MessageDialog::Ok);
        formChild<QPushButton>(dialog, "accept")->click();
        QVERIFY(answer.done());
        QCOMPARE(answer.texts().size(), 1);
        // The message names the file that could not be written.
        QVERIFY2(answer.texts().first().contains(file), qPrintable(answer.texts().first()));
        QVERIFY(dialog.isVisible());
        // Removes the blocking folder; the next init() writes the file again.
        QVERIFY(QDir(file).removeRecursively());
    }

    void withoutDevicesAnEmptyNameIsStored()
    {
        // A copy of the device list, restored before the second dialog.
        const VideoDeviceList devices = *Global::instance()->videoDevices();
        Global::instance()->videoDevices()->clear();
        {
            ConfigDialog dialog;
            dialog.show();
            QCOMPARE(formChild<QComboBox>(dialog, "captureBox")->count(), 0);
            formChild<QPushButton>(dialog, "accept")->click();
        }
        // With no devices, accept stores an empty name, not the old "cam b".
        QCOMPARE(Global::instance()->settings()->value(QStringLiteral("capture_device")).toString(), QString());
        *Global::instance()->videoDevices() = devices;
        // A stored name that no device has leaves the first one selected.
        Global::instance()->settings()->setValue(QStringLiteral("capture_device"), QStringLiteral("gone"));
        ConfigDialog dialog;
        QCOMPARE(formChild<QComboBox>(dialog, "captureBox")->currentIndex(), 0);
    }

    void choosingTheProjectFolder()
    {
        const QString other = env->root() + QStringLiteral("/other");
        QVERIFY(QDir().mkpath(other));
        ConfigDialog dialog;
        dialog.show();
        auto *path = formChild<QLineEdit>(dialog, "projectPath");
        {
            ModalAnswerer answer;
            // Cancelling the chooser leaves the field as it was.
            answer.reject("QFileDialog");
            formChild<QPushButton>(dialog, "choosePath")->click();
            QVERIFY(answer.done());
        }
        QCOMPARE(path->text(), projects);
        {
            ModalAnswerer answer;
            answer.expect("QFileDialog", [&](QWidget *w) {
                auto *files = qobject_cast<QFileDialog *>(w);
                QVERIFY(files);
                QCOMPARE(files->windowTitle(), QStringLiteral("Projektverzeichnis"));
                // The chooser starts in the folder shown in the field.
                QCOMPARE(QDir(files->directory()).absolutePath(), QDir(projects).absolutePath());
                // The dialog lists folders on a thread of its own, which can change what it
                // holds after the folder was set: set again until it closes.
                for (int i = 0; i < 100 && files->isVisible(); ++i) {
                    files->setDirectory(other);
                    // Called by name because accept is a slot; it closes the dialog only if the
                    // directory is still other at that moment.
                    QMetaObject::invokeMethod(files, "accept");
                    if (files->isVisible())
                        QTest::qWait(20);
                }
                QVERIFY(!files->isVisible());
            });
            formChild<QPushButton>(dialog, "choosePath")->click();
            QVERIFY(answer.done());
        }
        QCOMPARE(path->text(), other);
        // Only in the form until accepted.
        QCOMPARE(config().projectPath(), projects);
    }

    // A file dialog starts in the folder it was last left in (or, for the project folder, the
    // one in the field) while that exists, else in the user's documents: never wherever the
    // program happened to be started.
    void fileDialogsStartInAFolderThatExists_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("key"); // the setting that remembers the folder
        // "chosen" is a folder that exists, "gone" one that is never created, and empty means
        // nothing is remembered.
        QTest::addColumn<QString>("remembered");
        // "documents" stands for the user's documents folder.
        QTest::addColumn<QString>("expected");
        QTest::newRow("project folder") << "projectFolder" << QString() << "chosen" << "chosen";
        QTest::newRow("project folder, gone") << "projectFolder" << QString() << "gone" << "documents";
        QTest::newRow("logo") << "chooseLogo" << "main/imagepath" << "chosen" << "chosen";
        QTest::newRow("logo, first time") << "chooseLogo" << "main/imagepath" << QString() << "documents";
        QTest::newRow("letterhead picture") << "addImage" << "main/imagepath" << "chosen" << "chosen";
        QTest::newRow("letterhead picture, gone") << "addImage" << "main/imagepath" << "gone" << "documents";
        QTest::newRow("company export") << "exportFirm" << QString() << QString() << "documents";
        QTest::newRow("company import") << "importFirm" << QString() << QString() << "documents";
        QTest::newRow("plan picture") << "planPicture" << "file/image" << "chosen" << "chosen";
        QTest::newRow("plan picture, first time") << "planPicture" << "file/image" << QString() << "documents";
        QTest::newRow("picture element") << "pictureElement" << "file/image" << "chosen" << "chosen";
        QTest::newRow("picture element, gone") << "pictureElement" << "file/image" << "gone" << "documents";
    }

    void fileDialogsStartInAFolderThatExists()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, key);
        QFETCH(QString, remembered);
        QFETCH(QString, expected);
        // Created for every row; "gone" never is.
        QVERIFY(QDir().mkpath(env->root() + QStringLiteral("/chosen")));
        // Turns row names into paths: "documents" into the absolute documents location, empty into
        // an empty string, anything else into a folder under the test root.
        const auto folder = [&](const QString &name) {
            if (name == QLatin1String("documents"))
                return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).absolutePath();
            return name.isEmpty() ? QString() : env->root() + QLatin1Char('/') + name;
        };
        QSettings *settings = Global::instance()->settings().data();
        // Rows without a key remember nothing, so their start folder comes from the field or the
        // fallback.
        if (!key.isEmpty())
            settings->setValue(key, folder(remembered));

        QString shown;
        ModalAnswerer answer;
        // Records where the chooser opened and rejects it, so the click that opened it returns.
        answer.expect("QFileDialog", [&shown](QWidget *w) {
            shown = qobject_cast<QFileDialog *>(w)->directory().absolutePath();
            static_cast<QDialog *>(w)->reject();
        });
        if (dialog == QLatin1String("projectFolder")) {
            ConfigDialog config;
            // The project chooser starts from the field's text, not from a stored setting.
            formChild<QLineEdit>(config, "projectPath")->setText(folder(remembered));
            formChild<QPushButton>(config, "choosePath")->click();
        } else if (dialog == QLatin1String("planPicture")) {
            CreatePlanDialog plan;
            formChild<QPushButton>(plan, "addImage")->click();
        } else if (dialog == QLatin1String("pictureElement")) {
            QGraphicsScene scene;
            QGraphicsView view(&scene);
            // The scene owns the item once it is added and deletes it with the scene.
            auto *item = new SelectablePixmapItem(QImage(40, 30, QImage::Format_RGB32));
            scene.addItem(item);
            // The double-click is sent straight to the item, without going through a view, to open
            // its picture chooser.
            QGraphicsSceneMouseEvent click(QEvent::GraphicsSceneMouseDoubleClick);
            click.setButton(Qt::LeftButton);
            scene.sendEvent(item, &click);
        } else {
            FirmDataDialog firm;
            // The data column names the FirmDataDialog button: chooseLogo, addImage, exportFirm or
            // importFirm.
            formChild<QPushButton>(firm, dialog)->click();
        }
        QVERIFY(answer.done());
        // The chooser opened in the expected folder: the remembered one if it exists, else
        // documents.
        QCOMPARE(shown, folder(expected));
        if (!key.isEmpty())
            settings->remove(key);
    }

private:
    static Config &config() { return *Global::instance()->config(); }
    static QVariant stored(const QString &key)
    {
        // A fresh QSettings on the file reads what is on disk, independent of the values Config
        // holds in memory.
        return QSettings(Global::instance()->config()->filePath(), QSettings::IniFormat).value(key);
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    // The projects folder set in initTestCase; init() makes it the project path before every test.
    QString projects;
};

// Creates the application object and runs every slot of TestSettings.
QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
