// Start: shared globals, then every window in the fixed order, then the event loop.
#include "core/Fenster.h"
#include "core/UnitPythDaten.h"
#include "platform/Plattform.h"

#include <QApplication>

int main(int argc, char **argv)
{
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    FensterErzeugen();
    return app.exec();
}
