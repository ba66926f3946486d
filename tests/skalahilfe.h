// Helpers of the tests of bars with a scale: where a slider shows its handle and a scale its
// words, read from the pixels, and the check that every number stands over the handle at its
// value.
#pragma once

#include "testhilfe.h"

#include "platform/Regler.h"

#include <QSlider>
#include <utility>
#include <vector>

// The x (in bezug's coordinates) of the centre of a slider's handle at the value v, from what the
// slider shows: the top rows of the handle (above the groove) differ between v and the far end of
// the range, in two runs of columns, the handle at v and the handle at that end. -1000 when the
// two pictures do not differ.
inline double GriffMitte(QSlider *s, int v, QWidget *bezug)
{
    const int alt = s->value();
    const int ende = v - s->minimum() < s->maximum() - v ? s->maximum() : s->minimum();
    s->setValue(v);
    const QImage a = s->grab().toImage();
    s->setValue(ende);
    const QImage b = s->grab().toImage();
    s->setValue(alt);
    int oben = -1;
    for (int y = 0; y < a.height() && oben < 0; ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                oben = y;
                break;
            }
    std::vector<std::pair<int, int>> laeufe;
    for (int x = 0; oben >= 0 && x < a.width(); ++x) {
        bool anders = false;
        for (int y = oben; y <= qMin(oben + 3, a.height() - 1); ++y)
            anders = anders || a.pixel(x, y) != b.pixel(x, y);
        if (!anders)
            continue;
        if (laeufe.empty() || x > laeufe.back().second + 2)
            laeufe.push_back({x, x});
        else
            laeufe.back().second = x;
    }
    if (laeufe.empty())
        return -1000;
    const auto &l = ende == s->maximum() ? laeufe.front() : laeufe.back();
    return s->mapTo(bezug, QPoint()).x() + (l.first + l.second + 1) / 2.0;
}

// The centres of the words a scale shows (runs of dark columns), in bezug's coordinates, from
// its parent's picture; empty when a word touches the scale's edge (it would be cut off).
inline std::vector<double> WortMitten(TSkala *skala, QWidget *bezug)
{
    const QImage i = skala->parentWidget()->grab(skala->geometry()).toImage();
    std::vector<std::pair<int, int>> laeufe;
    for (int x = 0; x < i.width(); ++x) {
        bool dunkel = false;
        for (int y = 0; y < i.height(); ++y)
            dunkel = dunkel || qGray(i.pixel(x, y)) < 110;
        if (!dunkel)
            continue;
        if (laeufe.empty() || x > laeufe.back().second + 4)
            laeufe.push_back({x, x});
        else
            laeufe.back().second = x;
    }
    std::vector<double> m;
    if (!laeufe.empty() && (laeufe.front().first == 0 || laeufe.back().second == i.width() - 1))
        return m;
    for (const auto &l : laeufe)
        m.push_back(skala->mapTo(bezug, QPoint()).x() + (l.first + l.second + 1) / 2.0);
    return m;
}

// Every number of the scale stands over the handle of the bar at its value (within 2 pixels),
// whole; the words are the given ones.
inline void SkalaPruefen(TSkala *skala, QSlider *bar, const QStringList &woerter)
{
    QWidget *bezug = skala->window();
    const std::vector<TSkala::TMarke> marken = skala->Marken();
    const std::vector<double> mitten = WortMitten(skala, bezug);
    QCOMPARE(int(marken.size()), int(woerter.size()));
    QCOMPARE(int(mitten.size()), int(marken.size()));
    for (size_t i = 0; i < marken.size(); ++i) {
        QCOMPARE(marken[i].Text, woerter[int(i)]);
        const double griff = GriffMitte(bar, marken[i].Wert, bezug);
        QVERIFY2(qAbs(griff - mitten[i]) <= 2.0,
                 qPrintable(QStringLiteral("\"%1\" at %2, the handle at %3").arg(marken[i].Text).arg(mitten[i]).arg(griff)));
    }
}
