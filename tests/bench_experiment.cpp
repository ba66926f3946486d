// Benchmark (not a test): what one frame of the water experiment costs on a 1920 x 1080 monitor:
// the water level alone (bisection on the area) and the whole frame (the figure, its labels and
// the water). Reports the median and the slowest over a full turn and the bisection steps; the
// shortest wait between frames is 10 ms.
//
//   build/tests/bench_experiment [frames]
#include "testhilfe.h"

#include "explorations/UnitExperiment.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
void bericht(const char *was, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("  %-14s median %.3f ms, slowest %.3f ms\n", was, ms[ms.size() / 2], ms.back());
}
} // namespace

int main(int argc, char **argv)
{
    MonitorWaehlen(1920, 1080);
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    PlattformStarten();
    MetrikenFuerMonitor(1920, 1080);
    const int n = argc > 1 ? qMax(10, atoi(argv[1])) : 400;

    TFormExperiment f;
    f.Einrichten();
    f.show();
    QCoreApplication::processEvents();
    f.ZustandHerstellen(QStringLiteral("wasser=1"));
    std::printf("water experiment at 1920x1080 (surface %dx%d, scale %.2f), %d angles over a full turn:\n",
                f.Image1->width(), f.Image1->height(), f.S, n);
    std::vector<double> pegel, bild;
    int schritteMax = 0, schritteSumme = 0;
    for (int i = 0; i < n; ++i) {
        f.Drehwinkel = 2 * M_PI * i / n - M_PI;
        f.DreheFigur();
        QElapsedTimer t;
        t.start();
        const Wasser::TWasserstand w = Wasser::Pegel(f.Punkte, 25 * f.S * f.S);
        pegel.push_back(t.nsecsElapsed() / 1e6);
        schritteMax = std::max(schritteMax, w.Schritte);
        schritteSumme += w.Schritte;
        t.restart();
        f.Animation();
        bild.push_back(t.nsecsElapsed() / 1e6);
    }
    bericht("water level", pegel);
    bericht("whole frame", bild);
    std::printf("  bisection steps: mean %.1f, most %d (cap %d)\n", double(schritteSumme) / n, schritteMax,
                Wasser::MaxPegelSchritte);
    return 0;
}
