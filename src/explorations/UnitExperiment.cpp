#include "explorations/UnitExperiment.h"

#include "platform/Uhr.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <cmath>
#include <limits>

namespace Wasser {

namespace {
constexpr double Pi = M_PI;
// The sides of the triangle.
constexpr double SeiteA = 3, SeiteB = 4, SeiteC = 5;
} // namespace

const std::array<std::array<TEcke, 4>, KammerZahl> KammerEcken = {{{A, B, D, E}, {A, F, G, C}, {B, H, K, C}}};

TPunkte StartPunkte(double s)
{
    const double a = SeiteA * s, b = SeiteB * s, c = SeiteC * s;
    const double h = a * b / c, p = a * a / c, q = c - p;
    TPunkte P;
    P[A] = {0, 0};
    P[B] = {c, 0};
    P[C] = {q, h};
    P[D] = {c, -c};
    P[E] = {0, -c};
    P[F] = {-h, q};
    P[G] = {q - h, q + h};
    P[H] = {c + h, p};
    P[K] = {q + h, p + h};
    const QPointF schwerpunkt((c + q) / 3, h / 3);
    for (QPointF &x : P)
        x -= schwerpunkt;
    return P;
}

TPunkte Gedreht(const TPunkte &start, double t)
{
    const double co = std::cos(t), si = std::sin(t);
    TPunkte P;
    for (int i = 0; i < EckenZahl; ++i)
        P[i] = {start[i].x() * co - start[i].y() * si, start[i].x() * si + start[i].y() * co};
    return P;
}

double Radius1()
{
    double r = 0;
    for (const QPointF &p : StartPunkte(1))
        r = std::max(r, std::hypot(p.x(), p.y()));
    return r;
}

double Normiert(double t)
{
    if (!std::isfinite(t))
        return 0;
    double r = std::remainder(t, 2 * Pi); // in [-pi, pi]
    if (r <= -Pi)
        r += 2 * Pi;
    if (std::abs(r) < 1e-9)
        r = 0;
    return r;
}

double Flaeche(const std::vector<QPointF> &polygon)
{
    double s = 0;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const QPointF &p = polygon[i], &q = polygon[(i + 1) % n];
        s += p.x() * q.y() - q.x() * p.y();
    }
    return std::abs(s) / 2;
}

std::vector<QPointF> Unterhalb(const std::vector<QPointF> &polygon, double pegel)
{
    std::vector<QPointF> teil;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const QPointF &p = polygon[i], &q = polygon[(i + 1) % n];
        const bool pInnen = p.y() <= pegel, qInnen = q.y() <= pegel;
        if (pInnen)
            teil.push_back(p);
        if (pInnen != qInnen) {
            // The edge crosses the level, so its ends differ in height: no division by zero.
            const double u = (pegel - p.y()) / (q.y() - p.y());
            teil.emplace_back(p.x() + u * (q.x() - p.x()), pegel);
        }
    }
    return teil;
}

namespace {

std::array<std::vector<QPointF>, KammerZahl> Kammern(const TPunkte &P)
{
    std::array<std::vector<QPointF>, KammerZahl> k;
    for (int i = 0; i < KammerZahl; ++i)
        for (TEcke e : KammerEcken[i])
            k[i].push_back(P[e]);
    return k;
}

double MengeUnter(const std::array<std::vector<QPointF>, KammerZahl> &kammern, double pegel)
{
    double m = 0;
    for (const auto &k : kammern)
        m += Flaeche(Unterhalb(k, pegel));
    return m;
}

} // namespace

// The water stands in the union of the three compartments below one horizontal level: the
// compartments meet only at the corners A, B and C, and water below the level of a corner runs
// through it. The level follows from the amount alone. The area below a level grows
// continuously and never decreases, from 0 under the lowest corner to a² + b² + c² = 2c² above
// the highest, so every amount in between (c² in particular) is reached at some level, and the
// bisection below always closes in on it. The closed-form equations of a single phase have no
// root where an edge of the surface lies horizontal (their leading coefficient vanishes, as at
// the start position) or where rounding makes the discriminant negative right at a phase limit;
// clipping the compartments has no such case, because it only divides by the height difference
// of an edge that the level actually crosses.
TWasserstand Pegel(const TPunkte &punkte, double menge)
{
    const auto kammern = Kammern(punkte);
    double unten = std::numeric_limits<double>::max(), oben = std::numeric_limits<double>::lowest();
    for (const QPointF &p : punkte) {
        unten = std::min(unten, p.y());
        oben = std::max(oben, p.y());
    }
    TWasserstand w;
    const double genau = 1e-12 * std::max(1.0, oben - unten);
    while (w.Schritte < MaxPegelSchritte && oben - unten > genau) {
        const double mitte = (unten + oben) / 2;
        if (MengeUnter(kammern, mitte) < menge)
            unten = mitte;
        else
            oben = mitte;
        ++w.Schritte;
    }
    w.Konvergiert = oben - unten <= genau;
    w.Pegel = (unten + oben) / 2;
    for (int i = 0; i < KammerZahl; ++i)
        w.Wasser[i] = Unterhalb(kammern[i], w.Pegel);
    w.Menge = MengeUnter(kammern, w.Pegel);
    return w;
}

// The limits as the table of the experiment gives them.
const std::array<double, 7> TabelleRechts = {-0.3609, -1.0159, -1.0330, -1.2925, -1.7822, -2.1154, -2.538};
const std::array<double, 7> TabelleLinks = {0.6054, 1.0262, 1.3594, 1.8491, 2.108, 2.126, 2.782};
// To the right the a-square takes H, then K, E leaves the water, C enters it (the a-square is
// full), G enters, D leaves, F enters; to the left the b-square takes F, D leaves, G enters, C
// enters (the b-square is full), E leaves, K enters, H enters.
const std::array<TEcke, 7> GrenzeckeRechts = {H, K, E, C, G, D, F};
const std::array<TEcke, 7> GrenzeckeLinks = {F, D, G, C, E, K, H};

TPhasenGrenzen PhasenGrenzenBerechnen(int maxSchritte)
{
    // The height of the corner above the surface changes its sign at the limit; the scale does
    // not matter (the limits follow from the shape alone).
    const TPunkte start = StartPunkte(1);
    const double menge = SeiteC * SeiteC;
    auto ueber = [&](TEcke e, double t) {
        const TPunkte P = Gedreht(start, t);
        return P[e].y() - Pegel(P, menge).Pegel;
    };
    auto suche = [&](TEcke e, double tabelle, double &grenze, bool &berechnet) {
        grenze = tabelle;
        berechnet = false;
        double lo = tabelle - 0.01, hi = tabelle + 0.01;
        double flo = ueber(e, lo);
        const double fhi = ueber(e, hi);
        if (!(flo * fhi < 0))
            return; // no change of sign near the table's value: the table's value stays
        int schritte = 0;
        while (hi - lo > 1e-10 && schritte < maxSchritte) {
            const double m = (lo + hi) / 2;
            const double fm = ueber(e, m);
            if ((fm < 0) == (flo < 0)) {
                lo = m;
                flo = fm;
            } else {
                hi = m;
            }
            ++schritte;
        }
        if (hi - lo <= 1e-10) {
            grenze = (lo + hi) / 2;
            berechnet = true;
        }
    };
    TPhasenGrenzen g;
    for (int k = 0; k < 7; ++k) {
        suche(GrenzeckeRechts[k], TabelleRechts[k], g.Rechts[k], g.RechtsBerechnet[k]);
        suche(GrenzeckeLinks[k], TabelleLinks[k], g.Links[k], g.LinksBerechnet[k]);
    }
    return g;
}

const TPhasenGrenzen &PhasenGrenzen()
{
    static const TPhasenGrenzen g = PhasenGrenzenBerechnen();
    return g;
}

TPhase PhaseBei(double t, const TPhasenGrenzen &grenzen)
{
    t = Normiert(t);
    TPhase p;
    if (t == 0)
        return p;
    p.Nummer = 1;
    if (t < 0) {
        p.Seite = -1;
        for (double g : grenzen.Rechts)
            p.Nummer += t < g;
    } else {
        p.Seite = 1;
        for (double g : grenzen.Links)
            p.Nummer += t >= g;
    }
    return p;
}

} // namespace Wasser

using namespace Wasser;

// ---- pictures --------------------------------------------------------------------------------

namespace {

QPixmap leeresBild(int w, int h)
{
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    return p;
}

// A round arrow: three quarters of a circle (or a whole one with a dot in its centre for the
// full turn), turning to the left (counter-clockwise) or to the right.
QPixmap drehpfeil(int groesse, bool links, bool voll)
{
    QPixmap bild = leeresBild(groesse, groesse);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    const double r = groesse * 0.32, cx = groesse / 2.0, cy = groesse / 2.0;
    const QColor farbe(0, 70, 160);
    QPen stift(farbe, std::max(2.0, groesse / 10.0));
    stift.setCapStyle(Qt::FlatCap);
    m.setPen(stift);
    m.setBrush(Qt::NoBrush);
    const double beginn = links ? 60 : 120;           // degrees, counter-clockwise from the right
    const double spanne = (voll ? 330 : 250) * (links ? 1 : -1);
    m.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), int(beginn * 16), int(spanne * 16));
    // The head at the end of the arc, along the direction of the turn.
    const double ende = (beginn + spanne) * Pi / 180;
    const QPointF P(cx + r * std::cos(ende), cy - r * std::sin(ende));
    const double s = links ? 1 : -1;
    const QPointF tangente(-std::sin(ende) * s, -std::cos(ende) * s);
    const QPointF normale(tangente.y(), -tangente.x());
    const double l = groesse * 0.2;
    m.setPen(Qt::NoPen);
    m.setBrush(farbe);
    m.drawPolygon(QPolygonF{P + tangente * l, P + normale * (l * 0.7), P - normale * (l * 0.7)});
    if (voll)
        m.drawEllipse(QPointF(cx, cy), groesse / 14.0, groesse / 14.0);
    return bild;
}

// An angle with its arc.
QPixmap winkelBild(int groesse)
{
    QPixmap bild = leeresBild(groesse, groesse);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(QColor(0, 70, 160), 2));
    const QPointF S(groesse * 0.15, groesse * 0.8);
    m.drawLine(S, QPointF(groesse * 0.9, groesse * 0.8));
    m.drawLine(S, S + QPointF(groesse * 0.75 * std::cos(0.6), -groesse * 0.75 * std::sin(0.6)));
    const double r = groesse * 0.45;
    m.drawArc(QRectF(S.x() - r, S.y() - r, 2 * r, 2 * r), 0, int(0.6 * 180 / Pi * 16));
    return bild;
}

// A drop of water.
QPixmap tropfenBild(int groesse, bool pfeil)
{
    QPixmap bild = leeresBild(groesse, groesse);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    const double w = groesse * (pfeil ? 0.5 : 0.7), x0 = (pfeil ? 0.05 : 0.15) * groesse;
    QPainterPath tropfen;
    tropfen.moveTo(x0 + w / 2, groesse * 0.08);
    tropfen.cubicTo(x0 + w * 0.95, groesse * 0.5, x0 + w * 1.05, groesse * 0.92, x0 + w / 2, groesse * 0.92);
    tropfen.cubicTo(x0 - w * 0.05, groesse * 0.92, x0 + w * 0.05, groesse * 0.5, x0 + w / 2, groesse * 0.08);
    m.setPen(QPen(QColor(0, 90, 170), 1.5));
    m.setBrush(QColor(0xA4, 0xFF, 0xFF));
    m.drawPath(tropfen);
    if (pfeil) {
        const double x = groesse * 0.78;
        m.setPen(QPen(QColor(0, 90, 170), 2));
        m.drawLine(QPointF(x, groesse * 0.15), QPointF(x, groesse * 0.7));
        m.setPen(Qt::NoPen);
        m.setBrush(QColor(0, 90, 170));
        m.drawPolygon(QPolygonF{QPointF(x - groesse * 0.14, groesse * 0.62), QPointF(x + groesse * 0.14, groesse * 0.62),
                                QPointF(x, groesse * 0.9)});
    }
    return bild;
}

// A jug that pours a stream of water straight down (shown while filling).
QPixmap kanneBild()
{
    QPixmap bild = leeresBild(72, 72);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(Qt::black, 2));
    // The stream from the spout down to the lower edge.
    m.setBrush(QColor(0xA4, 0xFF, 0xFF));
    m.drawRect(QRectF(58, 22, 6, 49));
    // The body, tilted towards the spout, with a handle.
    m.setBrush(QColor(200, 120, 60));
    QPainterPath koerper;
    koerper.moveTo(14, 6);
    koerper.lineTo(48, 12);
    koerper.lineTo(64, 20);
    koerper.lineTo(50, 26);
    koerper.lineTo(44, 48);
    koerper.lineTo(10, 42);
    koerper.closeSubpath();
    m.drawPath(koerper);
    m.setBrush(Qt::NoBrush);
    m.setPen(QPen(QColor(120, 60, 20), 4));
    m.drawArc(QRectF(2, 14, 16, 22), 90 * 16, 180 * 16);
    return bild;
}

// A tap with drops falling into a bucket (shown while draining).
QPixmap abflussBild()
{
    QPixmap bild = leeresBild(72, 72);
    QPainter m(&bild);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(QPen(Qt::black, 2));
    m.setBrush(QColor(150, 150, 160));
    m.drawRect(QRectF(0, 4, 30, 10));       // the pipe out of the square
    m.drawRect(QRectF(22, 4, 10, 18));      // bent downwards
    m.drawRect(QRectF(18, 0, 18, 4));       // the valve
    m.setBrush(QColor(0xA4, 0xFF, 0xFF));
    for (int i = 0; i < 3; ++i)
        m.drawEllipse(QRectF(24, 26 + 9 * i, 6, 7));
    // The bucket.
    m.setBrush(QColor(90, 110, 200));
    m.drawPolygon(QPolygonF{QPointF(8, 52), QPointF(50, 52), QPointF(46, 71), QPointF(12, 71)});
    m.setBrush(QColor(0xA4, 0xFF, 0xFF));
    m.drawRect(QRectF(11, 52, 36, 5));
    return bild;
}

} // namespace

// ---- window ----------------------------------------------------------------------------------

TRahmenMasse TFormExperiment::Rahmenmasse()
{
    TRahmenMasse m;
    m.SpaltenBreite = 225;
    m.BeendenHoehe = 105;
    m.BeendenAbstand = 48;
    // The column is 593 high. On a low monitor it would reach above the window's top or into the
    // back button; there it keeps 8 pixels to both.
    const int beendenOben = BildHoehe - m.BeendenHoehe - m.BeendenAbstand;
    m.SpaltenHoehe = qMin(593, beendenOben - 16);
    return m;
}

TFormExperiment::TFormExperiment() : TRahmen(Rahmenmasse()) {}

QString TFormExperiment::Titel() const
{
    return Deutsch ? QStringLiteral("Beweis des Satzes des Pythagoras: Mit einem Experiment")
                   : QStringLiteral("Proof Of Pythagoras´ Theorem: By an Experiment");
}

int TFormExperiment::Tempo() const
{
    return TrackBarTempo ? TrackBarTempo->Position() : 7;
}

double TFormExperiment::SkalaFuer(int w, int h)
{
    // The turning figure sweeps a circle about the centroid whose radius is that of E (6.41 s):
    // it stays inside the surface's width and height with 8 pixels and one unit to spare.
    const double durchmesser = 2 * Radius1();
    return std::max(1.0, std::min((h - 16) / durchmesser - 1, (w - 16) / durchmesser - 1));
}

void TFormExperiment::FormCreate()
{
    auto *col = PanelSimulation;
    const int hoehe = Masse.SpaltenHoehe;
    // Button height: 36, less where the column is low.
    const int bh = qBound(26, (hoehe - 254) / 7, 36);

    auto panel = [](QWidget *eltern, int x, int y, int w, int h) {
        auto *p = new TPanel(eltern);
        p->setGeometry(x, y, w, h);
        p->SetzeBevel(TBevel::Keine, TBevel::Keine, 0);
        p->Durchsichtig = true;
        return p;
    };
    auto beschriftung = [&](QWidget *eltern, int y) {
        auto *p = panel(eltern, 8, y, 209, 20);
        p->Ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
        return p;
    };
    auto knopf = [&](QWidget *eltern, int y) {
        auto *b = new TBitBtn(eltern);
        b->setGeometry(8, y, 209, bh);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    auto bild = [](QWidget *eltern, const QPixmap &p) {
        auto *b = new TBild(eltern);
        b->SetzeBild(p);
        b->resize(p.size());
        return b;
    };
    // A picture that lets what lies beneath show around it.
    auto durchsichtig = [](QWidget *eltern, const QPixmap &p) {
        auto *b = new QLabel(eltern);
        b->setPixmap(p);
        b->resize(p.size());
        b->setAttribute(Qt::WA_TransparentForMouseEvents);
        return b;
    };

    // Direction and tempo
    PanelDatenDrehung = panel(col, 0, 0, 225, 136);
    Panel1 = beschriftung(PanelDatenDrehung, 6);
    RadioGroupDRichtung = new TRadioGruppe(PanelDatenDrehung);
    RadioGroupDRichtung->setGeometry(8, 26, 160, 44);
    RadioGroupDRichtung->SetzeSpalten(2);
    RadioGroupDRichtung->SetzeItems({QStringLiteral("&links"), QStringLiteral("rechts")});
    RadioGroupDRichtung->SetzeItemIndex(0);
    ImageLinks = durchsichtig(PanelDatenDrehung, drehpfeil(42, true, false));
    ImageLinks->move(174, 28);
    ImageRechts = durchsichtig(PanelDatenDrehung, drehpfeil(42, false, false));
    ImageRechts->move(174, 28);
    ImageRechts->hide();
    Panel4 = beschriftung(PanelDatenDrehung, 76);
    TrackBarTempo = new TTempoLeiste(PanelDatenDrehung, 1, 10, 7);
    TrackBarTempo->Platzieren(8, 98, 168);

    // Turning
    PanelDrehen1 = panel(col, 0, 136, 225, 0);
    PanelDreh12 = beschriftung(PanelDrehen1, 2);
    int y = 24;
    BitBtnKontinuierlich = knopf(PanelDrehen1, y);
    BitBtnVolldrehung = knopf(PanelDrehen1, y += bh + 4);
    BitBtnAnfangszustand = knopf(PanelDrehen1, y += bh + 4);
    BitBtnAnfangszustand->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_beginn.png")));
    BitBtnWinkel = knopf(PanelDrehen1, y += bh + 4);
    BitBtnWinkel->SetzeGlyph(winkelBild(24));
    y += bh + 4;
    TrackBarWinkel = new TTempoLeiste(PanelDrehen1, 1, 30, 8);
    TrackBarWinkel->Platzieren(8, y + 16, 168);
    // The scale over the angle bar: each number stands over the handle at its angle. It spans
    // the panel's width, so that the numbers at the bar's ends are whole.
    PanelDrehWinkel = new TSkala(TrackBarWinkel->Slider, PanelDrehen1);
    PanelDrehWinkel->setGeometry(0, y, 225, 16);
    PanelDrehWinkel->setFont(SchriftPunkte(10, true));
    y += 16;
    BitBtnUnterbrechen = knopf(PanelDrehen1, y += 36);
    BitBtnUnterbrechen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_pause.png")));
    BitBtnStop = knopf(PanelDrehen1, y += bh + 4);
    BitBtnStop->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_ende.png")));
    PanelDrehen1->resize(225, y + bh + 2);

    // Filling: at the top of the column, where the turning controls go once there is water
    PanelFuellen = panel(col, 0, 0, 225, bh + 40);
    Panel2 = beschriftung(PanelFuellen, 6);
    BitBtnFuellen = knopf(PanelFuellen, 28);
    BitBtnFuellen->SetzeGlyph(tropfenBild(24, false));

    // Draining: at the foot of the column
    PanelAblassen = panel(col, 0, hoehe - bh - 16, 225, bh + 16);
    BitBtnAblassen = knopf(PanelAblassen, 8);
    BitBtnAblassen->SetzeGlyph(tropfenBild(24, true));

    // The glyphs of the two rotation buttons for each direction.
    ImageKontLinks = bild(this, drehpfeil(26, true, false));
    ImageKontRechts = bild(this, drehpfeil(26, false, false));
    ImageVollDrehungLinks = bild(this, drehpfeil(26, true, true));
    ImageVollDrehungRechts = bild(this, drehpfeil(26, false, true));
    for (TBild *b : {ImageKontLinks, ImageKontRechts, ImageVollDrehungLinks, ImageVollDrehungRechts})
        b->hide();

    // The figure
    S = SkalaFuer(Image1->width(), Image1->height());
    X0 = Image1->width() / 2;
    Y0 = Image1->height() / 2;
    Start = StartPunkte(S);

    // The pictures while filling (a jug over the triangle, pouring into the square) and while
    // draining (a tap beside the square's lower corner D).
    Image2 = durchsichtig(Image1, kanneBild());
    Image2->move(X0 - Image2->width(), Y0);
    Image2->hide();
    Image3 = durchsichtig(Image1, abflussBild());
    Image3->move(Runden(SeiteC * S / 2) + X0, Runden(S * 2.4 / 3 + SeiteC * S) + Y0);
    // Both stay on the drawing surface: under the square there is less room on a low monitor.
    for (QLabel *b : {Image2, Image3})
        b->move(qBound(0, b->x(), Image1->width() - b->width()), qBound(0, b->y(), Image1->height() - b->height()));
    Image3->hide();

    Tabelle.Sichtbar(PanelFuellen, {Leer, Fuellt})
        .Sichtbar(PanelDatenDrehung, {Gefuellt, Dreht, Angehalten})
        .Sichtbar(PanelDrehen1, {Gefuellt, Dreht, Angehalten})
        .Sichtbar(PanelAblassen, {Gefuellt, Dreht, Angehalten, Ablassen})
        .Sichtbar(Image2, {Fuellt})
        .Sichtbar(Image3, {Ablassen})
        .Aktiv(BitBtnFuellen, {Leer})
        .Aktiv(BitBtnKontinuierlich, {Gefuellt})
        .Aktiv(BitBtnVolldrehung, {Gefuellt})
        .Aktiv(BitBtnAnfangszustand, {Gefuellt})
        .Aktiv(BitBtnWinkel, {Gefuellt})
        .Aktiv(BitBtnUnterbrechen, {Dreht, Angehalten})
        .Aktiv(BitBtnStop, {Dreht, Angehalten})
        // Fill and drain rest while the figure turns: draining inside a turn's wait would reset
        // the figure under the running turn.
        .Aktiv(BitBtnAblassen, {Gefuellt});

    connect(RadioGroupDRichtung, &TRadioGruppe::Klick, this, &TFormExperiment::RadioGroupDRichtungClick);
    connect(TrackBarTempo, &TTempoLeiste::Geaendert, this, &TFormExperiment::TrackBarTempoChange);
    connect(TrackBarWinkel, &TTempoLeiste::Geaendert, this, &TFormExperiment::TrackBarWinkelChange);
    connect(BitBtnKontinuierlich, &QAbstractButton::clicked, this, &TFormExperiment::BitBtnKontinuierlichClick);
    connect(BitBtnVolldrehung, &QAbstractButton::clicked, this, &TFormExperiment::BitBtnVolldrehungClick);
    connect(BitBtnAnfangszustand, &QAbstractButton::clicked, this, &TFormExperiment::BitBtnAnfangszustandClick);
    connect(BitBtnWinkel, &QAbstractButton::clicked, this, &TFormExperiment::BitBtnWinkelClick);
    connect(BitBtnStop, &QAbstractButton::clicked, this, &TFormExperiment::BitBtnStopClick);
    connect(BitBtnUnterbrechen, &QAbstractButton::clicked, this, &TFormExperiment::BitBtnUnterbrechenClick);
    connect(BitBtnFuellen, &QAbstractButton::clicked, this, &TFormExperiment::BitBtnFuellenClick);
    connect(BitBtnAblassen, &QAbstractButton::clicked, this, &TFormExperiment::BitBtnAblassenClick);

    PunkteFestlegen();
    Schrittweite = TrackBarTempo->Position() / 200.0;
    Richtung = 1;
    RadioGroupDRichtungClick();
    ZustandSetzen(Leer);
    CaptionsDeutschEnglisch();
}

void TFormExperiment::TexteSchreiben()
{
    const bool d = Deutsch;
    Panel1->SetzeCaption(d ? QStringLiteral("Drehe  nach") : QStringLiteral("Rotate to the"));
    RadioGroupDRichtung->SetzeItems(d ? QStringList{QStringLiteral("&links"), QStringLiteral("rechts")}
                                      : QStringList{QStringLiteral("&left"), QStringLiteral("right")});
    Panel4->SetzeCaption(d ? QStringLiteral("Drehe langsam . . . . . schnell")
                           : QStringLiteral("rotate slowly  . . . . .   fast"));
    PanelDreh12->SetzeCaption(d ? QStringLiteral("Drehe:") : QStringLiteral("Rotate:"));
    BitBtnKontinuierlich->setText(d ? QStringLiteral("&kontinuierlich") : QStringLiteral("&continuously"));
    BitBtnVolldrehung->setText(d ? QStringLiteral("um einen &Vollwinkel") : QStringLiteral("a &full turn"));
    BitBtnAnfangszustand->setText(d ? QStringLiteral("&in die Anfangslage") : QStringLiteral("&to the starting position"));
    winkelCaption();
    PanelDrehWinkel->SetzeCaption(QStringLiteral("1°     10°    20°   30°"));
    pauseCaption();
    BitBtnStop->setText(d ? QStringLiteral("Drehung &abbrechen") : QStringLiteral("&stop rotating"));
    Panel2->SetzeCaption(d ? QStringLiteral("Vorbereitung:") : QStringLiteral("Preparation:"));
    BitBtnFuellen->setText(d ? QStringLiteral("&Wasser einfüllen") : QStringLiteral("&fill with water"));
    BitBtnAblassen->setText(d ? QStringLiteral("Wasser ablas&sen") : QStringLiteral("remo&ve water"));
    TrackBarTempo->UpDown->Benennen(d ? QStringLiteral("langsamer") : QStringLiteral("slower"),
                                    d ? QStringLiteral("schneller") : QStringLiteral("faster"));
    TrackBarWinkel->UpDown->Benennen(d ? QStringLiteral("kleiner") : QStringLiteral("smaller"),
                                     d ? QStringLiteral("größer") : QStringLiteral("larger"));
}

void TFormExperiment::winkelCaption()
{
    // The button always names the angle it turns by, also after a language change.
    const bool d = Deutsch;
    BitBtnWinkel->setText((d ? QStringLiteral("&um den Winkel  ") : QStringLiteral("&by the angle  ")) +
                              QString::number(TrackBarWinkel->Position()) + QStringLiteral("°"));
}

void TFormExperiment::pauseCaption()
{
    const bool d = Deutsch;
    if (Pausiert && Betrieb == Angehalten) {
        BitBtnUnterbrechen->setText(d ? QStringLiteral("&weiter") : QStringLiteral("continue"));
        BitBtnUnterbrechen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_fortsetzen.png")));
    } else {
        BitBtnUnterbrechen->setText(d ? QStringLiteral("&unterbrechen") : QStringLiteral("&pause"));
        BitBtnUnterbrechen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_pause.png")));
    }
}

void TFormExperiment::SpracheWaehlen(bool deutsch)
{
    TRahmen::SpracheWaehlen(deutsch);
}

void TFormExperiment::FormActivate()
{
    // A window shown again is idle: a turn cut short keeps its angle and its water, a fill or a
    // drain cut short leaves the figure empty at the start position. Its canvas was given back,
    // so it draws its picture anew.
    Pausiert = false;
    if (Betrieb == Dreht || Betrieb == Angehalten)
        Betrieb = Gefuellt;
    if (Betrieb == Fuellt || Betrieb == Ablassen) {
        Betrieb = Leer;
        Drehwinkel = 0;
    }
    ZustandSetzen(Betrieb);
    DreheFigur();
    altGueltig = false;
    Animation();
    CaptionsDeutschEnglisch();
}

// ---- geometry --------------------------------------------------------------------------------

QPoint TFormExperiment::BildPunkt(QPointF p) const
{
    return {Runden(p.x()) + X0, Y0 - Runden(p.y())};
}

void TFormExperiment::PunkteFestlegen()
{
    Drehwinkel = 0;
    DreheFigur();
}

void TFormExperiment::DreheFigur()
{
    // The points are turned from the start position by the whole angle at once, so that no
    // rounding piles up over many frames and a full turn gives the start picture again.
    Drehwinkel = Normiert(Drehwinkel);
    Punkte = Gedreht(Start, Drehwinkel);
    for (int i = 0; i < EckenZahl; ++i)
        Bild[i] = BildPunkt(Punkte[i]);
}

// ---- drawing ---------------------------------------------------------------------------------

void TFormExperiment::ZeichneFigur()
{
    if (!isVisible()) {
        altGueltig = false; // a hidden window gives its surface back
        return;
    }
    ++Bilder;
    TCanvas &c = Leinwand();
    const TColor hintergrund = FarbeAus(FarbeHintergrund);
    // The surface holds only the figure. A frame erases what the last one drew (its polygons
    // with a wider pen, which also takes the water and the labels inside them, and the boxes of
    // the texts) instead of filling the whole surface: a turning frame then costs the figure's
    // area, not the surface's.
    if (altGueltig && c.Belegt() && QSize(c.Breite(), c.Hoehe()) == Image1->size()) {
        for (const std::vector<QPoint> &p : altVielecke)
            Z.Polygon(p, hintergrund, hintergrund, 5);
        c.Pen = TStift{hintergrund, 1};
        c.Brush = TPinsel{hintergrund, TPinselStil::Solid};
        for (const QRect &r : altKaesten)
            c.FillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    } else {
        Z.Leeren(hintergrund);
    }
    altVielecke.clear();
    altKaesten.clear();
    altGueltig = true;
    altVielecke.push_back({Bild[A], Bild[B], Bild[C]});
    Z.Polygon(altVielecke.back(), FarbeAus(FarbeDreieck), clSchwarz, 3);
    zeichneRechtenWinkel();
    const TColor farben[KammerZahl] = {FarbeAus(FarbeRot), FarbeAus(FarbeGruen), FarbeAus(FarbeBlau)};
    const QString namen[KammerZahl] = {QStringLiteral("c²"), QStringLiteral("b²"), QStringLiteral("a²")};
    for (int k = 0; k < KammerZahl; ++k) {
        const auto &e = KammerEcken[k];
        altVielecke.push_back({Bild[e[0]], Bild[e[1]], Bild[e[2]], Bild[e[3]]});
        Z.Polygon(altVielecke.back(), farben[k], clSchwarz, 3);
        c.Brush.Stil = TPinselStil::Leer;
        c.Font = TSchrift{QStringLiteral("Comic Sans MS"), 60, false, false, FarbeText};
        const QSize g = c.TextExtent(namen[k]);
        const QPoint m = (Bild[e[0]] + Bild[e[2]]) / 2;
        c.TextOut(m.x() - g.width() / 2, m.y() - g.height() / 2, namen[k]);
        altKaesten.push_back(QRect(QPoint(m.x() - g.width() / 2, m.y() - g.height() / 2), g));
        c.Brush.Stil = TPinselStil::Solid;
    }
}

void TFormExperiment::zeichneRechtenWinkel()
{
    // The arc of radius 28 about C from the ray towards A counter-clockwise to the ray towards B,
    // and the dot 0.7 * 28 from C along the bisector, raised by 2 pixels.
    TCanvas &c = Leinwand();
    const int r = 28;
    const QPoint &P = Bild[C];
    c.Pen = TStift{clSchwarz, 3};
    c.Brush.Stil = TPinselStil::Leer;
    c.Arc(P.x() - r, P.y() - r, P.x() + r, P.y() + r, Bild[A].x(), Bild[A].y(), Bild[B].x(), Bild[B].y());
    const QPointF zuA = Punkte[A] - Punkte[C], zuB = Punkte[B] - Punkte[C];
    const QPointF mitte = zuA / std::hypot(zuA.x(), zuA.y()) + zuB / std::hypot(zuB.x(), zuB.y());
    const double mu = std::atan2(mitte.y(), mitte.x());
    c.Font = TSchrift{QStringLiteral("Comic Sans MS"), 28, true, false, clSchwarz};
    const QString punkt(QChar(0x2022));
    const QSize g = c.TextExtent(punkt);
    const int x = P.x() + Runden(0.7 * r * std::cos(mu));
    const int y = P.y() - Runden(0.7 * r * std::sin(mu));
    c.TextOut(x - g.width() / 2, y - g.height() / 2 - 2, punkt);
    c.Brush.Stil = TPinselStil::Solid;
    altKaesten.push_back(QRect(QPoint(x - g.width() / 2, y - g.height() / 2 - 2), g));
    altKaesten.push_back(QRect(P.x() - r - 2, P.y() - r - 2, 2 * r + 5, 2 * r + 5));
}

void TFormExperiment::Animation()
{
    if (!isVisible())
        return;
    ZeichneFigur();
    if (Betrieb != Gefuellt && Betrieb != Dreht && Betrieb != Angehalten)
        return;
    Stand = Pegel(Punkte, SeiteC * SeiteC * S * S);
    for (const auto &teil : Stand.Wasser) {
        if (teil.size() < 3)
            continue;
        std::vector<QPoint> p;
        for (const QPointF &q : teil)
            p.push_back(BildPunkt(q));
        Z.Polygon(p, FarbeWasser, clSchwarz, 3);
        // A thin wedge of water at a corner has a sharp tip that its outline draws beyond the
        // compartment: the next frame erases it with its own outline.
        altVielecke.push_back(std::move(p));
    }
}

void TFormExperiment::zeichneRechteck(int pegel)
{
    // The water in the upright square on the hypotenuse up to the line pegel (canvas y).
    ZeichneFigur();
    if (pegel < Bild[E].y())
        Z.Polygon({Bild[E], Bild[D], QPoint(Bild[D].x(), pegel), QPoint(Bild[E].x(), pegel)}, FarbeWasser, clSchwarz, 3);
}

// ---- filling and draining --------------------------------------------------------------------

TWartezeit TFormExperiment::Wartezeit() const
{
    // Read at every wait, so that the tempo bar acts at once. The time the frame took to draw
    // (since bildBeginn) is part of it, so that a turn takes the time of its waits also where
    // drawing is slow; on the tests' virtual clock drawing takes no time.
    return TWartezeit([this](int, int) {
        const int ms = (TrackBarTempo->Maximum() - TrackBarTempo->Position()) * 5 + 10;
        return ms - int(qBound<qint64>(0, AktuelleUhr().Jetzt() - bildBeginn, qint64(ms)));
    });
}

void TFormExperiment::BitBtnFuellenClick()
{
    if (Betrieb != Leer)
        return;
    NeuerLauf();
    Abbrechen = false;
    PunkteFestlegen();
    ZustandSetzen(Fuellt);
    const int oben = Bild[A].y();
    int pegel = Bild[E].y();
    const bool zuEnde = Ausfuehren([&] {
        Anim.Solange([&](int) {
            bildBeginn = AktuelleUhr().Jetzt();
            pegel = qMax(pegel - TrackBarTempo->Position(), oben);
            zeichneRechteck(pegel);
            return pegel > oben;
        }, Wartezeit());
    });
    if (!zuEnde)
        return; // the window was hidden: its activation finds the fill cut short
    // A fill cut short leaves no water that could be turned: back to the empty figure.
    ZustandSetzen(pegel <= oben ? Gefuellt : Leer);
    Animation();
}

void TFormExperiment::BitBtnAblassenClick()
{
    if (Betrieb != Gefuellt)
        return;
    Abbrechen = true;
    NeuerLauf();
    PunkteFestlegen();
    Animation();
    ZustandSetzen(Ablassen);
    Abbrechen = false;
    const int unten = Bild[E].y();
    int rand = Bild[A].y();
    const bool zuEnde = Ausfuehren([&] {
        // Draining is not stopped by the abort flag: it ends empty.
        Anim.Solange([&](int) {
            bildBeginn = AktuelleUhr().Jetzt();
            rand = qMin(rand + TrackBarTempo->Position(), unten);
            zeichneRechteck(rand);
            return rand < unten;
        }, Wartezeit(), true, false);
    });
    if (!zuEnde)
        return;
    ZustandSetzen(Leer);
    ZeichneFigur();
}

// ---- turning ---------------------------------------------------------------------------------

void TFormExperiment::drehen(TDrehArt art)
{
    if (Betrieb != Gefuellt)
        return;
    NeuerLauf();
    Abbrechen = false;
    Pausiert = false;
    ButtonSchalten(false);
    // A turn towards a target keeps the direction it began with, so that a change of direction
    // meanwhile cannot carry it away from its target for ever; the continuous turn follows it.
    const int richtung = Richtung;
    Drehwinkel = Normiert(Drehwinkel);
    double rest = 0; // still to turn, for a turn towards a target
    switch (art) {
    case Vollwinkel: rest = 2 * Pi; break;
    case FesterWinkel: rest = TrackBarWinkel->Position() * Pi / 180; break;
    case Anfangslage:
        // The way to 0 in the chosen direction: to the right from +0.1 it is 0.1, to the left
        // nearly a whole turn.
        if (richtung > 0)
            rest = Drehwinkel <= 0 ? -Drehwinkel : 2 * Pi - Drehwinkel;
        else
            rest = Drehwinkel >= 0 ? Drehwinkel : 2 * Pi + Drehwinkel;
        break;
    case Kontinuierlich: break;
    }
    // Where the turn ends: a full turn where it began, the way back exactly at 0.
    const double ziel = art == Vollwinkel ? Drehwinkel : art == Anfangslage ? 0.0 : Normiert(Drehwinkel + richtung * rest);
    const bool zuEnde = Ausfuehren([&] {
        if (art != Kontinuierlich && rest < 1e-6)
            return;
        Anim.Solange([&](int) {
            bildBeginn = AktuelleUhr().Jetzt();
            const double schritt = Schrittweite;
            if (art == Kontinuierlich) {
                Drehwinkel += Richtung * schritt;
            } else if (rest - schritt < 1e-6) {
                // The last step is cut to land exactly on the target.
                rest = 0;
                Drehwinkel = ziel;
            } else {
                rest -= schritt;
                Drehwinkel += richtung * schritt;
            }
            DreheFigur();
            Animation();
            return art == Kontinuierlich || rest != 0;
        }, Wartezeit());
    });
    if (zuEnde)
        ButtonSchalten(true);
}

void TFormExperiment::BitBtnKontinuierlichClick()
{
    drehen(Kontinuierlich);
}

void TFormExperiment::BitBtnVolldrehungClick()
{
    drehen(Vollwinkel);
}

void TFormExperiment::BitBtnAnfangszustandClick()
{
    drehen(Anfangslage);
}

void TFormExperiment::BitBtnWinkelClick()
{
    drehen(FesterWinkel);
}

void TFormExperiment::BitBtnStopClick()
{
    // A stop during a pause also ends the pause and gives the pause button its caption back.
    Abbrechen = true;
    Pausiert = false;
    ButtonSchalten(true);
}

void TFormExperiment::BitBtnUnterbrechenClick()
{
    if (Betrieb != Dreht && Betrieb != Angehalten)
        return;
    Pausiert = !Pausiert;
    ZustandSetzen(Pausiert ? Angehalten : Dreht);
    if (Pausiert)
        PauseHalten();
}

void TFormExperiment::ButtonSchalten(bool frei)
{
    ZustandSetzen(frei ? Gefuellt : Dreht);
}

void TFormExperiment::ZustandSetzen(TZustand z)
{
    Betrieb = z;
    Tabelle.Anwenden(z);
    // The language can change only while nothing runs.
    FlaggenSperren(z != Leer && z != Gefuellt);
    pauseCaption();
}

void TFormExperiment::RadioGroupDRichtungClick()
{
    const bool links = RadioGroupDRichtung->ItemIndex() != 1;
    Richtung = links ? 1 : -1;
    ImageLinks->setVisible(links);
    ImageRechts->setVisible(!links);
    BitBtnKontinuierlich->SetzeGlyph((links ? ImageKontLinks : ImageKontRechts)->Bild());
    BitBtnVolldrehung->SetzeGlyph((links ? ImageVollDrehungLinks : ImageVollDrehungRechts)->Bild());
}

void TFormExperiment::TrackBarTempoChange()
{
    Schrittweite = TrackBarTempo->Position() / 200.0;
}

void TFormExperiment::TrackBarWinkelChange()
{
    winkelCaption();
}

// ---- state -----------------------------------------------------------------------------------

QVariant TFormExperiment::Zustand() const
{
    QVariantMap z;
    z[QStringLiteral("theta")] = Drehwinkel;
    z[QStringLiteral("wasser")] = Betrieb == Gefuellt || Betrieb == Dreht || Betrieb == Angehalten;
    z[QStringLiteral("richtung")] = Richtung;
    z[QStringLiteral("tempo")] = TrackBarTempo->Position();
    z[QStringLiteral("winkel")] = TrackBarWinkel->Position();
    return z;
}

void TFormExperiment::ZustandHerstellen(const QVariant &zustand)
{
    QVariantMap z = ZustandsWerte(zustand);
    if (zustand.typeId() == QMetaType::QString) {
        if (z.contains(QStringLiteral("grad")))
            z[QStringLiteral("theta")] = z.value(QStringLiteral("grad")).toDouble() * Pi / 180;
    }
    if (z.isEmpty())
        return;
    NeuerLauf();
    Abbrechen = false;
    Pausiert = false;
    if (z.contains(QStringLiteral("tempo")))
        TrackBarTempo->SetzePosition(z.value(QStringLiteral("tempo")).toInt());
    if (z.contains(QStringLiteral("winkel")))
        TrackBarWinkel->SetzePosition(z.value(QStringLiteral("winkel")).toInt());
    if (z.contains(QStringLiteral("richtung"))) {
        const QString r = z.value(QStringLiteral("richtung")).toString();
        RadioGroupDRichtung->SetzeItemIndex(r.toInt() < 0 || r == QLatin1String("rechts") ? 1 : 0);
        RadioGroupDRichtungClick();
    }
    if (z.contains(QStringLiteral("wasser"))) {
        const QString w = z.value(QStringLiteral("wasser")).toString();
        Betrieb = w == QLatin1String("1") || w == QLatin1String("true") ? Gefuellt : Leer;
    }
    if (z.contains(QStringLiteral("theta")))
        Drehwinkel = Normiert(z.value(QStringLiteral("theta")).toDouble());
    ZustandSetzen(Betrieb == Gefuellt ? Gefuellt : Leer);
    DreheFigur();
    Animation();
}
