// The floor of the program's start: a Qt program that shows the start page's widgets made bare and
// quits once they are on screen, after their first paint as the program's start does.
//   zt_bare_start DESCRIPTION, a file of BareWidgets::toBytes
#include "BareWidgets.h"
#include <QApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>

namespace {
class QuitWhenExposed : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Posted: a quit at once would close the window before the exposure paints it.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
};
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc < 2)
        return 2;
    QFile description(QString::fromLocal8Bit(argv[1]));
    if (!description.open(QIODevice::ReadOnly))
        return 2;
    const std::unique_ptr<QWidget> window = zt::bench::BareWidgets::fromBytes(description.readAll()).build();
    window->winId();
    QuitWhenExposed quit;
    window->windowHandle()->installEventFilter(&quit);
    window->show();
    return app.exec();
}
