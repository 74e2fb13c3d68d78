// test-needs: x11
// The settings and company-data dialogs reached from the main window's panel.
#include "app/startup.h"
#include "foundation/config.h"
#include "foundation/firm.h"
#include "foundation/firmstore.h"
#include "foundation/global.h"
#include "foundation/messagedialog.h"
#include "foundation/platform/platform.h"
#include "foundation/toolbox.h"
#include "view3d/camera.h"
#include "view3d/label3d.h"
#include "view3d/point.h"
#include "view3d/viewer3d.h"
#include "app/mainwindow.h"
#include "project/project.h"
#include "project/project3d.h"
#include "support/formaccess.h"
#include "support/modalanswerer.h"
#include "support/testenv.h"
#include "support/videotestmain.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// A solid 60×40 picture of one colour serves as a company logo, so the colour at the centre of the
// window's background tells which company is current.
QImage plain(const QColor &color)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The colour in the middle of the picture the window shows behind its panels.
QColor backgroundColour(MainWindow &window)
{
    // The scene of the form child "graphicsView" is searched, and the first pixmap item that
    // scene->items() lists gives its centre pixel. For a 60×40 picture that pixel is (30, 20).
    // With no pixmap item, an invalid QColor comes back, which compares unequal to Qt::blue and
    // Qt::red.
    QGraphicsScene *scene = formChild<QGraphicsView>(window, "graphicsView")->scene();
    for (QGraphicsItem *item : scene->items()) {
        if (auto *pixmap = qgraphicsitem_cast<QGraphicsPixmapItem *>(item)) {
            const QImage image = pixmap->pixmap().toImage();
            return image.pixelColor(image.width() / 2, image.height() / 2);
        }
    }
    return QColor();
}

} // namespace

class TestSettingsPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Everything up to Startup::start is arranged before the program starts: the projects
        // folder, the "Panel" project, the seeded company store and the config values.
        env.reset(new TestEnvironment);
        capture.reset(new ReporterCapture);
        const QString root = env->root() + QStringLiteral("/projects");
        QVERIFY(QDir().mkpath(root));
        // The first test opens this project by name through the OpenProjectDialog.
        QVERIFY(Project::create(QStringLiteral("Panel"), root));
        // Two companies on disk before the program reads them: "Blau" current.
        FirmStore seed(Platform::dataDirectory());
        Firm blue;
        blue.setName(QStringLiteral("Blau"));
        blue.setLogo(plain(Qt::blue));
        Firm red;
        red.setName(QStringLiteral("Rot"));
        red.setLogo(plain(Qt::red));
        // The && stops at the first failed add, so "Rot" is only added when "Blau" went in.
        QVERIFY(seed.addFirm(blue) && seed.addFirm(red));
        seed.setCurrentFirm(QStringLiteral("Blau"));
        QVERIFY(seed.save());

        Global::instance()->config()->setProjectPath(root);
        Global::instance()->config()->setLanguage(0);
        // The first test expects this size, 7, on a new point's label before the settings dialog
        // raises it to 15.
        Global::instance()->config()->setLabelFontSize(7);
        // With this off, closing the window in cleanupTestCase does not make the application quit
        // by itself.
        qApp->setQuitOnLastWindowClosed(false);
        started = Startup::start();
        // This is a raw pointer into started.window. It stays usable until cleanupTestCase
        // replaces started.
        window = started.window.get();
        window->show();
    }

    void settingsReachTheViewerAndSayRestart()
    {
        {
            // Each ModalAnswerer lives in its own block, so its expectations end before the next
            // dialog is driven.
            ModalAnswerer answer;
            answer.expect("OpenProjectDialog", [](QWidget *dialog) {
                auto *list = formChild<QListWidget>(*dialog, "listWidget");
                list->setCurrentItem(list->findItems(QStringLiteral("Panel"), Qt::MatchExactly).value(0));
                formChild<QPushButton>(*dialog, "accept")->click();
            });
            // answer.done() is checked right after the click returns, so the dialog must have been
            // answered within the click.
            click(QStringLiteral("Projekte_Öffnen"));
            QVERIFY(answer.done());
        }
        QVERIFY(window->currentProject3D());
        auto *point = new Point(1.0, 2.0);
        window->currentProject3D()->addObject(point);
        // The label font is checked after adjustProjectUi and must carry the configured size of 7.
        window->adjustProjectUi();
        QCOMPARE(point->label()->font().pointSize(), 7);

        // The same restart notice is expected after both the accepted and the cancelled dialog.
        const QString restart = QStringLiteral("Bitte starten Sie das Programm neu, um die Änderungen vollständig zu übernehmen!");
        {
            ModalAnswerer answer;
            answer.expect("ConfigDialog", [](QWidget *dialog) {
                formChild<QSpinBox>(*dialog, "labelSize")->setValue(15);
                formChild<QPushButton>(*dialog, "accept")->click();
            });
            answer.watchMessage();
            click(QStringLiteral("Extras_Einstellungen"));
            QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
            QCOMPARE(answer.texts(), QStringList{restart});
            // buttonsShown() holds one entry per watched message. This one message must give
            // false.
            QCOMPARE(answer.buttonsShown(), QList<bool>{false});
        }
        QCOMPARE(Global::instance()->config()->labelFontSize(), 15);
        // The accepted size reaches both the config and the label of the point that already
        // exists.
        QCOMPARE(point->label()->font().pointSize(), 15);

        // A cancelled dialog still ends with the notice; the size stays.
        {
            ModalAnswerer answer;
            answer.expect("ConfigDialog", [](QWidget *dialog) {
                formChild<QSpinBox>(*dialog, "labelSize")->setValue(30);
                formChild<QPushButton>(*dialog, "reject")->click();
            });
            answer.watchMessage();
            click(QStringLiteral("Extras_Einstellungen"));
            QVERIFY(answer.done());
            QCOMPARE(answer.texts(), QStringList{restart});
        }
        // After the cancel, 30 is not applied: the existing label keeps 15.
        QCOMPARE(point->label()->font().pointSize(), 15);
    }

    void companyLogoShowsBehindThePanels()
    {
        // "Blau" was seeded as the current company, so the background starts blue.
        QCOMPARE(backgroundColour(*window), QColor(Qt::blue));
        ModalAnswerer answer;
        answer.expect("FirmDataDialog", [](QWidget *dialog) {
            QCOMPARE(formChild<QLineEdit>(*dialog, "firm")->text(), QStringLiteral("Blau"));
            auto *list = formChild<QListWidget>(*dialog, "firmList");
            QListWidgetItem *red = list->findItems(QStringLiteral("Rot"), Qt::MatchExactly).value(0);
            QVERIFY(red);
            list->setCurrentItem(red);
            // The item is both made current and clicked at the centre of its rectangle. The "firm"
            // field must show "Rot" before "save" is pressed.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(red).center());
            QCOMPARE(formChild<QLineEdit>(*dialog, "firm")->text(), QStringLiteral("Rot"));
            formChild<QPushButton>(*dialog, "save")->click();
        });
        click(QStringLiteral("Extras_Firmendaten"));
        QVERIFY2(answer.done(), qPrintable(answer.unexpected().join(QLatin1Char(','))));
        // Saving makes "Rot" current in the global store, and the background follows to red.
        QCOMPARE(Global::instance()->firmStore()->currentFirm().name(), QStringLiteral("Rot"));
        QCOMPARE(backgroundColour(*window), QColor(Qt::red));
    }

    void cleanupTestCase()
    {
        // The window is closed with neither change flag set.
        window->setChanged(MainWindow::ProjectChange, false);
        window->setChanged(MainWindow::Project3DChange, false);
        window->close();
        // Assigning an empty Started releases what Startup::start returned.
        started = Startup::Started();
    }

private:
    void click(const QString &key)
    {
        // A failing QVERIFY2 only returns from this helper. The calling test then goes on and
        // fails at its own next check.
        QPushButton *button = formChild<ToolBox>(*window, "toolBox")->button(key);
        QVERIFY2(button, qPrintable(key));
        button->click();
    }

    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<ReporterCapture> capture;
    Startup::Started started;
    MainWindow *window = nullptr;
};

ZZ_VIDEO_X11_TEST_MAIN(TestSettingsPanel)
#include "tst_settingspanel.moc"
