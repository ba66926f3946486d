// The named presets of the drawing toolkit. The dimensions in which the windows' drawing sets
// differ are named once here, grouped by what they are (label fonts, gaps per placement code,
// label lengths, pen widths, radii, mark characters), and the sets of the windows and of the
// proof families are put together from them. A window passes its set by name to TBeweisFenster.
#pragma once

#include "player/Zeichnen.h"

// ---------------------------------------------------------------- label fonts (points)

inline constexpr int SchriftFest22 = 22;   // the complementation proof's fixed labels
inline constexpr int SchriftViereck = 32;  // the centred label of a square ("a²", "b²", "c²")

// ---------------------------------------------------------------- gaps per placement code

// One pixel beside and diagonally, none above, below and centred.
inline constexpr TLuecken LueckeEinfach{1, 1, 0, 0, 0, 1, 1, 1, 1, 0};
// Two pixels left and right of the anchor, the others as LueckeEinfach.
inline constexpr TLuecken LueckeSeitlich2{2, 2, 0, 0, 0, 1, 1, 1, 1, 0};
// Three pixels left and right of the anchor, the others as LueckeEinfach.
inline constexpr TLuecken LueckeSeitlich3{3, 3, 0, 0, 0, 1, 1, 1, 1, 0};

// Four pixels left of the anchor and two right of it, the others as LueckeEinfach.
inline constexpr TLuecken LueckeLinks4Rechts2{4, 2, 0, 0, 0, 1, 1, 1, 1, 0};
// Three pixels left and right, one above and two below the anchor; diagonally one.
inline constexpr TLuecken LueckeSeitlich3Oben1Unten2{3, 3, 1, 2, 0, 1, 1, 1, 1, 0};

// Two pixels left of the anchor and three right of it, the others as LueckeEinfach.
inline constexpr TLuecken LueckeLinks2Rechts3{2, 3, 0, 0, 0, 1, 1, 1, 1, 0};

// ---------------------------------------------------------------- label lengths (characters)

inline constexpr int LaengeKurz = 2;
inline constexpr int LaengeNormal = 3;
inline constexpr int LaengeLang = 12;
inline constexpr int LaengeBeliebig = 0;

// ---------------------------------------------------------------- pen widths

inline constexpr int StiftDuenn = 2;   // the usual right-angle mark
inline constexpr int StiftDick = 3;    // thick right-angle marks; triangles of a fixed width

// ---------------------------------------------------------------- radii of the right-angle mark

inline constexpr int RadiusWinkelKlein = 28;
inline constexpr int RadiusWinkel = 32;
inline constexpr int RadiusWinkelGross = 40;

// ---------------------------------------------------------------- dot sizes of the right-angle mark (points)

inline constexpr int PunktGross40 = 40;

// ---------------------------------------------------------------- mark characters

inline const QString ZeichenMittelpunkt = QString(QChar(0xB7)); // "·", the dot of a right-angle mark
inline const QString ZeichenBullet = QString(QChar(0x2022));     // "•", the bullet of a right-angle mark

// ---------------------------------------------------------------- the sets

// The basic set: labels in SchriftNormal bold with gaps of 1, at most 3 characters; triangle labels
// placed by the vertices; a right-angle mark with pen 2 and radius 28, "·".
inline const TZeichenSatz SatzGrund{
    .BeiLaenge = LaengeNormal,
    .Luecke = LueckeEinfach,
    .WinkelStift = StiftDuenn,
    .WinkelRadius = RadiusWinkelKlein,
    .WinkelZeichen = ZeichenMittelpunkt,
};

// Proof by complementation (1): fixed labels in 22 points, normal, at most 2 characters, on
// fixed sides; the triangle with pen 3 marks its right angle itself (radius 32, pen 3); the squares'
// labels normal.
inline const TZeichenSatz SatzErgaenzung1{
    .BeiSchrift = SchriftFest22,
    .BeiFett = false,
    .BeiLaenge = LaengeKurz,
    .DreieckSchrift = SchriftFest22,
    .DreieckFett = false,
    .Beschriftung = TDreieckBeschriftung::FesteCodes,
    .Code12 = Lage::Unten,
    .Code13 = Lage::ObenLinks,
    .Code23 = Lage::ObenRechts,
    .DreieckStift = StiftDick,
    .WinkelImDreieck = true,
    .ViereckSchrift = SchriftViereck,
    .ViereckFett = false,
    .WinkelStift = StiftDick,
    .WinkelRadius = RadiusWinkel,
};

// The dissections and rearrangements with labels two pixels left and right of the anchor.
inline const TZeichenSatz SatzZidudor{.Luecke = LueckeSeitlich2, .WinkelRadius = RadiusWinkel};
inline const TZeichenSatz SatzZirivaro1{.Luecke = LueckeSeitlich2, .WinkelRadius = RadiusWinkelKlein};

// Zirivaro's proof with two squares and the windows drawn as it is: gaps of 2 left and right, at
// most 3 characters, a thick black right-angle mark of radius 28.
inline const TZeichenSatz SatzZirivaro{
    .BeiLaenge = LaengeNormal,
    .Luecke = LueckeSeitlich2,
    .ViereckSchrift = SchriftViereck,
    .ViereckFett = true,
    .WinkelStift = StiftDick,
    .WinkelRadius = RadiusWinkelKlein,
    .WinkelFarbe = clSchwarz,
};

// Davoze's proof and its variation: labels of up to 12 characters with gaps of 2 left and right;
// the triangle's labels right of P2P3, below P1P3 and upper left of the hypotenuse; a thick black
// right-angle mark of radius 28.
inline const TZeichenSatz SatzDavoze{
    .BeiLaenge = LaengeLang,
    .Luecke = LueckeSeitlich2,
    .DreieckFett = true,
    .Beschriftung = TDreieckBeschriftung::FesteCodes,
    .Code12 = Lage::ObenLinks,
    .Code13 = Lage::Unten,
    .Code23 = Lage::Rechts,
    .ViereckSchrift = SchriftViereck,
    .ViereckFett = true,
    .WinkelStift = StiftDick,
    .WinkelRadius = RadiusWinkelKlein,
    .WinkelFarbe = clSchwarz,
};

// Zivovove's trapezoid: labels of any length, a thick black right-angle mark of radius 28.
inline const TZeichenSatz SatzZivovove{
    .BeiLaenge = LaengeBeliebig,
    .WinkelStift = StiftDick,
    .WinkelRadius = RadiusWinkelKlein,
    .WinkelFarbe = clSchwarz,
};

// Ravoze ibn Rurev's proof with similar triangles: at most 2 characters, the triangle's labels on
// fixed sides, triangles with pen 3.
inline const TZeichenSatz SatzRavoze2{
    .BeiLaenge = LaengeKurz,
    .Beschriftung = TDreieckBeschriftung::FesteCodes,
    .Code12 = Lage::Unten,
    .Code13 = Lage::ObenLinks,
    .Code23 = Lage::ObenRechts,
    .DreieckStift = StiftDick,
};

// Zizevedi's proof by similar triangles: gaps of 2 left and right, labels placed by the vertices,
// triangles with pen 3.
inline const TZeichenSatz SatzZizevedi2{
    .BeiLaenge = LaengeNormal,
    .Luecke = LueckeSeitlich2,
    .Beschriftung = TDreieckBeschriftung::NachEcken,
    .DreieckStift = StiftDick,
};

// Vedavuz's proof with the Thales circle: the basic labels, a right-angle mark of radius 32.
inline const TZeichenSatz SatzVedavuz{.WinkelStift = StiftDuenn, .WinkelRadius = RadiusWinkel};

// Zeziduv's dissection: labels of any length, four pixels left and two right of the anchor; a
// black right-angle mark of radius 32 with pen 2.
inline const TZeichenSatz SatzZeziduv{
    .BeiLaenge = LaengeBeliebig,
    .Luecke = LueckeLinks4Rechts2,
    .WinkelStift = StiftDuenn,
    .WinkelRadius = RadiusWinkel,
    .WinkelFarbe = clSchwarz,
};

// Zar l-Davi's dissection: labels of at most 3 characters, three pixels left and right, one above
// and two below the anchor; a black right-angle mark of radius 40 with pen 2.
inline const TZeichenSatz SatzAbulDavi{
    .BeiLaenge = LaengeNormal,
    .Luecke = LueckeSeitlich3Oben1Unten2,
    .WinkelStift = StiftDuenn,
    .WinkelRadius = RadiusWinkelGross,
    .WinkelFarbe = clSchwarz,
};

// Ruzadeduderad's dissections with area symbols: bold labels of at most 3 characters, two pixels
// left and three right of the anchor; triangles with pen 3; a black right-angle mark of radius
// 28 with pen 2 and a dot of 40 points.
inline const TZeichenSatz SatzRuzadeduderad{
    .BeiLaenge = LaengeNormal,
    .Luecke = LueckeLinks2Rechts3,
    .DreieckStift = StiftDick,
    .WinkelStift = StiftDuenn,
    .WinkelRadius = RadiusWinkelKlein,
    .WinkelFarbe = clSchwarz,
    .WinkelPunktGroesse = PunktGross40,
};
