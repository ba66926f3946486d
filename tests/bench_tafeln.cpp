// The cost of the panel rule: how long placing the panels takes at the last step of every proof
// window (reading the drawing from the canvas, and the search for a free part where a panel's
// place is taken), on a 1024 x 768 and a 1920 x 1080 monitor. Reports figures; asserts nothing.
#include "beweishilfe.h"
#include "metriken.h"

#include "app/Fenster.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    MonitorWaehlen(1920, 1080);
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    std::printf("%-24s %-10s %10s %10s\n", "window", "monitor", "median ms", "max ms");
    for (const QSize m : {QSize(1024, 768), QSize(1920, 1080)})
        for (const TFensterEintrag &e : FensterReihenfolge()) {
            if (!e.Erzeugen)
                continue;
            PythDatenInitialisieren();
            MetrikenNachDemStart(m.width(), m.height());
            std::unique_ptr<TForm> fenster(e.Erzeugen());
            fenster->Einrichten();
            auto *f = qobject_cast<TBeweisFenster *>(fenster.get());
            if (!f)
                continue;
            TVirtuelleUhrAktiv v;
            f->show();
            Ereignisse();
            BisSchritt(f, f->SchrittZahl);
            std::vector<double> zeiten;
            for (int i = 0; i < 15; ++i) {
                QElapsedTimer t;
                t.start();
                f->Tafeln->Anwenden();
                zeiten.push_back(t.nsecsElapsed() / 1e6);
            }
            std::sort(zeiten.begin(), zeiten.end());
            std::printf("%-24s %4dx%-5d %10.2f %10.2f\n", e.Klasse, m.width(), m.height(), zeiten[zeiten.size() / 2],
                        zeiten.back());
            f->hide();
        }
    return 0;
}
