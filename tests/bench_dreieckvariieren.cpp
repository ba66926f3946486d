// Benchmark (not a test): the time one frame of the variable triangle takes on a 1920 x 1080
// monitor: fill the surface, the triangle with its mark and labels, the three figures with their
// area labels, the Thales circle and its radius. Reports the median and the slowest frame per
// figure kind over a sweep of angles; the shortest wait between frames is 50 ms.
//
//   build/tests/bench_dreieckvariieren [frames]
#include "testhilfe.h"

#include "explorations/UnitDreieckVariieren.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

int main(int argc, char **argv)
{
    MonitorWaehlen(1920, 1080);
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    PlattformStarten();
    MetrikenFuerMonitor(1920, 1080);
    const int n = argc > 1 ? qMax(10, atoi(argv[1])) : 200;

    TFormDreieckVariieren f;
    f.Einrichten();
    f.show();
    QCoreApplication::processEvents();
    f.CheckBoxThalesKreis->SetzeChecked(true);
    f.CheckBoxThalesRadius->SetzeChecked(true);
    const char *namen[] = {"", "squares", "semicircles", "isosceles right", "equilateral"};
    std::printf("one frame at 1920x1080 (surface %dx%d), %d frames per kind:\n", f.Image1->width(), f.Image1->height(), n);
    for (int art = 1; art <= 4; ++art) {
        f.GroupBoxArtFigur->SetzeItemIndex(art - 1);
        f.RadioButtonQuadrateClick();
        std::vector<double> ms;
        for (int i = 0; i < n; ++i) {
            f.PunkteFestlegen(M_PI * i / (n - 1));
            QElapsedTimer t;
            t.start();
            f.ZeichneFigur();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        std::printf("  %-16s median %.2f ms, slowest %.2f ms\n", namen[art], ms[ms.size() / 2], ms.back());
    }
    return 0;
}
