// The drawing surface every window paints on: classic canvas operations over a QImage,
// plain pixel drawing without anti-aliasing, so that drawing a piece again in the
// background colour erases it exactly.
//
// The image can be k times finer than the canvas (its fineness k): coordinates, pen widths,
// text sizes and layout stay logical, and every operation draws the same shapes as geometry at
// the fine resolution, still without anti-aliasing, so erasing by redrawing and XOR stay exact at
// every k. The control that shows the canvas averages the fine image down (Mitteln), which
// smooths every edge. At k = 1 the canvas gives the classic pixels.
#pragma once

#include <QFont>
#include <QPointF>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// A colour as $00BBGGRR (red in the low byte).
using TColor = qint32;

class QPainter;

QColor QFarbe(TColor c);
TColor TFarbeAusQColor(const QColor &c);

enum class TStiftStil { Solid, Strich, Punkt, StrichPunkt, Leer };
enum class TStiftModus { Kopie, Xor };
enum class TPinselStil { Solid, Leer };

struct TStift {
    TColor Farbe = 0;
    int Breite = 1;
    TStiftStil Stil = TStiftStil::Solid;
    TStiftModus Modus = TStiftModus::Kopie;
};

struct TPinsel {
    TColor Farbe = 0xFFFFFF;
    TPinselStil Stil = TPinselStil::Solid;
};

struct TSchrift {
    QString Name = QStringLiteral("Comic Sans MS");
    int Groesse = 10;   // points, at 96 dots per inch
    bool Fett = false;
    bool Kursiv = false;
    TColor Farbe = 0;
};

class TCanvas {
public:
    TCanvas();

    // The image is allocated on first use with the size the owner gives.
    void SetzeGroesse(int breite, int hoehe);
    // Fineness k (1 to 4): the image is k times the logical size. A change scales what the image
    // holds (its owner draws it again for sharp edges).
    void SetzeFeinheit(int k);
    int Feinheit() const { return feinheit; }
    // Gives the image's memory back; the next drawing starts on a new white image of the same size.
    void Freigeben();
    // Whether the canvas holds an image now (it has drawn since it was last given back).
    bool Belegt() const { return !bild.isNull(); }
    // The logical size; the image is Feinheit() times as wide and high.
    int Breite() const { return groesse.width(); }
    int Hoehe() const { return groesse.height(); }
    // The fine image (Feinheit() times the logical size, at 96 dots per inch).
    QImage &Bild();
    const QImage &Bild() const;

    // Called after every drawing operation with the logical area it touched (the widget
    // schedules a merged repaint of just that area).
    std::function<void(const QRect &)> Geaendert;

    TStift Pen;
    TPinsel Brush;
    TSchrift Font;
    QPoint PenPos;

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void MoveTo(QPoint p) { MoveTo(p.x(), p.y()); }
    void LineTo(QPoint p) { LineTo(p.x(), p.y()); }
    void Polygon(const std::vector<QPoint> &punkte);
    void Polyline(const std::vector<QPoint> &punkte);
    void Rectangle(int x1, int y1, int x2, int y2);
    void FillRect(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    // Arcs and pies of the ellipse in the box, counter-clockwise from the ray towards
    // (x3, y3) to the ray towards (x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void TextOut(int x, int y, const QString &text);
    QSize TextExtent(const QString &text);
    int TextWidth(const QString &text) { return TextExtent(text).width(); }
    int TextHeight(const QString &text) { return TextExtent(text).height(); }
    // The colour of logical pixel (x, y): of its fine sample (k·x + k/2, k·y + k/2), the one that
    // holds the pixel's centre (for an even k the sample to the right of and below it); -1 off the
    // canvas. SetzePixel fills all k × k samples.
    TColor Pixel(int x, int y) const;
    void SetzePixel(int x, int y, TColor c);

    // The QFont that TextOut uses for the current Font (Symbol mapped to the text face).
    QFont QtSchrift() const;

private:
    QSize groesse;
    int feinheit = 1;
    QImage bild;
    void logisch(QPainter &p) const;
    void feineStriche(const std::vector<QPoint> &punkte, bool geschlossen);
    void sicherstellen();
    // The same where a fill that is copied, not combined, covers the rectangle gefuellt next: a new
    // image that it covers all over needs no white first.
    void sicherstellen(const QRect &gefuellt);
    void gemalt(const QRect &bereich);
    QRect umPunkte(const std::vector<QPoint> &punkte) const;
    void linie1(QPoint a, QPoint b);
    void plot(int x, int y, TColor c);
    void bogen(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, bool torte);
};

// Averages the fine image down to the coarse one (k times smaller) in the logical area: every
// coarse pixel is the mean of its k × k fine samples (a box filter over 8-bit channels).
// The coarse image has the logical size in RGB32; the area is clipped to it.
void Mitteln(const QImage &fein, int k, QImage &grob, const QRect &bereich);

// Maps characters of the classic "Symbol" face to the Unicode signs they stand for
// (Þ ⇒, Û ⇔, Ö √, D Δ, a α, b β, g γ, d δ, e ε, p π, × ⋅, ...).
QString SymbolText(const QString &text);
