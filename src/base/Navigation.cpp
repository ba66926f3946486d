/*
 * Keeps a registry of created windows keyed by class name, plus two callbacks that the window set
 * installs: one creates a window and one tells whether a class can be built. Fenster and
 * FensterVerfuegbar look in the registry first and only then ask the callbacks. The three are
 * function-local statics, so they exist before their first use.
 */
#include "base/Navigation.h"

#include <QHash>

namespace {

QHash<QString, TForm *> &registriert()
{
    static QHash<QString, TForm *> h;
    return h;
}

std::function<TForm *(const QString &)> &fabrik()
{
    static std::function<TForm *(const QString &)> f;
    return f;
}

std::function<bool(const QString &)> &verfuegbar()
{
    static std::function<bool(const QString &)> f;
    return f;
}

} // namespace

void FensterRegistrieren(const QString &klasse, TForm *fenster)
{
    registriert().insert(klasse, fenster);
}

void FensterVergessen()
{
    registriert().clear();
}

void FensterFabrikSetzen(std::function<TForm *(const QString &)> f)
{
    fabrik() = std::move(f);
}

void FensterVerfuegbarkeitSetzen(std::function<bool(const QString &)> f)
{
    verfuegbar() = std::move(f);
}

TForm *FensterFallsErzeugt(const QString &klasse)
{
    return registriert().value(klasse, nullptr);
}

TForm *Fenster(const QString &klasse)
{
    if (TForm *f = FensterFallsErzeugt(klasse))
        return f;
    // Without an installed factory, a class that is not registered gives nullptr.
    return fabrik() ? fabrik()(klasse) : nullptr;
}

bool FensterVerfuegbar(const QString &klasse)
{
    if (FensterFallsErzeugt(klasse))
        return true;
    return verfuegbar() && verfuegbar()(klasse);
}

void FensterZeigen(TForm *fenster, TForm *von)
{
    if (!fenster)
        return;
    // A window shown from itself keeps its earlier predecessor rather than pointing to itself.
    if (fenster != von)
        fenster->Vorgaenger = von;
    fenster->Maximieren();
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}
