/*
 * Wrappers that fix the Davoze style (colours, pen widths, waits and the turn factor) over
 * TZeichner, TCanvas and TAnimator, so windows pass only points and texts. DavozeDrehung and
 * DavozeDrehSchritte share DrehFaktor, so the step count a window asks for matches the turn
 * played.
 */
#include "player/FamilieDavoze.h"

#include "platform/Canvas.h"
#include "player/Winkel.h"

namespace {

constexpr double DrehFaktor = 80; // sub-steps per radian at tempo 1

} // namespace

void DavozeDreieck(TZeichner &Z, QPoint P1, QPoint P2, QPoint P3, const QString &t12, const QString &t13,
                   const QString &t23)
{
    Z.ZeichneDreieck(P1, P2, P3, 3, FarbeBeschriftung, FarbeAus(FarbeDreieck), clSchwarz, t12, t13, t23);
}

void DavozeFlaechenText(TCanvas &leinwand, QPoint a, QPoint b, QPoint c, const QString &text, int groesse)
{
    SchreibeImSchwerpunkt(leinwand, a, b, c, text, groesse, false, FarbeText);
}

void DavozeDrehung(TAnimator &Anim, const std::vector<QPoint> &stueck, QPoint zentrum, double winkel, bool animiert,
                   const std::function<void()> &fest, const std::function<void()> &danach)
{
    // A single piece holds the copy; its fill and outline are set here so the animator redraws it
    // the same way in every sub-step.
    std::vector<TStueck> st(1);
    st[0].P = stueck;
    st[0].Fuell = FarbeAus(FarbeDreieck);
    st[0].Stift = clSchwarz;
    TBewegungsOptionen o;
    o.Faktor = DrehFaktor;
    o.Warten = Warten120;
    o.Fest = fest;
    o.Danach = danach;
    // Drehen gets the factor through the options; DavozeDrehSchritte passes the same factor to
    // SchritteWinkel.
    Anim.Drehen(st, zentrum, winkel, animiert, o);
}

int DavozeDrehSchritte(double winkel, int tempo)
{
    return TAnimator::SchritteWinkel(winkel, tempo, DrehFaktor);
}

void DavozeGepunktet(TZeichner &Z, const std::vector<std::pair<QPoint, QPoint>> &linien)
{
    TCanvas &c = Z.C;
    c.Pen.Breite = 1;
    c.Pen.Stil = TStiftStil::Punkt;
    c.Pen.Farbe = clSchwarz;
    c.Brush.Stil = TPinselStil::Leer;
    for (const auto &[p, q] : linien) {
        Z.MoveToP(p);
        Z.LineToP(q);
    }
    // Only the styles are reset; pen width 1 and black stay on the canvas for whatever draws next.
    c.Pen.Stil = TStiftStil::Solid;
    c.Brush.Stil = TPinselStil::Solid;
}

