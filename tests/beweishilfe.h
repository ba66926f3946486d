// Helpers of the proof window tests: playing a window to a step, pictures and pixels of its
// drawing surface, and where two pictures differ.
#pragma once

#include "testhilfe.h"

#include "player/Beweisfenster.h"

#include <QImage>
#include <algorithm>
#include <functional>
#include <cmath>
#include <vector>

// From the beginning to step n without animation, then the tempo for what follows.
// A small window with one step, on which a test tries a routine of the player: step 0 clears the
// canvas, step 1 draws what the test sets.
class TEinSchrittFenster : public TBeweisFenster {
public:
    TEinSchrittFenster() : TBeweisFenster(1) {}
    std::function<void(bool)> Schritt1;

protected:
    QString Titel() const override { return QStringLiteral("Test"); }
    void SchrittZeichnen(int n, bool animiert) override
    {
        if (n == 0)
            Z.Leeren(FarbeAus(FarbeHintergrund));
        else if (Schritt1)
            Schritt1(animiert);
    }
};

// The corners of the square of side s with its top left corner at p, clockwise on the screen.
inline std::vector<QPoint> QuadratBei(QPoint p, int s)
{
    return {p, p + QPoint(s, 0), p + QPoint(s, s), p + QPoint(0, s)};
}

inline void BisSchritt(TBeweisFenster &f, int n, int tempo = 4)
{
    f.TrackBarTempo->setValue(4);
    f.BitBtnzurueckzurueckClick();
    for (int i = 1; i <= n; ++i)
        f.BitBtnWeiterClick();
    f.TrackBarTempo->setValue(tempo);
}

inline void BisSchritt(TBeweisFenster *f, int n, int tempo = 4)
{
    BisSchritt(*f, n, tempo);
}

// Steps to n - 1 at once, then plays step n at the tempo under the virtual clock; returns the
// waits of step n (the caller checks that the window reached step n).
inline std::vector<int> SchrittAnimiert(TBeweisFenster *f, int n, int tempo)
{
    BisSchritt(f, n - 1, tempo);
    TVirtuelleUhrAktiv v;
    f->BitBtnWeiterClick();
    return v.uhr.Wartezeiten;
}

inline QImage Bild(TBeweisFenster &f)
{
    return f.Leinwand().Bild().copy();
}

inline QImage Bild(TBeweisFenster *f)
{
    return Bild(*f);
}

inline TColor PixelBei(TBeweisFenster &f, QPoint p)
{
    return f.Leinwand().Pixel(p.x(), p.y());
}

inline TColor PixelBei(TBeweisFenster *f, QPoint p)
{
    return PixelBei(*f, p);
}

// Pixels of the rectangle (edges included) in the colour.
inline int Anzahl(TBeweisFenster *f, TColor farbe, QRect r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += PixelBei(f, QPoint(x, y)) == farbe;
    return n;
}

// Pixels of the rectangle that are not the background.
inline int Gemalt(TBeweisFenster *f, QRect r)
{
    return r.width() * r.height() - Anzahl(f, FarbeAus(FarbeHintergrund), r);
}

// How often a value occurs in a list (of waits, for example).
inline int AnzahlWerte(const std::vector<int> &w, int wert)
{
    return int(std::count(w.begin(), w.end(), wert));
}

// Number of pixels in which two pictures differ.
inline int Abweichung(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++n;
    return n;
}

// A point inside the triangle, a quarter of the way from P to the middle of Q and R.
inline QPoint Innen(QPoint p, QPoint q, QPoint r)
{
    return (p * 2 + q + r) / 4;
}

inline QPoint Schwerpunkt(const std::vector<QPoint> &P)
{
    int x = 0, y = 0;
    for (const QPoint &p : P) {
        x += p.x();
        y += p.y();
    }
    const int n = int(P.size());
    return QPoint(x / n, y / n);
}

// The drawing surface in logical pixels, whatever the fineness it is drawn at.
inline QImage Logisch(TBeweisFenster &f)
{
    QImage b(f.Image1->size(), QImage::Format_RGB32);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            b.setPixel(x, y, QFarbe(f.Leinwand().Pixel(x, y)).rgb());
    return b;
}

// The box of the pixels of the colour in the picture, in logical pixels (k the fineness).
inline QRect UmrissDerFarbe(const QImage &bild, int k, TColor farbe)
{
    const QRgb gesucht = QFarbe(farbe).rgb();
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == gesucht)
                r |= QRect(x / k, y / k, 1, 1);
    return r;
}

// Pixels of the label colour that have a pixel of the line colour among their eight neighbours,
// in the picture at its own fineness; the first one in logical pixels goes to wo.
inline int Beruehrungen(const QImage &bild, int k, TColor schrift, TColor linie, QPoint &wo)
{
    const QRgb s = QFarbe(schrift).rgb(), l = QFarbe(linie).rgb();
    int n = 0;
    for (int y = 1; y + 1 < bild.height(); ++y)
        for (int x = 1; x + 1 < bild.width(); ++x) {
            if (bild.pixel(x, y) != s)
                continue;
            bool an = false;
            for (int dy = -1; dy <= 1 && !an; ++dy)
                for (int dx = -1; dx <= 1 && !an; ++dx)
                    an = bild.pixel(x + dx, y + dy) == l;
            if (an && n++ == 0)
                wo = QPoint(x / k, y / k);
        }
    return n;
}

// Where the window's labels touch its black lines, in the picture its canvas holds at the
// canvas's fineness: empty where none does, else how many label pixels and the first of them.
inline QString BeschriftungAnLinien(TBeweisFenster &f)
{
    QPoint wo;
    const int n = Beruehrungen(Bild(f), f.Leinwand().Feinheit(), FarbeBeschriftung, clSchwarz, wo);
    if (n == 0)
        return {};
    return QStringLiteral("%1 label pixels on a line, first at %2, %3").arg(n).arg(wo.x()).arg(wo.y());
}

// The colour a fade from a to b ends with (its steps are truncated to whole numbers).
inline TColor FadeEnde(const TFarbe &a, const TFarbe &b)
{
    TFarbe s;
    FarbeSchritt(a, b, s);
    return FarbeStufe(a, s, 32);
}

// Where two pictures differ: the number of pixels, their bounding box and the first pixel
// with both colours (empty when they are equal).
inline QString AbweichungBeschreiben(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    int n = 0;
    QRect r;
    QString erstes;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (n++ == 0)
                    erstes = QStringLiteral("(%1, %2): %3 / %4")
                                 .arg(x).arg(y)
                                 .arg(QColor(a.pixel(x, y)).name(), QColor(b.pixel(x, y)).name());
                r |= QRect(x, y, 1, 1);
            }
    if (n == 0)
        return {};
    // PYTH_ABWEICHUNG_BILDER=DIR keeps both pictures of a difference.
    if (const QString ordner = qEnvironmentVariable("PYTH_ABWEICHUNG_BILDER"); !ordner.isEmpty()) {
        static int nr = 0;
        ++nr;
        a.save(QStringLiteral("%1/abweichung-%2-a.png").arg(ordner).arg(nr));
        b.save(QStringLiteral("%1/abweichung-%2-b.png").arg(ordner).arg(nr));
    }
    return QStringLiteral("%1 pixels differ in %2,%3 %4x%5, first at %6")
        .arg(n).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(erstes);
}
