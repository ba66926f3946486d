// The shared metrics as a proof window sees them once the program has created every window:
// the monitor's metrics with the line-pitch entries of the window table applied in creation order.
#pragma once

#include "app/Fenster.h"
#include "base/UnitPythDaten.h"

inline void MetrikenNachDemStart(int breite, int hoehe)
{
    MetrikenFuerMonitor(breite, hoehe);
    for (const TFensterEintrag &e : FensterReihenfolge())
        if (e.Metriken)
            e.Metriken();
}
