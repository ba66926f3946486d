// The yardstick of the start-up measurement: a bare Qt window that shows itself maximised and
// ends after its first paint, as the program does with PYTHAGORAS_MESSUNG_START=1. Compare the two
// as whole processes, for example with /usr/bin/time -v.
#include <QApplication>
#include <QWidget>

namespace {
class TLeer : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!fertig) {
            fertig = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
    }
    bool fertig = false;
};
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TLeer w;
    w.showMaximized();
    return app.exec();
}
