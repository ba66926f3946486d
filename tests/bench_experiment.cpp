// Benchmark (not a test): what the water experiment costs on a 1920 x 1080 monitor.
//
// 1. One frame's drawing alone at the classic pixels: the water level (bisection on the area)
//    and the whole frame (the figure, its labels and the water), over a full turn.
// 2. A full turn as the user sees it, at fineness 2 on the real clock at tempo 10 (and 7): the
//    whole animation's time against the sum of its waits, and per frame the time the turning
//    handler draws before its wait and the time the wait spends on the averaging and the
//    repaint that the drawing queued. A frame's drawing must stay far below its wait, so that
//    the turn takes the time of its waits.
//
//   build/tests/bench_experiment [frames]
#include "messuhr.h"
#include "testhilfe.h"

#include "explorations/UnitExperiment.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// A full turn measured by the clock m; the window's state after it.
double drehen(TFormExperiment &f, int tempo, TMessUhr &m)
{
    f.ZustandHerstellen(QStringLiteral("wasser=1,tempo=%1,theta=0").arg(tempo));
    Ereignisse();
    SetzeUhr(&m);
    m.Beginnen();
    f.BitBtnVolldrehungClick();
    const double gesamt = m.uhr.nsecsElapsed() / 1e6;
    SetzeUhr(nullptr);
    return gesamt;
}

void volleDrehung(int tempo)
{
    TFormExperiment f;
    f.Einrichten();
    f.show();
    Ereignisse();
    // The whole turn with the waits left alone, then once more taken apart per frame (that
    // measuring adds a little to each wait).
    TMessUhr messung(false), zerlegt(true), genau(false);
    genau.genau = true;
    const double gesamt = drehen(f, tempo, messung);
    drehen(f, tempo, zerlegt);
    const double mitGenauerUhr = drehen(f, tempo, genau);
    // The waits of the turn's frames by the tempo's formula; the window asks for less where a
    // frame's drawing took part of its wait.
    const qint64 frames = messung.wartezeiten;
    const qint64 soll = frames * ((f.TrackBarTempo->Maximum() - tempo) * 5 + 10);
    std::printf("full turn at tempo %d, fineness %d, surface %dx%d: %lld frames, waits %lld ms (asked for %lld ms), "
                "whole turn %.0f ms (%.1f %% over the waits)\n",
                tempo, f.Leinwand().Feinheit(), f.Image1->width(), f.Image1->height(), frames, soll, messung.summe, gesamt,
                100.0 * (gesamt - double(soll)) / double(qMax<qint64>(1, soll)));
    std::printf("  with waits that end when n ms have passed on a nanosecond timer: %.0f ms (%.1f %% over)\n", mitGenauerUhr,
                100.0 * (mitGenauerUhr - double(soll)) / double(qMax<qint64>(1, soll)));
    Bericht("drawing in the handler", zerlegt.zeichnen);
    Bericht("averaging and repaint", zerlegt.nachrichten);
    std::vector<double> bild;
    for (size_t i = 0; i < zerlegt.zeichnen.size() && i + 1 < zerlegt.nachrichten.size(); ++i)
        bild.push_back(zerlegt.zeichnen[i] + zerlegt.nachrichten[i + 1]);
    Bericht("the whole frame", bild);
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
    const int n = argc > 1 ? qMax(10, atoi(argv[1])) : 400;

    {
        TBild::SetzeFeinheit(1);
        TFormExperiment f;
        f.Einrichten();
        f.show();
        QCoreApplication::processEvents();
        f.ZustandHerstellen(QStringLiteral("wasser=1"));
        std::printf("water experiment at 1920x1080 (surface %dx%d, scale %.2f), %d angles over a full turn, classic pixels:\n",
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
        Bericht("water level", pegel);
        Bericht("whole frame", bild);
        std::printf("  bisection steps: mean %.1f, most %d (cap %d)\n", double(schritteSumme) / n, schritteMax,
                    Wasser::MaxPegelSchritte);
    }

    // The real clock alone: 126 waits of 10 ms with nothing drawn.
    {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 126; ++i)
            Warten(10);
        std::printf("the real clock alone: 126 waits of 10 ms take %.0f ms\n", t.nsecsElapsed() / 1e6);
    }
    // As the user sees it: fineness 2, the real clock.
    TBild::SetzeFeinheit(2);
    volleDrehung(10);
    volleDrehung(7);
    return 0;
}
