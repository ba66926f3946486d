#include "platform/Canvas.h"
#include "platform/CanvasFlaeche.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QtEndian>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sys/mman.h>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

QColor QFarbe(TColor c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

TColor TFarbeAusQColor(const QColor &c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

QString SymbolText(const QString &text)
{
    QString aus;
    aus.reserve(text.size());
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case 0xDE: aus += QChar(0x21D2); break; // Þ ⇒
        case 0xDB: aus += QChar(0x21D4); break; // Û ⇔
        case 0xDC: aus += QChar(0x21D0); break; // Ü ⇐
        case 0xD6: aus += QChar(0x221A); break; // Ö √
        case 0xD7: aus += QChar(0x22C5); break; // × ⋅
        case 0xB4: aus += QChar(0x00D7); break; // ´ ×
        case 0xB7: aus += QChar(0x2022); break; // · •
        case 0xB0: aus += QChar(0x00B0); break;
        case 0xB9: aus += QChar(0x2260); break; // ¹ ≠
        case 0xBB: aus += QChar(0x2248); break; // » ≈
        case 0xA3: aus += QChar(0x2264); break; // £ ≤
        case 0xB3: aus += QChar(0x2265); break; // ³ ≥
        case 0xD0: aus += QChar(0x2220); break; // Ð ∠
        case 0xA0: aus += QChar(0x25A1); break; // the quadrilateral sign □
        case 0xAE: aus += QChar(0x2192); break; // ® →
        case 'a': aus += QChar(0x03B1); break;
        case 'b': aus += QChar(0x03B2); break;
        case 'g': aus += QChar(0x03B3); break;
        case 'd': aus += QChar(0x03B4); break;
        case 'e': aus += QChar(0x03B5); break;
        case 'p': aus += QChar(0x03C0); break;
        case 'j': aus += QChar(0x03C6); break;
        case 'l': aus += QChar(0x03BB); break;
        case 'm': aus += QChar(0x03BC); break;
        case 'q': aus += QChar(0x03B8); break;
        case 'w': aus += QChar(0x03C9); break;
        case 's': aus += QChar(0x03C3); break;
        case 'D': aus += QChar(0x0394); break;
        case 'P': aus += QChar(0x03A0); break;
        case 'S': aus += QChar(0x03A3); break;
        case 'W': aus += QChar(0x03A9); break;
        default: aus += ch; break;
        }
    }
    return aus;
}

TCanvas::TCanvas() = default;

void TCanvas::SetzeGroesse(int breite, int hoehe)
{
    QSize neu(qMax(1, breite), qMax(1, hoehe));
    if (neu == groesse)
        return;
    groesse = neu;
    if (!bild.isNull()) {
        QImage alt = bild;
        bild = QImage();
        sicherstellen();
        QPainter p(&bild);
        p.drawImage(0, 0, alt);
    }
}

void TCanvas::SetzeFeinheit(int k)
{
    k = qBound(1, k, 4);
    if (k == feinheit)
        return;
    feinheit = k;
    if (!bild.isNull()) {
        const QImage alt = bild;
        bild = QImage();
        sicherstellen();
        QPainter p(&bild);
        p.drawImage(QRect(QPoint(0, 0), bild.size()), alt);
        p.end();
        gemalt(QRect(QPoint(0, 0), groesse));
    }
}

void TCanvas::Freigeben()
{
    bild = QImage();
}

QImage GrossesBild(QSize groesse, QImage::Format format)
{
    constexpr size_t grosseSeite = size_t(2) << 20;
    const qsizetype zeile = qsizetype(groesse.width()) * 4;
    const size_t bytes = size_t(zeile) * size_t(qMax(0, groesse.height()));
    if (QImage::toPixelFormat(format).bitsPerPixel() != 32 || bytes < 2 * grosseSeite)
        return QImage(groesse, format);
    void *speicher = nullptr;
    if (posix_memalign(&speicher, grosseSeite, bytes) != 0)
        return QImage(groesse, format);
    // Only advice: where the system has no huge pages the memory comes in small ones as before.
    madvise(speicher, bytes & ~size_t(4095), MADV_HUGEPAGE);
    return QImage(static_cast<uchar *>(speicher), groesse.width(), groesse.height(), zeile, format,
                  [](void *s) { std::free(s); }, speicher);
}

// A canvas's image of the given fine size, its contents not yet set.
static QImage ungefuelltesBild(QSize groesse)
{
    QImage bild = GrossesBild(groesse, QImage::Format_RGB32);
    // 96 dots per inch, so that point sizes give the usual pixel heights.
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
    return bild;
}

void TCanvas::sicherstellen()
{
    if (!bild.isNull())
        return;
    if (groesse.isEmpty())
        groesse = QSize(1, 1);
    bild = ungefuelltesBild(groesse * feinheit);
    bild.fill(Qt::white);
}

void TCanvas::sicherstellen(const QRect &gefuellt)
{
    if (bild.isNull() && !groesse.isEmpty() && gefuellt.contains(QRect(QPoint(0, 0), groesse)))
        bild = ungefuelltesBild(groesse * feinheit);
    sicherstellen();
}

QImage &TCanvas::Bild()
{
    sicherstellen();
    return bild;
}

const QImage &TCanvas::Bild() const
{
    const_cast<TCanvas *>(this)->sicherstellen();
    return bild;
}

namespace {
// A one-coloured rectangle of a drawing operation: noted by the operation right before it reports
// its change, and known while that report runs.
struct TEinfarbig {
    const TCanvas *canvas = nullptr;
    QRect bereich;
    QRgb farbe = 0;
};
thread_local TEinfarbig einfarbigVorgemerkt, einfarbigJetzt;

void einfarbigVormerken(const TCanvas *c, const QRect &r, QRgb farbe)
{
    einfarbigVorgemerkt = {c, r, farbe};
}
} // namespace

bool EinfarbigGemalt(const TCanvas &canvas, QRect &bereich, QRgb &farbe)
{
    if (einfarbigJetzt.canvas != &canvas || einfarbigJetzt.bereich.isEmpty())
        return false;
    bereich = einfarbigJetzt.bereich;
    farbe = einfarbigJetzt.farbe;
    return true;
}

void TCanvas::gemalt(const QRect &bereich)
{
    // The note belongs to this report only: a report of another operation inside the handler
    // knows nothing of it.
    TEinfarbig jetzt = std::exchange(einfarbigVorgemerkt, TEinfarbig{});
    if (jetzt.canvas != this)
        jetzt = TEinfarbig{};
    const TEinfarbig vorher = std::exchange(einfarbigJetzt, jetzt);
    if (Geaendert)
        Geaendert(bereich);
    einfarbigJetzt = vorher;
}

QRect TCanvas::umPunkte(const std::vector<QPoint> &punkte) const
{
    if (punkte.empty())
        return QRect();
    int l = punkte[0].x(), r = l, o = punkte[0].y(), u = o;
    for (const QPoint &p : punkte) {
        l = qMin(l, p.x());
        r = qMax(r, p.x());
        o = qMin(o, p.y());
        u = qMax(u, p.y());
    }
    const int rand = Pen.Breite / 2 + 2;
    return QRect(QPoint(l - rand, o - rand), QPoint(r + rand, u + rand));
}

// At fineness k the painter takes logical coordinates.
void TCanvas::logisch(QPainter &p) const
{
    if (feinheit > 1)
        p.scale(feinheit, feinheit);
}

// The shapes at a fineness above 1, in logical coordinates under the scale: a fill covers the
// region whose corners are the given points (the classic fill takes the pixels whose centres lie
// in it), a stroke runs through the centres of the pixels it joins, one logical pixel wide for the
// thin pen. So an axis-parallel rectangle, fill or outline, covers exactly the k × k blocks of the
// classic pixels, and sloping edges are real lines at the fine resolution.
static const QPointF Mitte(0.5, 0.5);

static QPen feinerStift(const TStift &pen, Qt::PenCapStyle kappe, Qt::PenJoinStyle ecke)
{
    QPen qp(QFarbe(pen.Farbe));
    qp.setWidthF(qMax(1, pen.Breite));
    qp.setCapStyle(pen.Breite <= 1 ? kappe : Qt::RoundCap);
    qp.setJoinStyle(pen.Breite <= 1 ? ecke : Qt::RoundJoin);
    if (pen.Breite <= 1) {
        // The classic patterns, in logical pixels (Qt counts in pen widths, here one pixel).
        switch (pen.Stil) {
        case TStiftStil::Strich: qp.setDashPattern({18, 6}); break;
        case TStiftStil::Punkt: qp.setDashPattern({3, 3}); break;
        case TStiftStil::StrichPunkt: qp.setDashPattern({9, 6, 3, 6}); break;
        default: break;
        }
    }
    return qp;
}

static void einrichten(QPainter &p, const TStift &pen, const TPinsel &brush)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (pen.Modus == TStiftModus::Xor)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (pen.Stil == TStiftStil::Leer) {
        p.setPen(Qt::NoPen);
    } else {
        QPen qp(QFarbe(pen.Farbe));
        qp.setWidth(pen.Breite <= 1 ? 0 : pen.Breite);
        qp.setCapStyle(Qt::RoundCap);
        qp.setJoinStyle(Qt::RoundJoin);
        if (pen.Breite <= 1) {
            switch (pen.Stil) {
            case TStiftStil::Strich: qp.setDashPattern({18, 6}); break;
            case TStiftStil::Punkt: qp.setDashPattern({3, 3}); break;
            case TStiftStil::StrichPunkt: qp.setDashPattern({9, 6, 3, 6}); break;
            default: break;
            }
        }
        p.setPen(qp);
    }
    if (brush.Stil == TPinselStil::Solid)
        p.setBrush(QFarbe(brush.Farbe));
    else
        p.setBrush(Qt::NoBrush);
}

void TCanvas::plot(int x, int y, TColor c)
{
    if (x < 0 || y < 0 || x >= bild.width() || y >= bild.height())
        return;
    QRgb *zeile = reinterpret_cast<QRgb *>(bild.scanLine(y));
    QRgb neu = QFarbe(c).rgb();
    if (Pen.Modus == TStiftModus::Xor)
        zeile[x] = (zeile[x] ^ neu) | 0xFF000000u;
    else
        zeile[x] = neu;
}

// A one-pixel line by Bresenham's rule that leaves out its last point, with the classic
// dash patterns, so that a polyline plots every pixel exactly once.
void TCanvas::linie1(QPoint a, QPoint b)
{
    static const int muster[4][4] = {{18, 6, 0, 0}, {3, 3, 0, 0}, {9, 6, 3, 6}, {0, 0, 0, 0}};
    int m = -1;
    switch (Pen.Stil) {
    case TStiftStil::Strich: m = 0; break;
    case TStiftStil::Punkt: m = 1; break;
    case TStiftStil::StrichPunkt: m = 2; break;
    default: break;
    }
    int x = a.x(), y = a.y();
    int dx = std::abs(b.x() - x), sx = x < b.x() ? 1 : -1;
    int dy = -std::abs(b.y() - y), sy = y < b.y() ? 1 : -1;
    int fehler = dx + dy;
    int zaehler = 0, periode = 0;
    if (m >= 0)
        for (int v : muster[m])
            periode += v;
    while (!(x == b.x() && y == b.y())) {
        bool an = true;
        if (m >= 0) {
            int pos = zaehler % periode;
            int teil = 0;
            for (int s = 0; s < 4; ++s) {
                if (pos < muster[m][s]) {
                    an = (s % 2 == 0);
                    break;
                }
                pos -= muster[m][s];
                teil = s;
            }
            (void)teil;
        }
        if (an)
            plot(x, y, Pen.Farbe);
        ++zaehler;
        int e2 = 2 * fehler;
        if (e2 >= dy) {
            fehler += dy;
            x += sx;
        }
        if (e2 <= dx) {
            fehler += dx;
            y += sy;
        }
    }
}

void TCanvas::MoveTo(int x, int y)
{
    PenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y)
{
    sicherstellen();
    QPoint ziel(x, y);
    if (Pen.Stil != TStiftStil::Leer) {
        if (feinheit > 1) {
            feineStriche({PenPos, ziel}, false);
        } else if (Pen.Breite <= 1) {
            linie1(PenPos, ziel);
        } else {
            QPainter p(&bild);
            einrichten(p, Pen, Brush);
            p.drawLine(PenPos, ziel);
        }
    }
    const QPoint start = PenPos;
    PenPos = ziel;
    gemalt(umPunkte({start, ziel}));
}

// A polygon with positive orientation, so that the pieces of a stroke add up under the winding
// rule: a sample is covered when any piece covers it.
static void stueckAnfuegen(QPainterPath &pfad, QPolygonF stueck)
{
    double flaeche = 0;
    for (qsizetype i = 0; i < stueck.size(); ++i) {
        const QPointF &a = stueck[i], &b = stueck[(i + 1) % stueck.size()];
        flaeche += a.x() * b.y() - b.x() * a.y();
    }
    if (flaeche < 0)
        std::reverse(stueck.begin(), stueck.end());
    pfad.addPolygon(stueck);
    pfad.closeSubpath();
}

// The round end of a wide pen: the pixels of the classic picture whose centres lie within half
// the pen's width of the point, as whole pixels. Ends and bends then cover at every fineness
// exactly the pixels they cover in the classic picture, so that a figure drawn again over a
// piece that was erased there closes every gap as it does with the classic pixels; only the
// bands between the points are drawn as sloping geometry.
static void rundAnfuegen(QPainterPath &pfad, QPoint p, int breite)
{
    const double r2 = breite * breite / 4.0;
    const int n = breite / 2 + 1;
    for (int j = -n; j <= n; ++j) {
        int i = 0;
        while (i + 1 <= n && (i + 1) * (i + 1) + j * j <= r2)
            ++i;
        if (j * j > r2)
            continue;
        stueckAnfuegen(pfad, QPolygonF(QRectF(p.x() - i, p.y() + j, 2 * i + 1, 1)));
    }
}

// One segment of the solid pen at a fineness above 1, in logical coordinates through the pixel
// centres. The thin pen is a band one pixel wide that, like the classic line, covers the first
// pixel and leaves the last to the next segment: it is moved back by half a pixel and has flat
// ends, so the segments of an axis-parallel path tile it exactly. A wide pen is a band of its
// width with a round end at both points, the same whichever way it is drawn.
static void segmentAnfuegen(QPainterPath &pfad, QPoint von, QPoint nach, int breite)
{
    QPointF a = QPointF(von) + Mitte, b = QPointF(nach) + Mitte;
    const QLineF l(a, b);
    const double laenge = l.length();
    if (breite <= 1) {
        if (laenge <= 0)
            return;
        const QPointF richtung = (b - a) / laenge, quer(-richtung.y() * 0.5, richtung.x() * 0.5);
        a -= richtung * 0.5;
        b -= richtung * 0.5;
        stueckAnfuegen(pfad, QPolygonF({a + quer, b + quer, b - quer, a - quer}));
        return;
    }
    const double r = breite / 2.0;
    if (laenge > 0) {
        const QPointF quer = QPointF(-(b - a).y(), (b - a).x()) * (r / laenge);
        stueckAnfuegen(pfad, QPolygonF({a + quer, b + quer, b - quer, a - quer}));
    }
    rundAnfuegen(pfad, von, breite);
    rundAnfuegen(pfad, nach, breite);
}

// The pen along the points at a fineness above 1 (closed: back to the first). A solid pen fills
// the pieces of all segments at once, so that a drawing is the same however its edges are split
// into calls (a polygon's outline and the lines along its edges cover the same samples) and XOR
// meets no sample twice. Dashes start anew on every segment, as in the classic picture.
void TCanvas::feineStriche(const std::vector<QPoint> &punkte, bool geschlossen)
{
    if (punkte.size() < 2 || Pen.Stil == TStiftStil::Leer)
        return;
    QPainter p(&bild);
    logisch(p);
    if (Pen.Modus == TStiftModus::Xor)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.setRenderHint(QPainter::Antialiasing, false);
    const size_t n = geschlossen ? punkte.size() : punkte.size() - 1;
    if (Pen.Stil == TStiftStil::Solid || Pen.Breite > 1) {
        QPainterPath pfad;
        pfad.setFillRule(Qt::WindingFill);
        for (size_t i = 0; i < n; ++i)
            segmentAnfuegen(pfad, punkte[i], punkte[(i + 1) % punkte.size()], Pen.Breite);
        p.fillPath(pfad, QFarbe(Pen.Farbe));
        return;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(feinerStift(Pen, Qt::FlatCap, Qt::MiterJoin));
    for (size_t i = 0; i < n; ++i) {
        QPointF a = QPointF(punkte[i]) + Mitte, b = QPointF(punkte[(i + 1) % punkte.size()]) + Mitte;
        const QLineF l(a, b);
        if (l.length() <= 0)
            continue;
        const QPointF halb = (b - a) * (0.5 / l.length());
        p.drawLine(QLineF(a - halb, b - halb));
    }
}

void TCanvas::Polyline(const std::vector<QPoint> &punkte)
{
    if (punkte.empty())
        return;
    if (feinheit > 1) {
        sicherstellen();
        feineStriche(punkte, false);
        gemalt(umPunkte(punkte));
        return;
    }
    QPoint alt = PenPos;
    MoveTo(punkte[0]);
    for (size_t i = 1; i < punkte.size(); ++i)
        LineTo(punkte[i]);
    PenPos = alt;
}

void TCanvas::Polygon(const std::vector<QPoint> &punkte)
{
    if (punkte.empty())
        return;
    sicherstellen();
    QPolygon poly;
    for (const QPoint &pt : punkte)
        poly << pt;
    if (feinheit > 1) {
        if (Brush.Stil == TPinselStil::Solid) {
            QPainter p(&bild);
            logisch(p);
            einrichten(p, TStift{Brush.Farbe, 0, TStiftStil::Leer, Pen.Modus}, Brush);
            p.drawPolygon(poly, Qt::OddEvenFill);
            p.end();
            // As in the classic picture the area includes its edges: the thin outline in the
            // brush colour.
            if (Pen.Stil == TStiftStil::Leer && Pen.Modus == TStiftModus::Kopie) {
                const TStift alt = Pen;
                Pen = TStift{Brush.Farbe, 1, TStiftStil::Solid, TStiftModus::Kopie};
                feineStriche(punkte, true);
                Pen = alt;
            }
        }
        feineStriche(punkte, true);
        gemalt(umPunkte(punkte));
        return;
    }
    if (Brush.Stil == TPinselStil::Solid) {
        QPainter p(&bild);
        einrichten(p, TStift{Brush.Farbe, 0, TStiftStil::Leer, Pen.Modus}, Brush);
        p.drawPolygon(poly, Qt::OddEvenFill);
        // The fill alone leaves the right and bottom border pixels open; a hairline in the
        // brush colour closes them so the area is exactly the polygon including its edges.
        if (Pen.Stil == TStiftStil::Leer && Pen.Modus == TStiftModus::Kopie) {
            QPen rand(QFarbe(Brush.Farbe));
            rand.setWidth(0);
            p.setPen(rand);
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(poly);
        }
    }
    if (Pen.Stil != TStiftStil::Leer) {
        if (Pen.Breite <= 1) {
            for (int i = 0; i < poly.size(); ++i)
                linie1(poly[i], poly[(i + 1) % poly.size()]);
        } else {
            QPainter p(&bild);
            einrichten(p, Pen, TPinsel{0, TPinselStil::Leer});
            p.drawPolygon(poly);
        }
    }
    gemalt(umPunkte(punkte));
}

void TCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    QRect r = QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2) - 1, qMax(y1, y2) - 1));
    sicherstellen(r);
    if (r.isValid()) {
        QPainter p(&bild);
        logisch(p);
        p.fillRect(r, QFarbe(Brush.Farbe));
    }
    if (r.isValid())
        einfarbigVormerken(this, r, QFarbe(Brush.Farbe).rgb());
    gemalt(r);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    int l = qMin(x1, x2), r = qMax(x1, x2), o = qMin(y1, y2), u = qMax(y1, y2);
    sicherstellen(Brush.Stil == TPinselStil::Solid && Pen.Modus == TStiftModus::Kopie ? QRect(l, o, r - l, u - o) : QRect());
    QPainter p(&bild);
    logisch(p);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (Pen.Modus == TStiftModus::Xor)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (Brush.Stil == TPinselStil::Solid && r > l && u > o)
        p.fillRect(QRect(l, o, r - l, u - o), QFarbe(Brush.Farbe));
    if (Pen.Stil != TStiftStil::Leer && r - l >= 1 && u - o >= 1) {
        p.end();
        QPoint alt = PenPos;
        int b = Pen.Breite;
        if (feinheit > 1 && b <= 1) {
            feineStriche({{l, o}, {r - 1, o}, {r - 1, u - 1}, {l, u - 1}}, true);
        } else if (feinheit > 1) {
            // The outline lies inside the rectangle, b pixels wide.
            QPainter q(&bild);
            logisch(q);
            if (Pen.Modus == TStiftModus::Xor)
                q.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            q.setRenderHint(QPainter::Antialiasing, false);
            q.setBrush(Qt::NoBrush);
            QPen qp = feinerStift(Pen, Qt::FlatCap, Qt::MiterJoin);
            qp.setJoinStyle(Qt::MiterJoin); // square corners, as in the classic picture
            q.setPen(qp);
            const double h = b / 2.0;
            q.drawRect(QRectF(l + h, o + h, r - l - 2 * h, u - o - 2 * h));
        } else if (b <= 1) {
            MoveTo(l, o);
            LineTo(r - 1, o);
            LineTo(r - 1, u - 1);
            LineTo(l, u - 1);
            LineTo(l, o);
        } else {
            QPainter q(&bild);
            einrichten(q, Pen, TPinsel{0, TPinselStil::Leer});
            QPen qp = q.pen();
            qp.setJoinStyle(Qt::MiterJoin);
            q.setPen(qp);
            q.drawRect(QRect(l + b / 2, o + b / 2, r - l - b, u - o - b));
        }
        PenPos = alt;
    }
    // A solid fill whose outline, if any, has the fill's colour leaves its rectangle in that colour.
    const bool einfarbigGefuellt = Pen.Modus == TStiftModus::Kopie && Brush.Stil == TPinselStil::Solid && r > l && u > o &&
                                   (Pen.Stil == TStiftStil::Leer || QFarbe(Pen.Farbe) == QFarbe(Brush.Farbe));
    if (einfarbigGefuellt)
        einfarbigVormerken(this, QRect(l, o, r - l, u - o), QFarbe(Brush.Farbe).rgb());
    gemalt(QRect(QPoint(l, o), QPoint(r, u)));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    sicherstellen();
    if (feinheit > 1) {
        QPainter p(&bild);
        logisch(p);
        einrichten(p, Pen, Brush);
        const QRectF ecken(QPointF(qMin(x1, x2), qMin(y1, y2)), QPointF(qMax(x1, x2), qMax(y1, y2)));
        if (Pen.Stil == TStiftStil::Leer) {
            p.drawEllipse(ecken);
        } else {
            p.setPen(feinerStift(Pen, Qt::RoundCap, Qt::RoundJoin));
            p.drawEllipse(ecken.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        gemalt(ecken.toAlignedRect().adjusted(-Pen.Breite - 1, -Pen.Breite - 1, Pen.Breite + 1, Pen.Breite + 1));
        return;
    }
    QPainter p(&bild);
    einrichten(p, Pen, Brush);
    QRect r(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2) - 1, qMax(y1, y2) - 1));
    p.drawEllipse(r);
    gemalt(r.adjusted(-Pen.Breite, -Pen.Breite, Pen.Breite, Pen.Breite));
}

void TCanvas::bogen(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, bool torte)
{
    sicherstellen();
    QRectF r(QPointF(qMin(x1, x2), qMin(y1, y2)), QPointF(qMax(x1, x2) - 1, qMax(y1, y2) - 1));
    const QRect bereich = r.toAlignedRect().adjusted(-Pen.Breite - 1, -Pen.Breite - 1, Pen.Breite + 1, Pen.Breite + 1);
    QPointF m = r.center();
    double a1 = std::atan2(m.y() - y3, x3 - m.x()) * 180.0 / M_PI;
    double a2 = std::atan2(m.y() - y4, x4 - m.x()) * 180.0 / M_PI;
    double spanne = a2 - a1;
    while (spanne <= 0)
        spanne += 360.0;
    while (spanne > 360.0)
        spanne -= 360.0;
    QPainter p(&bild);
    einrichten(p, Pen, Brush);
    if (feinheit > 1) {
        // The same ellipse through the pixel centres.
        logisch(p);
        if (Pen.Stil != TStiftStil::Leer)
            p.setPen(feinerStift(Pen, Qt::RoundCap, Qt::RoundJoin));
        r.translate(Mitte);
    }
    int s = qRound(a1 * 16), w = qRound(spanne * 16);
    if (torte)
        p.drawPie(r, s, w);
    else
        p.drawArc(r, s, w);
    gemalt(bereich);
}

void TCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    bogen(x1, y1, x2, y2, x3, y3, x4, y4, false);
}

void TCanvas::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    bogen(x1, y1, x2, y2, x3, y3, x4, y4, true);
}

QFont TCanvas::QtSchrift() const
{
    QString name = Font.Name;
    if (name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        name = QStringLiteral("Comic Sans MS");
    QFont f(name);
    f.setPointSize(qMax(1, Font.Groesse));
    f.setBold(Font.Fett);
    f.setItalic(Font.Kursiv);
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

static QString anzeigeText(const TSchrift &s, const QString &text)
{
    if (s.Name.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0)
        return SymbolText(text);
    return text;
}

QSize TCanvas::TextExtent(const QString &text)
{
    sicherstellen();
    QFontMetrics fm(QtSchrift(), &bild);
    return QSize(fm.horizontalAdvance(anzeigeText(Font, text)), fm.height());
}

// Glyphs up to this pixel size are rasterised by the font library at their size and cached;
// larger ones are filled as outlines.
static constexpr double GroessteGecachteGlyphe = 64;

// The font file behind a raw font, put together again from its tables.
static QByteArray schriftDatei(const QRawFont &r)
{
    static const char *const namen[] = {"BASE", "CBDT", "CBLC", "CFF ", "CFF2", "COLR", "CPAL", "DSIG", "EBDT", "EBLC",
                                        "EBSC", "GDEF", "GPOS", "GSUB", "HVAR", "JSTF", "LTSH", "MATH", "MVAR", "OS/2",
                                        "PCLT", "STAT", "SVG ", "VDMX", "VORG", "VVAR", "avar", "cmap", "cvar", "cvt ",
                                        "fpgm", "fvar", "gasp", "glyf", "gvar", "hdmx", "head", "hhea", "hmtx", "kern",
                                        "loca", "maxp", "meta", "name", "post", "prep", "sbix", "vhea", "vmtx"};
    std::vector<std::pair<QByteArray, QByteArray>> tabellen;
    for (const char *name : namen) {
        const QByteArray daten = r.fontTable(name);
        if (!daten.isEmpty())
            tabellen.emplace_back(QByteArray(name, 4), daten);
    }
    std::sort(tabellen.begin(), tabellen.end());
    const bool cff = std::any_of(tabellen.begin(), tabellen.end(), [](const auto &t) { return t.first == "CFF "; });
    QByteArray aus;
    auto u32 = [&aus](quint32 v) {
        char b[4];
        qToBigEndian(v, b);
        aus.append(b, 4);
    };
    auto u16 = [&aus](quint16 v) {
        char b[2];
        qToBigEndian(v, b);
        aus.append(b, 2);
    };
    const int n = int(tabellen.size());
    int potenz = 1, stufe = 0;
    while (potenz * 2 <= n) {
        potenz *= 2;
        ++stufe;
    }
    u32(cff ? 0x4F54544Fu : 0x00010000u);
    u16(quint16(n));
    u16(quint16(potenz * 16));
    u16(quint16(stufe));
    u16(quint16(n * 16 - potenz * 16));
    quint32 versatz = quint32(12 + 16 * n);
    for (const auto &t : tabellen) {
        aus.append(t.first);
        u32(0);
        u32(versatz);
        u32(quint32(t.second.size()));
        versatz += quint32((t.second.size() + 3) & ~3);
    }
    for (const auto &t : tabellen) {
        aus.append(t.second);
        while (aus.size() % 4)
            aus.append('\0');
    }
    return aus;
}

// The outlines of large glyphs come from a private copy of their font. The font library
// shares one face per font file among all sizes, and the outlines it gives for a face that
// has just rendered smooth text for the widgets differ by a fraction of a pixel from those of
// a face that has not; the private copy only ever gives outlines, so the same text at the same
// place always fills the same pixels.
//
// One copy per face is made from its font file; the sizes are versions of that copy (a fine
// canvas asks for each text size k times larger), which share its face.
static QRawFont eigeneSchrift(const QRawFont &r, double pixel)
{
    static QHash<QString, QRawFont> kopien;
    const QString face = QStringLiteral("%1|%2|%3|%4")
                             .arg(r.familyName(), r.styleName())
                             .arg(r.weight())
                             .arg(int(r.style()));
    const QString schluessel = face + QStringLiteral("|%1").arg(pixel);
    auto it = kopien.find(schluessel);
    if (it != kopien.end())
        return it.value();
    auto erste = kopien.find(face);
    if (erste == kopien.end())
        erste = kopien.insert(face, QRawFont(schriftDatei(r), r.pixelSize()));
    QRawFont groesse = erste.value();
    if (groesse.isValid() && groesse.pixelSize() != pixel)
        groesse.setPixelSize(pixel);
    return kopien.insert(schluessel, groesse).value();
}

// Whether a raw font of a laid-out text is a face of a font file. Where no face can be found at
// all, Qt lays text out in a stand-in that only draws boxes: it has no size and no family (asking
// it for its family crashes), and it has no outlines to give.
static bool hatGesicht(const QRawFont &r)
{
    return r.isValid() && r.pixelSize() > 0;
}

// The outlines of the text as it is laid out at its logical size, with the baseline's start at
// the given logical point, in the coordinates of an image k times finer: every glyph stands at
// k times its logical place and is the glyph of the k times larger size, so the text is exactly
// as wide as its logical extent and its glyphs are real glyphs of the fine resolution. Glyphs
// without a face are left out.
static QPainterPath textUmriss(const QFont &f, QPaintDevice *geraet, QPoint grundlinie, const QString &text, int k)
{
    QTextLayout layout(text, f, geraet);
    layout.beginLayout();
    const QTextLine zeile = layout.createLine();
    layout.endLayout();
    QPainterPath pfad;
    pfad.setFillRule(Qt::WindingFill);
    const QPointF ursprung(grundlinie.x(), grundlinie.y() - zeile.ascent());
    for (const QGlyphRun &lauf : layout.glyphRuns()) {
        if (!hatGesicht(lauf.rawFont()))
            continue;
        QRawFont schrift = eigeneSchrift(lauf.rawFont(), lauf.rawFont().pixelSize() * k);
        if (!schrift.isValid()) {
            schrift = lauf.rawFont();
            schrift.setPixelSize(lauf.rawFont().pixelSize() * k);
        }
        const QList<quint32> glyphen = lauf.glyphIndexes();
        const QList<QPointF> orte = lauf.positions();
        for (qsizetype i = 0; i < glyphen.size() && i < orte.size(); ++i)
            pfad.addPath(schrift.pathForGlyph(glyphen[i]).translated((ursprung + orte[i]) * k));
    }
    return pfad;
}

void TCanvas::TextOut(int x, int y, const QString &text)
{
    sicherstellen();
    QString t = anzeigeText(Font, text);
    QFont f = QtSchrift();
    QFontMetrics fm(f, &bild);
    int w = fm.horizontalAdvance(t);
    QPainter p(&bild);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (Brush.Stil == TPinselStil::Solid && w > 0)
        p.fillRect(QRect(x * feinheit, y * feinheit, w * feinheit, fm.height() * feinheit), QFarbe(Brush.Farbe));
    const double pixel = f.pointSizeF() * bild.logicalDpiY() / 72.0;
    // Without any face (SchriftenSicherstellen has said so) the text keeps its place and its box,
    // but no glyphs are drawn: the outlines leave them out, and Qt would draw boxes.
    if (feinheit > 1 || pixel > GroessteGecachteGlyphe) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(textUmriss(f, &bild, QPoint(x, y + fm.ascent()), t, feinheit), QFarbe(Font.Farbe));
    } else if (!QFontInfo(f).family().isEmpty()) {
        p.setFont(f);
        p.setPen(QFarbe(Font.Farbe));
        p.drawText(QPoint(x, y + fm.ascent()), t);
    }
    PenPos = QPoint(x + w, y);
    gemalt(QRect(x - 2, y - 2, w + 4 + fm.maxWidth() / 2, fm.height() + 4));
}

TColor TCanvas::Pixel(int x, int y) const
{
    const QImage &b = Bild();
    if (x < 0 || y < 0 || x >= Breite() || y >= Hoehe())
        return -1;
    const int k = feinheit;
    return TFarbeAusQColor(QColor(b.pixel(k * x + k / 2, k * y + k / 2)));
}

void TCanvas::SetzePixel(int x, int y, TColor c)
{
    sicherstellen();
    if (x >= 0 && y >= 0 && x < Breite() && y < Hoehe()) {
        const QRgb farbe = QFarbe(c).rgb();
        for (int j = 0; j < feinheit; ++j)
            for (int i = 0; i < feinheit; ++i)
                bild.setPixel(feinheit * x + i, feinheit * y + j, farbe);
    }
    gemalt(QRect(x, y, 1, 1));
}

// The box filter: red and blue are summed at once in one word (k × k samples of 8 bits fit in
// the 16 bits of each field), green in another; the mean is rounded to the nearest level.
template <int K>
static void mittelnMit(const QImage &fein, QImage &grob, const QRect &r)
{
    constexpr quint32 n = K * K, halb = n / 2;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *zeilen[K];
        for (int j = 0; j < K; ++j)
            zeilen[j] = reinterpret_cast<const QRgb *>(fein.constScanLine(K * y + j));
        QRgb *aus = reinterpret_cast<QRgb *>(grob.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            quint32 rb = 0, g = 0;
            for (int j = 0; j < K; ++j) {
                const QRgb *z = zeilen[j] + K * x;
                for (int i = 0; i < K; ++i) {
                    rb += z[i] & 0x00FF00FFu;
                    g += (z[i] >> 8) & 0xFFu;
                }
            }
            const quint32 rot = (((rb >> 16) & 0xFFFFu) + halb) / n, blau = ((rb & 0xFFFFu) + halb) / n;
            aus[x] = 0xFF000000u | (rot << 16) | (((g + halb) / n) << 8) | blau;
        }
    }
}

#ifdef __SSE2__
// Four coarse pixels at a time for k = 2: the even and odd samples of both rows widened to 16
// bits per channel, summed, rounded and halved twice.
static void mitteln2(const QImage &fein, QImage &grob, const QRect &r)
{
    const __m128i null = _mm_setzero_si128(), zwei = _mm_set1_epi16(2);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *z0 = reinterpret_cast<const QRgb *>(fein.constScanLine(2 * y));
        const QRgb *z1 = reinterpret_cast<const QRgb *>(fein.constScanLine(2 * y + 1));
        QRgb *aus = reinterpret_cast<QRgb *>(grob.scanLine(y));
        int x = r.left();
        for (; x + 3 <= r.right(); x += 4) {
            const __m128 a0 = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i *>(z0 + 2 * x)));
            const __m128 a1 = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i *>(z0 + 2 * x + 4)));
            const __m128 b0 = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i *>(z1 + 2 * x)));
            const __m128 b1 = _mm_castsi128_ps(_mm_loadu_si128(reinterpret_cast<const __m128i *>(z1 + 2 * x + 4)));
            const __m128i ag = _mm_castps_si128(_mm_shuffle_ps(a0, a1, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i au = _mm_castps_si128(_mm_shuffle_ps(a0, a1, _MM_SHUFFLE(3, 1, 3, 1)));
            const __m128i bg = _mm_castps_si128(_mm_shuffle_ps(b0, b1, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m128i bu = _mm_castps_si128(_mm_shuffle_ps(b0, b1, _MM_SHUFFLE(3, 1, 3, 1)));
            __m128i lo = _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi8(ag, null), _mm_unpacklo_epi8(au, null)),
                                       _mm_add_epi16(_mm_unpacklo_epi8(bg, null), _mm_unpacklo_epi8(bu, null)));
            __m128i hi = _mm_add_epi16(_mm_add_epi16(_mm_unpackhi_epi8(ag, null), _mm_unpackhi_epi8(au, null)),
                                       _mm_add_epi16(_mm_unpackhi_epi8(bg, null), _mm_unpackhi_epi8(bu, null)));
            lo = _mm_srli_epi16(_mm_add_epi16(lo, zwei), 2);
            hi = _mm_srli_epi16(_mm_add_epi16(hi, zwei), 2);
            _mm_storeu_si128(reinterpret_cast<__m128i *>(aus + x), _mm_packus_epi16(lo, hi));
        }
        if (x <= r.right())
            mittelnMit<2>(fein, grob, QRect(x, y, r.right() - x + 1, 1));
    }
}

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define PYTH_MITTELN_AVX2 1
// The same for eight coarse pixels at a time on processors with 256-bit integer operations.
// Within each 128-bit half the shuffles give the even and odd samples of the pixels 0, 1, 4, 5
// (low half) and 2, 3, 6, 7 (high half); the final permutation puts them in order.
__attribute__((target("avx2"))) static void mitteln2Breit(const QImage &fein, QImage &grob, const QRect &r)
{
    const __m256i null = _mm256_setzero_si256(), zwei = _mm256_set1_epi16(2);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const QRgb *z0 = reinterpret_cast<const QRgb *>(fein.constScanLine(2 * y));
        const QRgb *z1 = reinterpret_cast<const QRgb *>(fein.constScanLine(2 * y + 1));
        QRgb *aus = reinterpret_cast<QRgb *>(grob.scanLine(y));
        int x = r.left();
        for (; x + 7 <= r.right(); x += 8) {
            const __m256 a0 = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(z0 + 2 * x)));
            const __m256 a1 = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(z0 + 2 * x + 8)));
            const __m256 b0 = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(z1 + 2 * x)));
            const __m256 b1 = _mm256_castsi256_ps(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(z1 + 2 * x + 8)));
            const __m256i ag = _mm256_castps_si256(_mm256_shuffle_ps(a0, a1, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m256i au = _mm256_castps_si256(_mm256_shuffle_ps(a0, a1, _MM_SHUFFLE(3, 1, 3, 1)));
            const __m256i bg = _mm256_castps_si256(_mm256_shuffle_ps(b0, b1, _MM_SHUFFLE(2, 0, 2, 0)));
            const __m256i bu = _mm256_castps_si256(_mm256_shuffle_ps(b0, b1, _MM_SHUFFLE(3, 1, 3, 1)));
            __m256i lo = _mm256_add_epi16(_mm256_add_epi16(_mm256_unpacklo_epi8(ag, null), _mm256_unpacklo_epi8(au, null)),
                                          _mm256_add_epi16(_mm256_unpacklo_epi8(bg, null), _mm256_unpacklo_epi8(bu, null)));
            __m256i hi = _mm256_add_epi16(_mm256_add_epi16(_mm256_unpackhi_epi8(ag, null), _mm256_unpackhi_epi8(au, null)),
                                          _mm256_add_epi16(_mm256_unpackhi_epi8(bg, null), _mm256_unpackhi_epi8(bu, null)));
            lo = _mm256_srli_epi16(_mm256_add_epi16(lo, zwei), 2);
            hi = _mm256_srli_epi16(_mm256_add_epi16(hi, zwei), 2);
            const __m256i gepackt = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), _MM_SHUFFLE(3, 1, 2, 0));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(aus + x), gepackt);
        }
        if (x <= r.right())
            mitteln2(fein, grob, QRect(x, y, r.right() - x + 1, 1));
    }
}
#endif
#endif

void Mitteln(const QImage &fein, int k, QImage &grob, const QRect &bereich)
{
    QRect r = bereich & grob.rect() & QRect(0, 0, fein.width() / qMax(1, k), fein.height() / qMax(1, k));
    if (r.isEmpty() || fein.depth() != 32 || grob.depth() != 32)
        return;
    switch (k) {
    case 1: {
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::copy_n(reinterpret_cast<const QRgb *>(fein.constScanLine(y)) + r.left(), r.width(),
                        reinterpret_cast<QRgb *>(grob.scanLine(y)) + r.left());
        break;
    }
#ifdef __SSE2__
    case 2: {
#ifdef PYTH_MITTELN_AVX2
        static const bool breit = __builtin_cpu_supports("avx2");
        if (breit) {
            mitteln2Breit(fein, grob, r);
            break;
        }
#endif
        mitteln2(fein, grob, r);
        break;
    }
#else
    case 2: mittelnMit<2>(fein, grob, r); break;
#endif
    case 3: mittelnMit<3>(fein, grob, r); break;
    case 4: mittelnMit<4>(fein, grob, r); break;
    default: break;
    }
}
