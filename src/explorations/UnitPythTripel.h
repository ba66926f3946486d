// Pythagorean triples: right triangles with integer sides, what a triple ("PT") is, and three
// ways of finding them: the rows of squares and of the differences of neighbouring squares, the
// triple n, ½·(n² - 1), ½·(n² + 1) for an odd n with its proof, and n·m, ½·(n² - m²),
// ½·(n² + m²) for two odd numbers. A reduced step window: fifteen steps on four pages, nothing
// animated, no tempo and no pause.
#pragma once

#include "player/Beweisfenster.h"

#include <array>

class TGleichung;

// The placement codes of the number labels at the triangles of this window (its own table,
// counted from 1; not the codes of the drawing toolkit).
namespace TripelLage {
inline constexpr int Links = 1;
inline constexpr int Rechts = 2;
inline constexpr int Oben = 3;
inline constexpr int Unten = 4;
inline constexpr int ObenLinks = 5;
inline constexpr int UntenRechts = 6;
inline constexpr int ObenRechts = 7;
inline constexpr int UntenLinks = 8;
inline constexpr int Mitte = 9;
} // namespace TripelLage

class TFormPythTripel final : public TBeweisFenster {
    Q_OBJECT
public:
    TFormPythTripel();

    static TEngineOptionen Optionen();

    TPanel *PanelTitel;

    // Number rows: columns and their pitch for a canvas of the given width.
    struct TZahlenreihe {
        quint8 Anzahl = 20;
        int Spalte = 0;
    };
    static TZahlenreihe ZahlenreiheFuer(int breite);
    // The factor of the fourth example triangle (3k, 4k, 5k) and the scale in pixels per unit.
    static int FaktorFuer(int breite) { return breite >= 850 ? 3 : 2; }
    static quint8 MasstabFuer(int breite);
    // The y of the hypotenuses: the higher of the two tallest triangles, the font height and 64.
    static int GrundlinieFuer(int masstab, int faktor);
    static constexpr int FensterSchriftHoehe = 13;
    static int ZeilenhoeheBeimErzeugen() { return 2 * SchriftNormal - 2; }

    // Layout
    quint8 Anzahl = 20;
    int Spalte = 0;
    quint8 Masstab = 0;
    int Faktor = 2;
    int Grundlinie = 0;
    int TextLinks = 20;
    int Zh125 = 0, Zh15 = 0; // the window's own copies of the medium and wide line pitch

    // Centres of the number rows on the second page: number and square k, difference k
    // ((k+1)² - k², between the squares k and k+1).
    int SpalteX(int k) const { return k * Spalte + 8; }
    int DifferenzX(int k) const { return k * Spalte + 30; }
    // The rows' y (top of the text): numbers, squares, differences.
    int ZahlenY() const;
    int QuadrateY() const;
    int DifferenzenY() const;

    // The example triangles of the first page: A and B on the base line, C with the right angle.
    struct TZahlendreieck {
        int a, b, c;
        QPoint A, B, C;
    };
    std::array<TZahlendreieck, 4> Dreiecke{};

    // Positions the steps set (later steps use them).
    int Y1 = 0, Y3 = 0, Y6 = 0, Y7 = 0, Y8 = 0, Y9 = 0, Y10 = 0, Y11 = 0, Y12 = 0, Y13 = 0, Y14 = 0, Y15 = 0;
    int GleichX = 0, FormelRechts = 0;
    // Where the three equals signs of the proof stand (step 12, both lines of step 13).
    std::array<int, 3> GleichheitsX{};

    // Writes a number label at the midpoint of PQ in one of the window's placement codes.
    void SchreibeSeitenlaenge(QPoint P, QPoint Q, const QString &text, TColor farbe, int code);
    void ZeichneZahlendreieck(QPoint A, QPoint B, QPoint C, int a, int b, int c);
    // The top-left corner of a label of w x h at the anchor for a code (false for no code).
    static bool LabelEcke(QPoint anker, int w, int h, int code, QPoint &ecke);

protected:
    void FormCreate() override;
    void SchrittZeichnen(int n, bool animiert) override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void image1Neu(bool stiftSetzen);
    void beispielDreiecke();
    void zeile(int x, int y, const QString &text, bool sichtbar = true, bool fett = false);
    void textSchritt1(bool sichtbar);
    void textSchritt11(bool sichtbar);
    // Writes a number centred on x at y in a style on an optional box.
    void zahlMittig(int x, int y, const QString &text, int groesse, bool fett, TColor farbe, TColor kasten = -1);
    // A row of equations on a box: each piece after the pen + 20, ⇔ between them.
    void kastenZeile(int y, TColor kasten, const QStringList &stuecke);
    void hervorheben(TColor kasten, int quadratLinks, int quadratRechts, int differenz1, int differenz2);
};
