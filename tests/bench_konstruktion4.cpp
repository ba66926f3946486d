// Benchmark (not a test): the time one frame of the constructions of a right angle takes on a
// 1920 x 1080 monitor, at fineness 1 and 2, measured between the waits of every step played at
// tempo 3 under the virtual clock: the instrument put back, the construction drawn on, the
// picture beneath the instrument kept and the instrument drawn. Reports the median and the
// slowest frame per method (the slowest is a step's first, with what the step draws before its
// motion, and the first use of a font); the shortest wait between frames is 10 ms.
//
//   build/tests/bench_konstruktion4
#include "testhilfe.h"

#include "explorations/UnitKonstruktion4.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    MonitorWaehlen(1920, 1080);
    PythDatenInitialisieren();
    QApplication app(argc, argv);
    PlattformStarten();
    MetrikenFuerMonitor(1920, 1080);
    ZufallSaat(1);

    // At the classic pixels and at fineness 2, as an ordinary screen draws (PYTH_FEINHEIT=k: only k).
    const int nur = qEnvironmentVariableIntValue("PYTH_FEINHEIT");
    for (int feinheit : {1, 2}) {
        if (nur > 0 && feinheit != nur)
            continue;
        TBild::SetzeFeinheit(feinheit);
        TFormKonstruktion4 f;
        f.Einrichten();
        f.show();
        QCoreApplication::processEvents();
        std::printf("one frame at 1920x1080 (surface %dx%d, fineness %d), tempo 3:\n", f.Image1->width(), f.Image1->height(),
                    f.Image1->Canvas().Feinheit());
        const char *namen[] = {"", "rope", "kit 1", "kit 2", "kit 3", "compass and ruler", "vertex and leg"};
        const int methoden[][2] = {{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 1}, {4, 1}};
        for (int k = 0; k < 6; ++k) {
            f.ZustandHerstellen(QVariantMap{{QStringLiteral("methode"), methoden[k][0]}, {QStringLiteral("variante"), methoden[k][1]}});
            QCoreApplication::processEvents();
            f.TrackBarTempo->SetzePosition(3);
            std::vector<double> ms;
            QElapsedTimer t;
            TVirtuelleUhrAktiv v;
            v.uhr.NachrichtenVerarbeiten = false;
            v.uhr.BeiWarten = [&](int) {
                ms.push_back(t.nsecsElapsed() / 1e6);
                t.restart();
            };
            while (f.Schritt < f.SchrittZahl) {
                t.start();
                f.BitBtnWeiterClick();
            }
            std::sort(ms.begin(), ms.end());
            if (!ms.empty())
                std::printf("  %-18s %5zu frames, median %.3f ms, slowest %.3f ms\n", namen[k + 1], ms.size(), ms[ms.size() / 2],
                            ms.back());
        }
    }
    return 0;
}
