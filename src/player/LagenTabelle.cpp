/*
 * Adapts a window's label codes to the toolkit: each call filters the text through the table's
 * no-label rule and maps the code. Only when both leave something to draw does it pass on to the
 * toolkit's routines.
 */
#include "player/LagenTabelle.h"

#include "player/Winkel.h"

const TLagenTabelle LagenMitteBei4{{0, 1, 2, 3, Lage::Mitte, 5, 6, 7, 8, -1}, QStringLiteral(".")};

bool TLagenTabelle::Abbilden(int code, TLage &lage) const
{
    if (code < 0 || code >= int(Ziel.size()) || Ziel[code] < 0)
        return false;
    lage = TLage(Ziel[code]);
    // A code mapped onto Lage::Nichts also draws nothing, so it reports false just as -1 does.
    return lage != Lage::Nichts;
}

void SchreibeBei(TZeichner &Z, const TLagenTabelle &t, QPoint P, QPoint Q, const QString &text, TColor farbe, int code,
                 bool sichtbar, int groesse)
{
    TLage lage;
    const QString s = t.Text(text);
    if (s.isEmpty() || !t.Abbilden(code, lage))
        return;
    SchreibeBei(Z, P, Q, s, farbe, lage, sichtbar, groesse);
}

void ZeichneDreieck(TZeichner &Z, const TLagenTabelle &t, QPoint P1, QPoint P2, QPoint P3, int stiftbreite,
                    TColor beschriftung, TColor fuell, TColor stift, const QString &t12, const QString &t13,
                    const QString &t23)
{
    Z.ZeichneDreieck(P1, P2, P3, stiftbreite, beschriftung, fuell, stift, t.Text(t12), t.Text(t13), t.Text(t23));
}
