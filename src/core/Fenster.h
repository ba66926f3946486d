// The set of windows: created once at start in a fixed order, shown and hidden, never
// destroyed during a run; and the navigation between them.
#pragma once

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
// Creates one window by its class name (for the export tool and tests); nullptr if unknown.
TForm *FensterErzeugenEinzeln(const QString &klasse);
// The created window of a class, or nullptr.
TForm *Fenster(const QString &klasse);
bool FensterGebaut(const QString &klasse);

// Shows a window on top of the one it was opened from; it becomes the active window.
void FensterZeigen(TForm *fenster, TForm *von);
