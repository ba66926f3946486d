/*
 * Marks a piece and its place as a pair by fading both together through the area recolouring, and
 * counts the sub-steps that fade takes.
 */
#include "player/Paar.h"

#include "player/Beweisfenster.h"
#include "player/Flaechen.h"

void PaarMarkieren(TBeweisFenster &f, const std::vector<QPoint> &Q1, const std::vector<QPoint> &Q2, bool animiert,
                   const TPaarOptionen &o)
{
    TUmfaerbOptionen u;
    u.Reihe = o.Reihe;
    u.Warten = o.Warten;
    u.Breite = o.Breite;
    u.Stift = clSchwarz;
    u.AbbruchTesten = false;
    u.Danach = o.Danach;
    FlaechenUmfaerben(f, {{Q1, FarbeHellblau, FarbeHellrot, {}}, {Q2, FarbeHellblau, FarbeHellrot, {}}}, animiert, u);
}

int PaarSchritte(const TPaarOptionen &o, int tempo)
{
    const int s = qMax(1, o.Reihe.Fuer(tempo));
    // Divides 32 by the step width and rounds up: width 5 gives (32 + 4) / 5 = 7.
    return (32 + s - 1) / s;
}
