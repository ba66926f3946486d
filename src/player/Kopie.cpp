/*
 * Wraps each copy in a piece whose callback either erases it or draws it as a quadrilateral. The
 * pieces and their ways go to the shared animation, and the corners the pieces hold afterwards are
 * returned.
 */
#include "player/Kopie.h"

#include "player/Beweisfenster.h"
#include "player/Flaechen.h"

std::vector<std::vector<QPoint>> KopienVerschieben(TBeweisFenster &f, const std::vector<TKopie> &kopien, int n,
                                                   bool animiert, const TKopieOptionen &o)
{
    const TColor hg = FarbeAus(FarbeHintergrund);
    std::vector<TStueck> st;
    std::vector<QPoint> wege;
    for (const TKopie &k : kopien) {
        TStueck stueck;
        stueck.P = k.P;
        // The callback keeps the window by reference but the label and colours by value, so it
        // does not depend on the loop's copy.
        stueck.Zeichnen = [&f, hg, text = k.Text, fuell = o.Fuell, textFarbe = o.TextFarbe](const TStueck &s,
                                                                                            bool loeschen) {
            if (loeschen)
                f.Z.Polygon(s.P, hg, hg, 3);
            else
                f.Z.ZeichneViereck(s.P[0], s.P[1], s.P[2], s.P[3], 3, fuell, clSchwarz, text, textFarbe);
        };
        st.push_back(std::move(stueck));
        wege.push_back(k.Weg);
    }
    TBewegungsOptionen b;
    b.Warten = Warten40;
    b.Fest = o.Fest;
    b.Danach = o.Danach;
    AnimZusammensetzen(f, st, wege, qMax(1, n), animiert, b);
    std::vector<std::vector<QPoint>> ende;
    // The end corners are read back from the pieces after the animation has run.
    for (const TStueck &s : st)
        ende.push_back(s.P);
    return ende;
}
