// The equation writer: one line of an equation or a sentence on a canvas, written piece by
// piece from the pen position, each piece starting where the previous one ended. Pieces are
// text, signs of the "Symbol" face (Þ ⇒, Û ⇔, × ⋅, a α ...), raised exponents, lowered
// indices, stacked fractions, text on a coloured box, a triangle's or quadrilateral's name after
// its sign, and the area symbol "A" with its index. A piece can start at a column or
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
#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class TCanvas;

// A stacked fraction: a bar Balken pixels below the line's top, numerator and denominator
// centred over and under it. By default the numerator's middle and the denominator's top lie
// on the line's middle (half the numerator's height below the line's top); with the gaps set,
// the numerator ends ZaehlerAbstand pixels above the bar and the denominator begins NennerAbstand
// pixels below it (measured from the bar's y).
struct TBruchStil {
    int Groesse = 0;   // points of numerator and denominator; 0: SchriftGross - 2
    int Balken = 18;   // the bar's distance below the line's top
    int Rand = 4;      // the bar reaches this far beyond the wider text on each side
    int Nachlauf = 8;  // gap after the fraction
    int Stift = 3;     // width of the bar
    bool BalkenInMitte = false; // the bar at half the numerator's height (line font) instead of Balken
    int ZaehlerAbstand = -1;    // >= 0: gap between the numerator's bottom and the bar
    int NennerAbstand = -1;     // >= 0: gap between the bar and the denominator's top
};

// A triangle's or a quadrilateral's name with its sign before it: the sign (from the "Symbol"
// face) ZeichenGroesser points larger than the line's size with its top ZeichenHoeher pixels
// above the line's top, then the name NameKleiner points smaller, NameTiefer pixels below the
// line's top. Negative values go the other way. The pen returns to the line after the name.
struct TNamensStil {
    int ZeichenGroesser = 4;
    int ZeichenHoeher = 4;
    int NameKleiner = 4;
    int NameTiefer = 8;
};
// The sign 4 points larger and 4 pixels higher, the name 4 points smaller and 8 pixels lower.
inline constexpr TNamensStil NameTiefgestellt{4, 4, 4, 8};
// The sign 4 points larger on the line, the name in the line's size 4 pixels lower.
inline constexpr TNamensStil NameEtwasTiefer{4, 0, 0, 4};
// The sign 12 points larger and 14 pixels higher, the name on the line.
inline constexpr TNamensStil NameGrossesZeichen{12, 14, 0, 0};
// The sign 4 points larger and 2 pixels higher, the name on the line.
inline constexpr TNamensStil NameZeichen2Hoeher{4, 2, 0, 0};
// The sign 4 points larger and 4 pixels higher, the name on the line.
inline constexpr TNamensStil NameZeichen4Hoeher{4, 4, 0, 0};

// The sign of a triangle (Δ in the "Symbol" face) and of a quadrilateral.
inline const QString ZeichenDreieck = QStringLiteral("D");
inline const QString ZeichenViereck = QString(QChar(0x25A1));

// The area symbol: "A" AGroesser points larger than the line and AHoeher pixels higher; with
// Dreieck a Δ after it, DreieckKleiner points smaller than the line and DreieckTiefer pixels
// below the line's top; then the index IndexKleiner points smaller and IndexTiefer pixels below
// the line's top, or with IndexAnteilig at three quarters of the line's size and two thirds of
// the size (as pixels) lower. Every part stands on the line's box, if it has one; the pen
// returns to the line.
struct TFlaechenStil {
    int AGroesser = 0;
    int AHoeher = 0;
    bool Dreieck = false;
    int DreieckKleiner = 1;
    int DreieckTiefer = 10;
    int IndexKleiner = 4;
    int IndexTiefer = 8;
    bool IndexAnteilig = false;
};
// "A" in the line's font, the index 4 points smaller and 8 pixels lower.
inline constexpr TFlaechenStil FlaecheEinfach{};
// "A" 4 points larger and 4 pixels higher, Δ 1 point smaller and 10 pixels lower, the corners'
// names 4 points smaller and 12 pixels lower.
inline constexpr TFlaechenStil FlaecheDreieck{.AGroesser = 4, .AHoeher = 4, .Dreieck = true, .IndexTiefer = 12};
// The same without the Δ: the area of a quadrilateral named by its corners.
inline constexpr TFlaechenStil FlaecheViereck{.AGroesser = 4, .AHoeher = 4, .IndexTiefer = 12};
// "A" in the line's font, the index at three quarters of the size, two thirds of the size lower.
inline constexpr TFlaechenStil FlaecheAnteilig{.IndexAnteilig = true};

// The box colour of an area symbol by the first character of its index: "1" FarbeHellblau,
// "2" FarbeHellrot, "3" FarbeHellgruen, "4" FarbeBlassgruen, "5" FarbeHellorange, anything
// else FarbeHintergrund.
TColor FlaechenKastenFarbe(const QString &index);

struct TGleichungsErgebnis {
    QPoint Ende;                 // the pen after the last piece (x after it, y of its line)
    int Links = 0;               // x where the line began
    int Rechts = 0;              // the rightmost x any piece reached
    int Hoehe = 0;               // height of the tallest piece
    QRect Umriss;                // the union of the boxes of all pieces (texts, fraction bars)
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
    // A triangle's name after its sign Δ, a quadrilateral's after its sign (see TNamensStil).
    TGleichung &Dreieck(const QString &name, const TNamensStil &stil = NameTiefgestellt);
    TGleichung &Viereck(const QString &name, const TNamensStil &stil = NameTiefgestellt);
    // The area symbol "A" with its index (see TFlaechenStil), on the line's box if it has one.
    TGleichung &Flaeche(const QString &index, const TFlaechenStil &stil = FlaecheEinfach);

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
    enum class TArt { Text, Zeichen, Hoch, Tief, Bruch, Luecke, Spalte, EndetBei, Merke, Versetzt };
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
        // Versetzt: a text Wert points larger and Wert2 pixels below the line's top (or, with
        // Anteilig, at three quarters of the size and two thirds of it lower), the pen back on
        // the line afterwards.
        bool Symbol = false;
        bool Anteilig = false;
        TStil Stil;
        TBruchStil Bruch;
    };
    std::optional<QPoint> start;
    std::optional<TColor> loeschfarbe;
    TStil stil;
    std::vector<TTeil> teile;

    TGleichung &teil(TArt art, const QString &a = {}, int wert = 0, int wert2 = 0);
    TGleichung &versetzt(const QString &text, bool symbol, int groesser, int tiefer, bool anteilig = false);
    TGleichungsErgebnis lauf(TCanvas &c, bool zeichnen, bool sichtbar) const;
};

// The line zeile(g) at the largest size g from groesse down to mindest whose right end stays at
// or left of rechts on c; at mindest when none fits (for a line that would run off a small canvas).
TGleichung PassendeGleichung(TCanvas &c, int rechts, const std::function<TGleichung(int groesse)> &zeile, int groesse,
                             int mindest);

// The text of the current language.
inline QString DeEn(const QString &de, const QString &en)
{
    return Deutsch ? de : en;
}

