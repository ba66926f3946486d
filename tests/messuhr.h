// Shared parts of the benchmarks that time an animation on the real clock: a clock that counts and
// times the waits, and the line that reports a series of times.
#pragma once

#include "platform/Uhr.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

// One line of the report: the mean, the median and the slowest of the times (in ms); nothing
// for none.
inline void Bericht(const char *was, std::vector<double> ms)
{
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    double summe = 0;
    for (double m : ms)
        summe += m;
    std::printf("  %-30s mean %.3f ms, median %.3f ms, slowest %.3f ms\n", was, summe / double(ms.size()), ms[ms.size() / 2],
                ms.back());
}

// The real clock, measuring: each wait's length asked for, the time the caller spent since the
// previous wait ended (its drawing), and, taken apart (zerlegen), the time the wait's first round
// of messages took alone (the averaging and the repaint the drawing queued; it adds a little to
// the wait). With genau, a wait ends once its milliseconds have passed on a nanosecond timer.
// With neither it only counts and times the waits and leaves them exactly as they are.
// The measuring starts when the clock is made, and again with Beginnen.
class TMessUhr : public TEchteUhr {
public:
    explicit TMessUhr(bool z) : zerlegen(z) { uhr.start(); }
    void Warte(int n) override
    {
        const qint64 anfang = uhr.nsecsElapsed();
        if (letztesEnde >= 0)
            zeichnen.push_back((anfang - letztesEnde) / 1e6);
        summe += qMax(0, n);
        ++wartezeiten;
        if (genau) {
            // A wait that ends once n milliseconds have passed on a nanosecond timer, instead of
            // the real clock's "more than n" on its millisecond tick.
            QElapsedTimer t;
            t.start();
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            for (;;) {
                const qint64 rest = qint64(qMax(0, n)) * 1000000 - t.nsecsElapsed();
                if (rest <= 0)
                    break;
                QEventLoop schleife;
                QTimer::singleShot(int((rest + 999999) / 1000000), Qt::PreciseTimer, &schleife, &QEventLoop::quit);
                schleife.exec();
            }
        } else if (zerlegen) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            const qint64 verarbeitet = uhr.nsecsElapsed();
            nachrichten.push_back((verarbeitet - anfang) / 1e6);
            // The rest of the wait, as the real clock does it (its own round of messages finds
            // nothing left).
            TEchteUhr::Warte(n - int((verarbeitet - anfang) / 1000000));
        } else {
            TEchteUhr::Warte(n);
        }
        letztesEnde = uhr.nsecsElapsed();
    }
    // Forgets what was measured and measures from now.
    void Beginnen()
    {
        zeichnen.clear();
        nachrichten.clear();
        summe = 0;
        wartezeiten = 0;
        letztesEnde = -1;
        uhr.start();
    }
    const bool zerlegen;
    bool genau = false;
    QElapsedTimer uhr;
    qint64 letztesEnde = -1, summe = 0, wartezeiten = 0;
    std::vector<double> zeichnen, nachrichten;
};
