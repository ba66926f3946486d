// Navigation between the program's windows, below every window: a window opens another by its
// class name and shows it on top of itself. The window set (at the top of the program) registers
// the windows it has created; a window never needs to know the set itself.
#pragma once

#include "platform/Steuerelemente.h"

#include <QString>
#include <functional>

// Registers a created window under its class name (for example "TFormRedazo").
void FensterRegistrieren(const QString &klasse, TForm *fenster);
// Forgets every registered window (tests that build their own set).
void FensterVergessen();
// Windows are created when they are first asked for: the window set gives the routine that
// creates (and registers) a window of a class, or returns nullptr for a class it cannot build.
void FensterFabrikSetzen(std::function<TForm *(const QString &klasse)> fabrik);
// The window of a class, created now if it was not yet; nullptr for a class that is not built.
TForm *Fenster(const QString &klasse);
// The window of a class if it was created already, without creating it.
TForm *FensterFallsErzeugt(const QString &klasse);
// Whether the window set can build a window of this class (without creating it).
void FensterVerfuegbarkeitSetzen(std::function<bool(const QString &klasse)> verfuegbar);
bool FensterVerfuegbar(const QString &klasse);

// Shows a window on top of the one it was opened from; it becomes the active window.
void FensterZeigen(TForm *fenster, TForm *von);
