// Start: shared globals, then every window in the fixed order, then the event loop.
#include "app/Fenster.h"
#include "windows/UnitMain.h"
#include "base/UnitPythDaten.h"
#include "platform/Plattform.h"
#include "platform/Programmfenster.h"

#include <QApplication>
#include <QIcon>

namespace {

// With PYTHAGORAS_MESSUNG_START=1 in the environment the program ends right after the start
// window's first paint, so that the start-up time and memory can be measured as a whole
// process (for example with /usr/bin/time -v).
class TStartMessung : public QObject {
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && o == FormMain && !fertig) {
            fertig = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
    bool fertig = false;
};

} // namespace

int main(int argc, char **argv)
{
    PythDatenInitialisieren();
    // Ties the windows to the installed desktop entry (the window class is the application name,
    // "pythagoras", set when the platform starts).
    QGuiApplication::setDesktopFileName(QStringLiteral("de.pythagoras.Beweise"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    QIcon symbol;
    for (int groesse : {16, 24, 32, 48, 64, 128, 256})
        symbol.addFile(QStringLiteral(":/bilder/programmsymbol_%1.png").arg(groesse));
    QApplication::setWindowIcon(symbol);
    TStartMessung messung;
    if (qEnvironmentVariableIntValue("PYTHAGORAS_MESSUNG_START") == 1)
        app.installEventFilter(&messung);
    // One window on the desktop: every form is a page of it.
    TProgrammFenster programmfenster;
    programmfenster.BeiNeuerGroesse = FensterNeuAufbauen;
    FensterErzeugen();
    const int ergebnis = app.exec();
    // Every window goes before the program window that holds them as pages.
    FensterLoeschen();
    return ergebnis;
}
