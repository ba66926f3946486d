// A block of canvas text: lines one pitch apart (Zeilenhoehe unless the block says otherwise),
// each line an equation-writer line with its own coloured words, signs of the "Symbol" face,
// exponents and boxes. The block is written as a whole and erased as a whole: written again with
// sichtbar false, every line comes out in the erase colour on boxes of that colour, which removes
// exactly what was written. A line may also stand at its own place, or continue where the line
// before it ended.
//
//     TTextBlock b(16, y);
//     b.Text("Die Dreiecke sind ähnlich!", "The triangles are similar!");
//     b.Zeile().Zeichen("Þ").Text("  x : a  =  a : b");
//     b.Schreiben(Leinwand());          // ... and later b.Schreiben(Leinwand(), false)
#pragma once

#include "player/Gleichung.h"

#include <QRect>
#include <functional>
#include <vector>

class TTextBlock {
public:
    // The block's first line has its top at (x, y); abstand is the line pitch (0: Zeilenhoehe).
    TTextBlock(int x, int y, int abstand = 0);
    explicit TTextBlock(QPoint p, int abstand = 0) : TTextBlock(p.x(), p.y(), abstand) {}

    // Style of the lines made from now on (defaults: SchriftNormal, regular, black).
    TTextBlock &Groesse(int punkte);
    TTextBlock &Fett(bool fett = true);
    TTextBlock &Kursiv(bool kursiv = true);
    TTextBlock &Farbe(TColor farbe);
    // The erase colour of every line (FarbeHintergrund unless the block stands on a figure).
    TTextBlock &Loeschfarbe(TColor farbe);

    // A new line one pitch below the previous line (the first at the block's top), in the block's
    // style; its pieces are added to the line returned.
    TGleichung &Zeile();
    // A line at its own place; the lines after it go on one pitch below the block's previous
    // line, not below this one.
    TGleichung &ZeileBei(int x, int y);
    // A line that continues where the line before it ended (the canvas pen after it).
    TGleichung &Weiter();
    // A plain line in the language of the moment.
    TTextBlock &Text(const QString &de, const QString &en);
    // Leaves a line empty.
    TTextBlock &Leerzeile();

    // Writes the block (or, with sichtbar false, erases it). One result per line.
    std::vector<TGleichungsErgebnis> Schreiben(TCanvas &c, bool sichtbar = true) const;
    // The area the block covers, without drawing anything (text heights as measured).
    QRect Umriss(TCanvas &c) const;

    // The width of the block's widest line, without drawing anything (a line with its
    // continuations counts as one, from its start to the rightmost x of its pieces).
    int BreitesteZeile(TCanvas &c) const;

    int Abstand() const { return zeilenAbstand; }
    int Zeilen() const { return naechste; }
    QPoint Ort() const { return ort; }
    // The top of line i of the block.
    int ZeilenY(int i) const { return ort.y() + i * zeilenAbstand; }

private:
    QPoint ort;
    int zeilenAbstand;
    int naechste = 0;
    int groesse = 0;
    bool fett = false, kursiv = false;
    TColor farbe = 0;
    std::optional<TColor> loeschfarbe;
    std::vector<TGleichung> zeilen;
    std::vector<bool> fortsetzung; // per line: it continues the line before it

    TGleichung &neu(TGleichung g, bool weiter = false);
    std::vector<TGleichungsErgebnis> lauf(TCanvas &c, bool zeichnen, bool sichtbar) const;
};

// The largest of messen() in German and in English (the language is switched for each call
// and set back afterwards).
int BreiteBeiderSprachen(const std::function<int()> &messen);

// The width of a text column: the widest line of the blocks that bauen makes, in German and in
// English (bauen is called once in each language, which is set back afterwards), so that a
// column is as wide as its widest line in either language.
int SpaltenBreite(TCanvas &c, const std::function<std::vector<TTextBlock>()> &bauen);
