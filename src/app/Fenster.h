// The window set at the top of the program: every window in creation order (with what creating
// it does to the shared metrics), created once at start, shown and hidden, never destroyed during a run.
#pragma once

#include "base/Navigation.h"
#include "platform/Steuerelemente.h"

#include <QSize>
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

// Creates the start window (shown unless told not to) and applies the line-pitch entries of every
// window in creation order; every other window is created when it is first opened (Fenster()).
void FensterErzeugen(bool startfensterZeigen = true);
bool FensterGebaut(const QString &klasse);

// Lays every window out anew as for a monitor of the given size (the program window was resized,
// un-maximised or maximised again): the windows are built again in their order, the chain of
// windows that was open is opened again, and the window on top comes back to its state (a proof
// to its step). Nothing happens when the windows are already laid out for that size. Inside a
// running animation the animation ends first and the new layout follows at once after it.
void FensterNeuAufbauen(QSize monitor);

// Deletes every window the set created (the last created first) and forgets them, so that a
// test or the program ends without windows left over. Not while one of them runs a loop.
void FensterLoeschen();
