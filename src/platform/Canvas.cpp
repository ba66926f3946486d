#include "platform/Canvas.h"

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

void TCanvas::Freigeben()
{
    bild = QImage();
}

void TCanvas::sicherstellen()
{
    if (!bild.isNull())
        return;
    if (groesse.isEmpty())
        groesse = QSize(1, 1);
    bild = QImage(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    // 96 dots per inch, so that point sizes give the usual pixel heights.
    bild.setDotsPerMeterX(3780);
    bild.setDotsPerMeterY(3780);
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

void TCanvas::gemalt(const QRect &bereich)
{
    if (Geaendert)
        Geaendert(bereich);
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
        if (Pen.Breite <= 1) {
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

void TCanvas::Polyline(const std::vector<QPoint> &punkte)
{
    if (punkte.empty())
        return;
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
    sicherstellen();
    QRect r = QRect(QPoint(qMin(x1, x2), qMin(y1, y2)), QPoint(qMax(x1, x2) - 1, qMax(y1, y2) - 1));
    if (r.isValid()) {
        QPainter p(&bild);
        p.fillRect(r, QFarbe(Brush.Farbe));
    }
    gemalt(r);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    sicherstellen();
    int l = qMin(x1, x2), r = qMax(x1, x2), o = qMin(y1, y2), u = qMax(y1, y2);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (Pen.Modus == TStiftModus::Xor)
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    if (Brush.Stil == TPinselStil::Solid && r > l && u > o)
        p.fillRect(QRect(l, o, r - l, u - o), QFarbe(Brush.Farbe));
    if (Pen.Stil != TStiftStil::Leer && r - l >= 1 && u - o >= 1) {
        p.end();
        QPoint alt = PenPos;
        int b = Pen.Breite;
        if (b <= 1) {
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
    gemalt(QRect(QPoint(l, o), QPoint(r, u)));
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    sicherstellen();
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
    int s = qRound(a1 * 16), w = qRound(spanne * 16);
    if (torte)
        p.drawPie(r, s, w);
    else
        p.drawArc(r, s, w);
    gemalt(r.toAlignedRect().adjusted(-Pen.Breite - 1, -Pen.Breite - 1, Pen.Breite + 1, Pen.Breite + 1));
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
static const QRawFont &eigeneSchrift(const QRawFont &r)
{
    static QHash<QString, QRawFont> kopien;
    const QString schluessel = QStringLiteral("%1|%2|%3|%4")
                                   .arg(r.familyName(), r.styleName())
                                   .arg(r.weight())
                                   .arg(int(r.style()));
    auto it = kopien.find(schluessel);
    if (it == kopien.end())
        it = kopien.insert(schluessel, QRawFont(schriftDatei(r), r.pixelSize()));
    return it.value();
}

static QPainterPath textUmriss(const QFont &f, QPaintDevice *geraet, QPoint grundlinie, const QString &text)
{
    QTextLayout layout(text, f, geraet);
    layout.beginLayout();
    const QTextLine zeile = layout.createLine();
    layout.endLayout();
    QPainterPath pfad;
    pfad.setFillRule(Qt::WindingFill);
    const QPointF ursprung(grundlinie.x(), grundlinie.y() - zeile.ascent());
    for (const QGlyphRun &lauf : layout.glyphRuns()) {
        const QRawFont &kopie = eigeneSchrift(lauf.rawFont());
        const QRawFont &schrift = kopie.isValid() ? kopie : lauf.rawFont();
        const QList<quint32> glyphen = lauf.glyphIndexes();
        const QList<QPointF> orte = lauf.positions();
        for (qsizetype i = 0; i < glyphen.size() && i < orte.size(); ++i)
            pfad.addPath(schrift.pathForGlyph(glyphen[i]).translated(ursprung + orte[i]));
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
        p.fillRect(QRect(x, y, w, fm.height()), QFarbe(Brush.Farbe));
    const double pixel = f.pointSizeF() * bild.logicalDpiY() / 72.0;
    if (pixel > GroessteGecachteGlyphe) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillPath(textUmriss(f, &bild, QPoint(x, y + fm.ascent()), t), QFarbe(Font.Farbe));
    } else {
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
    if (x < 0 || y < 0 || x >= b.width() || y >= b.height())
        return -1;
    return TFarbeAusQColor(QColor(b.pixel(x, y)));
}

void TCanvas::SetzePixel(int x, int y, TColor c)
{
    sicherstellen();
    if (x >= 0 && y >= 0 && x < bild.width() && y < bild.height())
        bild.setPixel(x, y, QFarbe(c).rgb());
    gemalt(QRect(x, y, 1, 1));
}
