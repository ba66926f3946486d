#include "player/Kathetensatz.h"

#include "platform/Canvas.h"
#include "player/Gleichung.h"

#include <QStringList>

QRect KathetensatzFrage(TCanvas &c, QPoint B, TColor farbe, bool sichtbar)
{
    const QStringList zeilen = Deutsch
        ? QStringList{QStringLiteral("(Erkennst Du"), QStringLiteral("den Kathetensatz?)")}
        : QStringList{QStringLiteral("(Do You recognize"), QStringLiteral("the Theorem of"), QStringLiteral("the cathetus?)")};
    QRect box;
    const QPoint P = B + Kathetensatz::Versatz;
    for (int i = 0; i < zeilen.size(); ++i) {
        const TGleichung z = TGleichung(P.x(), P.y() + i * Kathetensatz::Abstand)
                                 .Groesse(SchriftNormal).Fett().Farbe(farbe).Text(zeilen[i]);
        const TGleichungsErgebnis e = z.Schreiben(c, sichtbar);
        box |= QRect(QPoint(e.Links, P.y() + i * Kathetensatz::Abstand), QSize(e.Breite(), e.Hoehe));
    }
    return box;
}
