// The window set as the tests of all proof windows see it: which entries are proof windows, and
// a window of a class created and set up as the program creates it, and shown under the virtual clock.
#pragma once

#include "testhilfe.h"

#include "app/Fenster.h"
#include "platform/Uhr.h"
#include "player/Beweisfenster.h"

#include <QString>
#include <memory>

// A proof window stands on the step engine; the start window, the menu, the information window
// and the explorations do not.
inline bool IstBeweisfenster(const TFensterEintrag &e)
{
    if (!e.Erzeugen)
        return false;
    std::unique_ptr<TForm> f(e.Erzeugen());
    return qobject_cast<TBeweisFenster *>(f.get()) != nullptr;
}

// A window of the class, set up; empty for a class the window set does not build.
inline std::unique_ptr<TForm> Erzeugen(const QString &klasse)
{
    for (const TFensterEintrag &e : FensterReihenfolge())
        if (klasse == QLatin1String(e.Klasse) && e.Erzeugen) {
            std::unique_ptr<TForm> f(e.Erzeugen());
            f->Einrichten();
            return f;
        }
    return {};
}

// A window of the class on the data and metrics set before, created and set up, then shown under
// the virtual clock, which holds while the fixture lives; f stays null and nothing shows for a
// class that is not a proof window.
struct TBeweisfensterUnterUhr {
    std::unique_ptr<TForm> fenster;
    TBeweisFenster *f = nullptr;
    std::unique_ptr<TVirtuelleUhrAktiv> aktiv;
    explicit TBeweisfensterUnterUhr(const QString &klasse)
        : fenster(Erzeugen(klasse)), f(qobject_cast<TBeweisFenster *>(fenster.get()))
    {
        if (!f)
            return;
        aktiv = std::make_unique<TVirtuelleUhrAktiv>();
        f->show();
        Ereignisse();
    }
};
