/*
 * Builds a block of equation lines and runs it. The style setters store a style that each new line
 * takes when it is made, and Zeile, ZeileBei and Weiter add the lines. lauf walks the lines and
 * either writes them or only measures them. While measuring it moves the canvas pen to each line's
 * end and then puts the pen back, so Umriss and BreitesteZeile leave the pen where it was. The
 * free functions measure in both languages by switching the global Deutsch and restoring it.
 */
#include "player/TextBlock.h"

#include "platform/Canvas.h"

// A pitch of 0 or less falls back to Zeilenhoehe.
TTextBlock::TTextBlock(int x, int y, int abstand_) : ort(x, y), zeilenAbstand(abstand_ > 0 ? abstand_ : Zeilenhoehe) {}

TTextBlock &TTextBlock::Groesse(int punkte)
{
    groesse = punkte;
    return *this;
}

TTextBlock &TTextBlock::Fett(bool f)
{
    fett = f;
    return *this;
}

TTextBlock &TTextBlock::Kursiv(bool k)
{
    kursiv = k;
    return *this;
}

TTextBlock &TTextBlock::Farbe(TColor f)
{
    farbe = f;
    return *this;
}

TTextBlock &TTextBlock::Loeschfarbe(TColor f)
{
    loeschfarbe = f;
    // Unlike the other style setters, the erase colour also reaches lines already made, so erasing
    // covers the whole block.
    for (TGleichung &g : zeilen)
        g.Loeschfarbe(f);
    return *this;
}

TGleichung &TTextBlock::neu(TGleichung g, bool weiter)
{
    // The flag is pushed with every line, which keeps fortsetzung index-aligned with zeilen. A
    // size of 0 keeps the line's own size, and the erase colour is applied only once it has been
    // set.
    fortsetzung.push_back(weiter);
    if (groesse > 0)
        g.Groesse(groesse);
    g.Fett(fett).Kursiv(kursiv).Farbe(farbe);
    if (loeschfarbe)
        g.Loeschfarbe(*loeschfarbe);
    zeilen.push_back(std::move(g));
    return zeilen.back();
}

TGleichung &TTextBlock::Zeile()
{
    // naechste also counts lines left empty, while ZeileBei and Weiter do not advance it. For
    // example, Zeile, Leerzeile, Zeile puts the second line at ort.y() + 2 * pitch.
    const int y = ZeilenY(naechste++);
    return neu(TGleichung(ort.x(), y));
}

TGleichung &TTextBlock::ZeileBei(int x, int y)
{
    return neu(TGleichung(x, y));
}

TGleichung &TTextBlock::Weiter()
{
    return neu(TGleichung(), true);
}

TTextBlock &TTextBlock::Text(const QString &de, const QString &en)
{
    Zeile().Text(DeEn(de, en));
    return *this;
}

TTextBlock &TTextBlock::Leerzeile()
{
    ++naechste;
    return *this;
}

std::vector<TGleichungsErgebnis> TTextBlock::lauf(TCanvas &c, bool zeichnen, bool sichtbar) const
{
    std::vector<TGleichungsErgebnis> e;
    e.reserve(zeilen.size());
    // Saved so that measuring can restore the pen afterwards.
    const QPoint stift = c.PenPos;
    for (const TGleichung &g : zeilen) {
        if (zeichnen) {
            e.push_back(g.Schreiben(c, sichtbar));
        } else {
            // A continuation measures from where the line before it ended.
            e.push_back(g.Messen(c));
            c.PenPos = e.back().Ende;
        }
    }
    if (!zeichnen)
        c.PenPos = stift;
    return e;
}

std::vector<TGleichungsErgebnis> TTextBlock::Schreiben(TCanvas &c, bool sichtbar) const
{
    return lauf(c, true, sichtbar);
}

QRect TTextBlock::Umriss(TCanvas &c) const
{
    QRect r;
    const auto e = lauf(c, false, true);
    for (const TGleichungsErgebnis &z : e) {
        // A line's top: the line's own y (the pen's y after it, which a raised or lowered piece
        // leaves on the line).
        const int oben = z.Ende.y();
        // Width and height are at least 1, so an empty line still adds a non-empty rectangle to
        // the union.
        r = r.united(QRect(z.Links, oben, qMax(1, z.Breite()), qMax(1, z.Hoehe)));
    }
    return r;
}

int TTextBlock::BreitesteZeile(TCanvas &c) const
{
    const auto e = lauf(c, false, true);
    int breite = 0, links = 0;
    for (size_t i = 0; i < e.size(); ++i) {
        // A fresh line, or the first line, resets the left edge; a continuation keeps the start of
        // the line it extends. For example, a line from 16 to 200 followed by a continuation
        // ending at 300 counts as 284.
        if (!fortsetzung[i] || i == 0)
            links = e[i].Links;
        breite = qMax(breite, e[i].Rechts - links);
    }
    return breite;
}

int BreiteBeiderSprachen(const std::function<int()> &messen)
{
    const bool deutsch = Deutsch;
    Deutsch = true;
    const int de = messen();
    Deutsch = false;
    const int en = messen();
    Deutsch = deutsch;
    return qMax(de, en);
}

int SpaltenBreite(TCanvas &c, const std::function<std::vector<TTextBlock>()> &bauen)
{
    // bauen runs inside messen, so the blocks are rebuilt in each language.
    return BreiteBeiderSprachen([&] {
        int breite = 0;
        for (const TTextBlock &b : bauen())
            breite = qMax(breite, b.BreitesteZeile(c));
        return breite;
    });
}
