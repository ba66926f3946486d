// Navigation between the program's windows, below every window: a window opens another by its
// class name and shows it on top of itself. The window set (at the top of the program) registers
// the windows it has created; a window never needs to know the set itself.
#pragma once

#include "platform/Steuerelemente.h"

#include <QString>

// Registers a created window under its class name (for example "TFormRedazo").
void FensterRegistrieren(const QString &klasse, TForm *fenster);
// Forgets every registered window (tests that build their own set).
void FensterVergessen();
// The created window of a class, or nullptr.
TForm *Fenster(const QString &klasse);

// Shows a window on top of the one it was opened from; it becomes the active window.
void FensterZeigen(TForm *fenster, TForm *von);
