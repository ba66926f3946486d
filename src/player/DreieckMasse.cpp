/*
 * Scales the ratio to pixels, then derives the altitude and segments in double from the scaled
 * sides. A zero hypotenuse returns early with those three left at 0.
 */
#include "player/DreieckMasse.h"

#include "base/UnitPythDaten.h"

TDreieckLaengen TDreieckLaengen::Berechnen(int a, int b, int c, int einheit)
{
    TDreieckLaengen l;
    l.Einheit = einheit;
    l.SeiteA = a * einheit;
    l.SeiteB = b * einheit;
    l.SeiteC = c * einheit;
    if (l.SeiteC == 0)
        return l;
    l.HoeheH = Runden(double(l.SeiteA) * l.SeiteB / l.SeiteC);
    l.AbschnittP = Runden(double(l.SeiteA) * l.SeiteA / l.SeiteC);
    l.AbschnittQ = Runden(double(l.SeiteB) * l.SeiteB / l.SeiteC);
    return l;
}
