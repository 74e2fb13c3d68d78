#include "app/startup.h"

#include "foundation/config.h"
#include "foundation/global.h"
#include "foundation/platform/platform.h"
#include "foundation/proxystyle.h"
#include "foundation/reporter.h"
#include "app/firstpaintreport.h"
#include "app/mainwindow.h"
#include "app/sessionend.h"
#include "video/videoplatform.h"
#include "video/vlcbackend.h"

#include <QApplication>
#include <QDebug>
#include <QSessionManager>

namespace Startup {

namespace {

void showSplashMessage(QSplashScreen &splash, const QString &text)
{
    splash.showMessage(text, int(Qt::AlignBottom | Qt::AlignHCenter), Qt::black);
    QCoreApplication::processEvents();
}

// An exported viewer package starts the program with the projects and the company data on its
// medium. Taken before anything reads the settings: their first read would otherwise set up, and
// announce, a projects folder in the home of whoever runs the package.
void takePackageFromEnvironment()
{
    const QString data = qEnvironmentVariable("ZOZORURE_DATA_DIR");
    const QString root = qEnvironmentVariable("ZOZORURE_PROJECTS_ROOT");
    if ((!data.isEmpty() || !root.isEmpty()) && !Global::usePackageFolders(data, root))
        qWarning("The package folders came after the settings had been read; the user's own are used.");
    // Nor do the compiled shaders of the 3D view go into the user's cache folder.
    if (!data.isEmpty()) {
        QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
        if (!qEnvironmentVariableIsSet("MESA_SHADER_CACHE_DISABLE"))
            qputenv("MESA_SHADER_CACHE_DISABLE", "true");
    }
}

} // namespace

Started::Started() = default;
Started::Started(Started &&) = default;
Started &Started::operator=(Started &&) = default;
Started::~Started() = default;

Started start(const std::function<void(MainWindow *)> &beforeInit)
{
    Started started;
    takePackageFromEnvironment();
    QApplication::setStyle(new ProxyStyle);
    Reporter::hold();

    started.splash.reset(new QSplashScreen(QPixmap(QStringLiteral(":/images/zozorure_splash.png"))));
    started.splash->setWindowFlags(started.splash->windowFlags() | Qt::WindowStaysOnTopHint);
    started.splash->show();
    QCoreApplication::processEvents();

    showSplashMessage(*started.splash, QCoreApplication::translate("Startup", "init environment..."));
    const QString appDir = QCoreApplication::applicationDirPath();
    Platform::appendToSearchPath(appDir);
    QCoreApplication::addLibraryPath(appDir + QStringLiteral("/plugins/"));

    showSplashMessage(*started.splash, QCoreApplication::translate("Startup", "init video..."));
    qRegisterMetaType<Global::FrameChangedReason>("Global::FrameChangedReason");
    VLCBackend::getInstance();

    started.window.reset(new MainWindow);
    QObject::connect(started.window.get(), &MainWindow::message, started.splash.get(), &QSplashScreen::showMessage);
    if (beforeInit)
        beforeInit(started.window.get());
    started.window->init();

    // The window first: finish() waits until the window is exposed, and for a window that is
    // not shown yet that wait could only end at its timeout of a second.
    started.window->show();
    started.splash->finish(started.window.get());
    Reporter::release();

    MainWindow *window = started.window.get();
    started.sessionEnd.reset(new SessionEnd);
    QObject::connect(started.sessionEnd.get(), &SessionEnd::requested, window, [window](int number) {
        qDebug() << "Signal" << number << "ends the session.";
        window->endSession();
    });
    // A session manager that lets the program ask closes the window, which asks as ever; one
    // that does not gets the recovery copy before it ends the program.
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, window, [window](QSessionManager &manager) {
        if (!manager.allowsInteraction())
            window->writeRecovery();
    });
    window->offerRecovery();
    return started;
}

int exec(const Started &started)
{
    if (!started.window->isVisible())
        return 0;
    return QApplication::exec();
}

int guarded(const std::function<int()> &body)
{
    try {
        return body();
    } catch (...) {
        qDebug("Exception!");
        return 1;
    }
}

int run(int argc, char **argv)
{
    VideoPlatform::initThreads();
    QApplication app(argc, argv);
    return guarded([] {
        const Started started = start([](MainWindow *window) {
            if (qEnvironmentVariableIsSet("ZOZORURE_REPORT_FIRST_PAINT"))
                new FirstPaintReport(window);
        });
        return exec(started);
    });
}

} // namespace Startup
