#include "base/Navigation.h"

#include <QHash>

namespace {

QHash<QString, TForm *> &registriert()
{
    static QHash<QString, TForm *> h;
    return h;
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

TForm *Fenster(const QString &klasse)
{
    return registriert().value(klasse, nullptr);
}

void FensterZeigen(TForm *fenster, TForm *von)
{
    if (!fenster)
        return;
    if (fenster != von)
        fenster->Vorgaenger = von;
    fenster->Maximieren();
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}
