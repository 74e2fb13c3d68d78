// The baseline of bench_startup: a Qt program that shows an empty main window and nothing else.
// Like the program, it writes "painted" to its standard output once the window has been painted
// for the first time.
#include "app/firstpaintreport.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare main window"));
    window.resize(800, 600);
    new FirstPaintReport(&window);
    window.show();
    return app.exec();
}
