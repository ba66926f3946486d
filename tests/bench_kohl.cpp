// Benchmark (not a test) of the Pythagoras tree on a 1920 x 1080 monitor; it asserts nothing.
//
// 1. Growing the whole tree of depth 12 (8191 figures recursively, generations 0 to 12
//    generation-wise) at tempo 4, where nothing waits: the median and the fastest of several runs.
// 2. A growth as the user sees it, at fineness 2 on the real clock at tempo 3: the recursive
//    growth to a depth (one wait of 10 ms after each figure) and the generation-wise growth
//    (200 ms after each generation), the whole growth's time against the sum of its waits, and
//    per wait the time the handler drew before it and the time the wait spent on the averaging
//    and the repaint the drawing queued.
//
//   build/tests/bench_kohl [depth of the timed recursive growth, 12 without it: about 82 s]
#include "messuhr.h"
#include "testhilfe.h"

#include "explorations/UnitKohl.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One growth at tempo 3 on the real clock, whole and taken apart.
void Zeitlich(TFormKohl &f, const char *name, QAbstractButton *knopf, int tiefe, qint64 wartenJe)
{
    f.TrackBarTempo->SetzePosition(3);
    f.TrackBarZGenerationen->SetzePosition(tiefe);
    double gesamt = 0;
    double mitGenauerUhr = 0;
    TMessUhr ganz(false), zerlegt(true), genau(false);
    genau.genau = true;
    for (TMessUhr *m : {&ganz, &zerlegt, &genau}) {
        f.BitBtnAnfangszustandClick();
        Ereignisse();
        SetzeUhr(m);
        QElapsedTimer uhr;
        uhr.start();
        knopf->click();
        Ereignisse();
        if (m == &ganz)
            gesamt = uhr.nsecsElapsed() / 1e6;
        if (m == &genau)
            mitGenauerUhr = uhr.nsecsElapsed() / 1e6;
        SetzeUhr(nullptr);
    }
    const qint64 soll = ganz.wartezeiten * wartenJe;
    std::printf("%s to depth %d at tempo 3, fineness %d: %d figures, %lld waits of %lld ms = %lld ms (asked for %lld ms), "
                "whole growth %.0f ms (%.1f %% over the waits)\n",
                name, tiefe, f.Leinwand().Feinheit(), f.Figuren, ganz.wartezeiten, wartenJe, soll, ganz.summe, gesamt,
                100.0 * (gesamt - double(soll)) / double(qMax<qint64>(1, soll)));
    std::printf("  with waits that end when n ms have passed on a nanosecond timer: %.0f ms (%.1f %% over)\n", mitGenauerUhr,
                100.0 * (mitGenauerUhr - double(soll)) / double(qMax<qint64>(1, soll)));
    Bericht("drawing before a wait", zerlegt.zeichnen);
    Bericht("averaging and repaint", zerlegt.nachrichten);
}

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
    const int tiefe = argc > 1 ? qBound(2, atoi(argv[1]), 12) : 12;
    {
        TFormKohl f;
        f.Einrichten();
        f.show();
        Ereignisse();
        f.TrackBarTempo->SetzePosition(4);
        f.TrackBarZGenerationen->SetzePosition(12);
        std::printf("Pythagoras tree at 1920 x 1080, canvas %d x %d, d = %d, fineness %d\n", f.Image1->width(), f.Image1->height(),
                    f.D, f.Leinwand().Feinheit());
        Messen(f, "recursive to depth 12", f.BitBtnSelbstAufruf, 7);
        Messen(f, "generation-wise 0 to 12", f.BitBtnGenerationsweise, 7);
    }
    // As the user sees it: fineness 2, the real clock.
    TBild::SetzeFeinheit(2);
    TFormKohl f;
    f.Einrichten();
    f.show();
    Ereignisse();
    Zeitlich(f, "generation-wise", f.BitBtnGenerationsweise, 12, 200);
    Zeitlich(f, "recursive", f.BitBtnSelbstAufruf, tiefe, 10);
    return 0;
}
