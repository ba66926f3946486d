// The window set at the top of the program: every window in creation order (with what creating
// it does to the shared metrics), created once at start, shown and hidden, never destroyed during a run.
#pragma once

#include "base/Navigation.h"
#include "platform/Steuerelemente.h"

#include <QString>
#include <functional>
#include <vector>

struct TFensterEintrag {
    const char *Klasse;                 // class name, for example "TFormErgaenzung1Echt"
    std::function<TForm *()> Erzeugen;  // empty while the window is not built yet
    // What creating this window does to the shared metrics (a few windows change the line pitch
    // while they are created; windows created later see the changed value). It runs at the
    // window's place in the order whether the window is built yet or not; the window's own
    // creation does not repeat it.
    std::function<void()> Metriken = {};
};

// Every window of the program in creation order.
const std::vector<TFensterEintrag> &FensterReihenfolge();

// Creates every built window in order; the start window first (shown unless told not to),
// the others hidden.
void FensterErzeugen(bool startfensterZeigen = true);
bool FensterGebaut(const QString &klasse);

// Deletes every window the set created (the last created first) and forgets them, so that a
// test or the program ends without windows left over. Not while one of them runs a loop.
void FensterLoeschen();
