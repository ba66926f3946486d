// The water experiment: a 3-4-5 right triangle with the squares on its sides as hollow
// compartments that touch only at the triangle's corners. The user fills the square on the
// hypotenuse with water and turns the whole figure about the triangle's centroid (continuously,
// by a full turn, by a fixed angle or back to the start position, to the left or the right);
// the water runs through the corners into the leg squares and, turned over, fills them exactly.
// Finally the water can be drained.
#pragma once

#include "player/Rahmen.h"

#include <QPointF>
#include <array>
#include <vector>

// The geometry of the water: the figure in units of the scale (y upwards, centred on the
// centroid of the triangle), the water level at an angle, and the phases of a turn.
namespace Wasser {

enum TEcke { A, B, C, D, E, F, G, H, K, EckenZahl };
// The compartments: the square on the hypotenuse c, on the leg b and on the leg a.
enum TKammer { KammerC, KammerB, KammerA, KammerZahl };
// Their corners in drawing order (the first and the third span the diagonal of the label).
extern const std::array<std::array<TEcke, 4>, KammerZahl> KammerEcken;

using TPunkte = std::array<QPointF, EckenZahl>;

// The nine points for the scale s, shifted so that the centroid of ABC is the origin.
TPunkte StartPunkte(double s);
// The points turned by t radians (counter-clockwise) about the origin.
TPunkte Gedreht(const TPunkte &start, double t);
// The distance of the farthest point from the centroid, for the scale 1 (E: about 6.41).
double Radius1();
// t brought into (-pi, pi]; values within 1e-9 of a multiple of 2 pi give exactly 0.
double Normiert(double t);

// The area of a simple polygon (shoelace, positive).
double Flaeche(const std::vector<QPointF> &polygon);
// The part of a convex polygon on or below the height pegel (y <= pegel), in the polygon's order.
std::vector<QPointF> Unterhalb(const std::vector<QPointF> &polygon, double pegel);

struct TWasserstand {
    double Pegel = 0;                                  // height of the free surface
    std::array<std::vector<QPointF>, KammerZahl> Wasser; // the wet part of each compartment
    double Menge = 0;                                  // the water's area at that level
    int Schritte = 0;                                  // bisection steps taken
    bool Konvergiert = false;
};

// The level at which the compartments below it hold the area menge, by bisection.
TWasserstand Pegel(const TPunkte &punkte, double menge);
inline constexpr int MaxPegelSchritte = 200;

// The phase limits of a turn: Rechts[k] ends phase k+1 to the right (t < 0), Links[k] phase k+1
// to the left. At each limit one corner passes the water surface; it is found by bisection on
// the angle (capped) near the tabulated value, which stays where the bisection finds no root.
struct TPhasenGrenzen {
    std::array<double, 7> Rechts{}, Links{};
    std::array<bool, 7> RechtsBerechnet{}, LinksBerechnet{};
};
extern const std::array<double, 7> TabelleRechts, TabelleLinks;
// The corner that passes the surface at each limit.
extern const std::array<TEcke, 7> GrenzeckeRechts, GrenzeckeLinks;
const TPhasenGrenzen &PhasenGrenzen();
TPhasenGrenzen PhasenGrenzenBerechnen(int maxSchritte = 60);

// The phase of an angle: Seite 0 at the start position, -1 to the right, +1 to the left,
// Nummer 1..8 counted from the start position.
struct TPhase {
    int Seite = 0;
    int Nummer = 0;
};
TPhase PhaseBei(double t, const TPhasenGrenzen &grenzen = PhasenGrenzen());

} // namespace Wasser

class TFormExperiment final : public TRahmen {
    Q_OBJECT
public:
    TFormExperiment();

    static TRahmenMasse Rahmenmasse();

    // Empty, filling, filled, turning, paused, draining.
    enum TZustand { Leer, Fuellt, Gefuellt, Dreht, Angehalten, Ablassen };

    // Controls
    TPanel *PanelDatenDrehung, *PanelDrehen1, *PanelFuellen, *PanelAblassen;
    TPanel *Panel1, *Panel4, *PanelDreh12, *Panel2;
    TSkala *PanelDrehWinkel;
    TRadioGruppe *RadioGroupDRichtung;
    QLabel *ImageLinks, *ImageRechts;   // pictures with a transparent background
    TTempoLeiste *TrackBarTempo, *TrackBarWinkel;
    TBitBtn *BitBtnKontinuierlich, *BitBtnVolldrehung, *BitBtnAnfangszustand, *BitBtnWinkel;
    TBitBtn *BitBtnUnterbrechen, *BitBtnStop, *BitBtnFuellen, *BitBtnAblassen;
    QLabel *Image2, *Image3; // while filling, while draining
    TBild *ImageKontLinks, *ImageKontRechts, *ImageVollDrehungLinks, *ImageVollDrehungRechts;
    TZustandsTabelle Tabelle;

    // Figure
    double S = 1;                 // the scale
    int X0 = 0, Y0 = 0;           // the centroid on the canvas
    Wasser::TPunkte Start{};      // the points at the start position
    Wasser::TPunkte Punkte{};     // the points turned by Drehwinkel
    std::array<QPoint, Wasser::EckenZahl> Bild{}; // their places on the canvas
    double Drehwinkel = 0;        // turned from the start position, to the left positive, in (-pi, pi]
    int Richtung = 1;             // +1 to the left, -1 to the right
    double Schrittweite = 0.035;  // radians per frame: tempo / 200
    TZustand Betrieb = Leer;     // the state
    int Bilder = 0;               // frames drawn
    Wasser::TWasserstand Stand;   // the water of the last picture

    static constexpr TColor FarbeWasser = 0xFFFFA4;

    // The scale for a drawing surface of w x h: the turning figure stays inside both.
    static double SkalaFuer(int w, int h);
    QPoint BildPunkt(QPointF p) const;

    void PunkteFestlegen();
    // The figure turned to Drehwinkel (the points and their places).
    void DreheFigur();
    void ZeichneFigur();
    // The turned figure with its water (when it holds water).
    void Animation();

    // Event handlers
    void RadioGroupDRichtungClick();
    void TrackBarTempoChange();
    void TrackBarWinkelChange();
    void BitBtnKontinuierlichClick();
    void BitBtnVolldrehungClick();
    void BitBtnAnfangszustandClick();
    void BitBtnWinkelClick();
    void BitBtnStopClick();
    void BitBtnUnterbrechenClick();
    void BitBtnFuellenClick();
    void BitBtnAblassenClick();
    void ButtonSchalten(bool frei);
    void ZustandSetzen(TZustand z);
    // The wait after a frame: (maximum - tempo) * 5 + 10 milliseconds.
    TWartezeit Wartezeit() const; // the wait after each frame, from the tempo bar

    int Tempo() const override;
    void FormActivate() override;
    void SpracheWaehlen(bool deutsch) override;
    // The state: angle, water, direction, tempo and the fixed angle. ZustandHerstellen also takes
    // a text such as "grad=75,wasser=1" (keys grad, theta, wasser, richtung, tempo, winkel), so
    // that a tool can name a picture.
    QVariant Zustand() const override;
    void ZustandHerstellen(const QVariant &z) override;

protected:
    void FormCreate() override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    enum TDrehArt { Kontinuierlich, Vollwinkel, Anfangslage, FesterWinkel };
    void drehen(TDrehArt art);
    void zeichneRechtenWinkel();
    void zeichneRechteck(int pegel);
    void winkelCaption();
    void pauseCaption();
    // What the last picture drew (the outlines of the figure's four polygons and the boxes of
    // its texts and of the right-angle mark), so that the next picture erases just that instead
    // of the whole surface. Forgotten whenever the surface may hold something else.
    std::vector<std::vector<QPoint>> altVielecke;
    std::vector<QRect> altKaesten;
    bool altGueltig = false;
    qint64 bildBeginn = 0; // when the frame being drawn began, on the clock of the waits
};
