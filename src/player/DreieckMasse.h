// The lengths of a window's right triangle: sides, altitude and hypotenuse segments in pixels,
// from the side ratio a : b : c in whole numbers and the scale Einheit (pixels per unit).
#pragma once

struct TDreieckLaengen {
    int Einheit = 0;
    int SeiteA = 0, SeiteB = 0, SeiteC = 0; // a, b, c times Einheit
    int HoeheH = 0;                         // the altitude a b / c, rounded
    int AbschnittP = 0, AbschnittQ = 0;     // the hypotenuse segments a² / c and b² / c, rounded

    // The lengths for the ratio a : b : c at the scale einheit. The altitude and the segments are
    // rounded from the pixel sides (a·e · b·e / c·e and so on); with c odd, as in every window, none
    // of them lies halfway between two whole numbers, so the order of the products does not
    // matter, and p + q = c.
    static TDreieckLaengen Berechnen(int a, int b, int c, int einheit);
};

// The lengths together with the window's ratio as constants: a window derives from
// TDreieckMasse<5, 12, 13> and calls Skalieren once it knows its scale.
template <int A, int B, int C>
struct TDreieckMasse : TDreieckLaengen {
    static constexpr int VerhA = A, VerhB = B, VerhC = C;
    void Skalieren(int einheit) { static_cast<TDreieckLaengen &>(*this) = Berechnen(A, B, C, einheit); }
};
