#include "player/Wachsen.h"

#include "platform/Canvas.h"

#include <QImage>
#include <QPainter>

namespace {

void viereck(TCanvas &c, const std::vector<QPoint> &P, TColor fuell)
{
    c.Pen.Stil = TStiftStil::Solid;
    c.Pen.Modus = TStiftModus::Kopie;
    c.Pen.Farbe = clSchwarz;
    c.Pen.Breite = 3;
    c.Brush.Stil = TPinselStil::Solid;
    c.Brush.Farbe = fuell;
    c.Polygon(P);
}

// The part of the canvas a growing square can reach: its box and the width of its outline.
// The outlines of the smaller squares do not run exactly along the sides of the whole one (their
// corners are rounded), so a pixel of them may lie just beside it; the growth ends on this part
// as it was before, with the whole square on it, so the end picture is the same whatever steps
// the growth took, and the same as without animation.
class TGrundSicherung {
public:
    TGrundSicherung(TCanvas &c, QPoint P, QPoint Q, QPoint weg) : C(c)
    {
        const std::vector<QPoint> ecken = WachsendesViereck(P, Q, weg);
        QRect r(ecken[0], ecken[0]);
        for (const QPoint &e : ecken)
            r |= QRect(e, e);
        box = r.adjusted(-4, -4, 4, 4) & QRect(0, 0, c.Breite(), c.Hoehe());
        const int k = c.Feinheit();
        if (!box.isEmpty())
            grund = c.Bild().copy(QRect(box.topLeft() * k, box.size() * k));
    }
    void Zurueck()
    {
        if (grund.isNull())
            return;
        QPainter p(&C.Bild());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(box.topLeft() * C.Feinheit(), grund);
        p.end();
        if (C.Geaendert)
            C.Geaendert(box);
    }

private:
    TCanvas &C;
    QRect box;
    QImage grund;
};

// Plays the growth; when animated it ends on the picture before it with the whole square.
TAblauf spielen(TAnimator &anim, TAnimation &a, bool animiert, QPoint P, QPoint Q, QPoint weg, TColor fuell)
{
    if (!animiert)
        return anim.Abspielen(a, false);
    TGrundSicherung grund(*anim.Canvas, P, Q, weg);
    const TAblauf ablauf = anim.Abspielen(a, true);
    grund.Zurueck();
    viereck(*anim.Canvas, WachsendesViereck(P, Q, weg), fuell);
    return ablauf;
}

} // namespace

std::vector<QPoint> WachsendesViereck(QPoint P, QPoint Q, QPoint o)
{
    return {P, Q, Q + o, P + o};
}

int WachsenSchritteGeglaettet(int seite)
{
    return qMax(1, Runden(seite / 2.0));
}

TAblauf QuadratWachsenGeglaettet(TAnimator &anim, QPoint P, QPoint Q, QPoint weg, int seite, TColor fuell,
                                 bool animiert, TWarteFormel warten)
{
    TAnimation a;
    a.Schritte = WachsenSchritteGeglaettet(seite);
    a.Warten = warten;
    a.Verlauf = Glaettung;
    a.AbbruchTesten = false;
    a.Zeichnen = [&](const TTeilschritt &t) {
        const QPoint o = t.I < t.N ? VersatzBegrenzt(t.Anteil, weg) : weg;
        viereck(*anim.Canvas, WachsendesViereck(P, Q, o), fuell);
    };
    return spielen(anim, a, animiert, P, Q, weg, fuell);
}

int WachsenZuwachs(int tempo, int seite)
{
    switch (tempo) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return qMax(1, seite);
    }
}

int WachsenSchritteLinear(int tempo, int seite)
{
    const int d = WachsenZuwachs(tempo, seite);
    // k = 0, d, 2d, ... and the last value clamped to the side.
    return (qMax(0, seite) + d - 1) / d + 1;
}

TAblauf QuadratWachsenLinear(TAnimator &anim, QPoint P, QPoint Q, QPointF richtung, int seite, TColor fuell,
                             bool animiert)
{
    auto schub = [&](int k) { return QPoint(Runden(k * richtung.x()), Runden(k * richtung.y())); };
    // The increment is fixed when the loop starts; each wait reads the tempo.
    const int d = WachsenZuwachs(anim.Tempo(), seite);
    TAnimation a;
    a.Schritte = WachsenSchritteLinear(anim.Tempo(), seite);
    a.Verlauf = Linear;
    a.AbbruchTesten = false;
    a.Warten = TWartezeit([](int tempo, int) { return (4 - tempo) * 10; });
    a.Zeichnen = [&](const TTeilschritt &t) {
        const int k = t.I < t.N ? qMin(seite, (t.I - 1) * d) : seite;
        viereck(*anim.Canvas, WachsendesViereck(P, Q, schub(k)), fuell);
    };
    return spielen(anim, a, animiert, P, Q, schub(seite), fuell);
}
