// The cost of growing the whole Pythagoras tree of depth 12 (8191 figures recursively, generations
// 0 to 12 generation-wise) at tempo 4, where nothing waits, on a 1920 x 1080 monitor. Reports the
// median and the fastest of several runs in milliseconds; it asserts nothing.
#include "testhilfe.h"

#include "explorations/UnitKohl.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

void Messen(TFormKohl &f, const char *name, QAbstractButton *knopf, int laeufe)
{
    std::vector<double> ms;
    for (int i = 0; i < laeufe; ++i) {
        f.BitBtnAnfangszustandClick();
        Ereignisse();
        QElapsedTimer uhr;
        uhr.start();
        knopf->click();
        Ereignisse(); // the one repaint of the tree
        ms.push_back(uhr.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s figures %5d   median %7.1f ms   fastest %7.1f ms   (%d runs)\n", name, f.Figuren, ms[ms.size() / 2],
                ms.front(), laeufe);
}

} // namespace

int main(int argc, char **argv)
{
    MonitorWaehlen(1920, 1080);
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    PlattformStarten();
    MetrikenFuerMonitor(1920, 1080);
    TFormKohl f;
    f.Einrichten();
    f.show();
    Ereignisse();
    f.TrackBarTempo->SetzePosition(4);
    f.TrackBarZGenerationen->SetzePosition(12);
    std::printf("Pythagoras tree at 1920 x 1080, canvas %d x %d, d = %d\n", f.Image1->width(), f.Image1->height(), f.D);
    Messen(f, "recursive to depth 12", f.BitBtnSelbstAufruf, 7);
    Messen(f, "generation-wise 0 to 12", f.BitBtnGenerationsweise, 7);
    return 0;
}
