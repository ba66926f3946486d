/*
 * Builds a bold text block beside B, with two lines in German and three in English. It measures
 * the block's box before writing or erasing it, and returns that box.
 */
#include "player/Kathetensatz.h"

#include "platform/Canvas.h"
#include "player/TextBlock.h"

QRect KathetensatzFrage(TCanvas &c, QPoint B, TColor farbe, bool sichtbar)
{
    TTextBlock frage(B + Kathetensatz::Versatz, Kathetensatz::Abstand);
    frage.Groesse(SchriftNormal).Fett().Farbe(farbe);
    frage.Text(QStringLiteral("(Erkennst Du"), QStringLiteral("(Do you recognize"))
        .Text(QStringLiteral("den Kathetensatz?)"), QStringLiteral("the Theorem of"));
    if (!Deutsch)
        frage.Text({}, QStringLiteral("the cathetus?)"));
    const QRect box = frage.Umriss(c);
    frage.Schreiben(c, sichtbar);
    return box;
}
