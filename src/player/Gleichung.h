// The equation writer: one line of an equation or a sentence on a canvas, written piece by
// piece from the pen position, each piece starting where the previous one ended. Pieces are
// text, signs of the "Symbol" face (Þ ⇒, Û ⇔, × ⋅, a α ...), raised exponents, lowered
// indices, stacked fractions, and text on a coloured box. A piece can start at a column or
// end at one; the pen's x at any point of the line can be remembered by name. Written again
// with sichtbar false, the same line comes out in the background colour on background boxes,
// which erases it exactly.
//
//     TGleichung(16, y).Fett().Zeichen("Þ").Farbe(clBlau).Text("  x : b").Farbe(0).Text("  =  ")
//         .Merke("gleich").Text("b : c").Schreiben(Leinwand());
#pragma once

#include "base/UnitPythDaten.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TCanvas;

// A stacked fraction: a bar Balken pixels below the line's top, numerator and denominator
// centred over and under it.
struct TBruchStil {
    int Groesse = 0;   // points of numerator and denominator; 0: SchriftGross - 2
    int Balken = 18;   // the bar's distance below the line's top
    int Rand = 4;      // the bar reaches this far beyond the wider text on each side
    int Nachlauf = 8;  // gap after the fraction
    int Stift = 3;     // width of the bar
};

struct TGleichungsErgebnis {
    QPoint Ende;                 // the pen after the last piece (x after it, y of its line)
    int Links = 0;               // x where the line began
    int Rechts = 0;              // the rightmost x any piece reached
    int Hoehe = 0;               // height of the tallest piece
    QHash<QString, int> Marken;  // remembered x positions
    int Breite() const { return Rechts - Links; }
    int X(const QString &name) const { return Marken.value(name, Ende.x()); }
};

class TGleichung {
public:
    TGleichung();                 // continues at the canvas pen position
    TGleichung(int x, int y);     // starts at (x, y), the top of the line
    explicit TGleichung(QPoint p) : TGleichung(p.x(), p.y()) {}

    // Style of the pieces that follow (defaults: SchriftNormal, regular, black, transparent).
    TGleichung &Groesse(int punkte);
    TGleichung &Fett(bool fett = true);
    TGleichung &Farbe(TColor farbe);
    TGleichung &Kasten(TColor farbe);   // the pieces stand on a box of this colour
    TGleichung &OhneKasten();
    TGleichung &Hoehe(int dy);          // the pieces stand dy pixels below the line's top
    TGleichung &Kursiv(bool kursiv = true);
    // The colour an erasing Schreiben writes in (text and boxes); FarbeHintergrund by default, the
    // fill colour when the line stands on a figure.
    TGleichung &Loeschfarbe(TColor farbe);

    // Pieces
    TGleichung &Text(const QString &text);
    TGleichung &Zeichen(const QString &zeichen);   // in the "Symbol" face
    // An exponent: kleiner points smaller, its top anheben pixels above the line's top.
    TGleichung &Hoch(const QString &text, int kleiner = 4, int anheben = 4);
    // An index: kleiner points smaller, senken pixels lower; the pen returns to the line.
    TGleichung &Tief(const QString &text, int kleiner = 4, int senken = 8);
    TGleichung &Bruch(const QString &zaehler, const QString &nenner, const TBruchStil &stil = {});

    // Where the next piece goes
    TGleichung &Luecke(int dx);            // dx pixels further right
    TGleichung &Spalte(int x);             // starts at x
    TGleichung &EndetBei(int x);           // ends at x (its right end is at x)
    TGleichung &Merke(const QString &name); // remembers the pen's x here

    // Writes the line (or, with sichtbar false, erases it). The canvas pen ends at Ende;
    // the font name, the font style and the brush style are put back, the size and colour
    // stay as the last piece set them.
    TGleichungsErgebnis Schreiben(TCanvas &c, bool sichtbar = true) const;
    // The same positions without drawing anything.
    TGleichungsErgebnis Messen(TCanvas &c) const;

    bool Leer() const { return teile.empty(); }

private:
    enum class TArt { Text, Zeichen, Hoch, Tief, Bruch, Luecke, Spalte, EndetBei, Merke };
    struct TStil {
        int Groesse = 0;
        bool Fett = false;
        bool Kursiv = false;
        TColor Farbe = 0;
        std::optional<TColor> Kasten;
        int Dy = 0;
    };
    struct TTeil {
        TArt Art;
        QString A, B;
        int Wert = 0, Wert2 = 0;
        TStil Stil;
        TBruchStil Bruch;
    };
    std::optional<QPoint> start;
    std::optional<TColor> loeschfarbe;
    TStil stil;
    std::vector<TTeil> teile;

    TGleichung &teil(TArt art, const QString &a = {}, int wert = 0, int wert2 = 0);
    TGleichungsErgebnis lauf(TCanvas &c, bool zeichnen, bool sichtbar) const;
};

// The text of the current language.
inline QString DeEn(const QString &de, const QString &en)
{
    return Deutsch ? de : en;
}

