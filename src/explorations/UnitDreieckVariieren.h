// Two supplements to the theorem with a variable triangle: the vertex C with the right angle
// moves on the Thales circle over the fixed hypotenuse AB, and squares, semicircles, right-angled
// isosceles or equilateral triangles on the three sides keep the sum of their areas. The user
// moves C back and forth or to one end, pauses and stops, chooses the figure kind, shows the
// Thales circle and its radius, and opens an info page that derives each area formula.
#pragma once

#include "player/Rahmen.h"

#include <array>
#include <cmath>

class TRichEdit;

class TFormDreieckVariieren final : public TRahmen {
    Q_OBJECT
public:
    TFormDreieckVariieren();

    static TRahmenMasse Rahmenmasse();

    enum { Bereit, Bewegt };
    enum TFigurArt { Quadrate = 1, Halbkreise = 2, GlschRechtw = 3, Gleichseit = 4 };

    // Controls of the column
    TPanel *PanelDatenDrehung1, *PanelDatenDrehung2, *PanelDreh12, *PanelDreh13;
    TKontrollkaestchen *CheckBoxThalesKreis, *CheckBoxThalesRadius, *CheckBoxGlMassstab;
    TTempoLeiste *TrackBarTempo;
    TBitBtn *BitBtnKontinuierlich, *BitBtnNachLinks, *BitBtnNachRechts, *BitBtnUnterbrechen, *BitBtnStop;
    TRadioGruppe *GroupBoxArtFigur;
    TBitBtn *BitBtnFormeln, *BitBtnBuchZu, *BitBtnBuchOffen;
    // Info page and title text
    TPanel *PanelHilfe, *PanelTitel;
    TBild *ImageHilfe;
    TBitBtn *BitBtnHilfeLoeschen, *BitBtnTitelLoeschen;
    TRichEdit *RichEditTitel;
    TZustandsTabelle Tabelle;

    // Geometry of the figure (pixels; angles in radians)
    int FigurArt = Quadrate;
    double WinkelC = M_PI / 3;   // central angle of C on the Thales circle, measured from B
    int Richtung = -1;           // of the continuous motion
    double Schrittweite = 0.035; // radians per frame: tempo / 200
    int Einheit = 0, SeiteC = 0, RadiusR = 0;
    QPoint M, A, B, A1, B1;      // A1, B1: the lower corners of the square on AB
    QPoint C, P1, P2, Q1, Q2;    // P: square on AC, Q: square on BC
    int SeiteA = 0, SeiteB = 0;
    double Alpha = 0, Beta = 0;
    int Bilder = 0;              // frames drawn (whole figures)

    // The scale for a drawing surface of w x h: the square scale when all kinds share it, so
    // that every kind fits the width and the height.
    static int EinheitFuer(int w, int h, int figurArt, bool gleicherMassstab);
    // The font size of the fraction 1/8 beside a semicircle of radius r (never unreadably small).
    static int BruchSchrift(int r);
    static constexpr int MinBruchSchrift = 7;
    // The least font size of an area label: a figure too small for it goes without.
    static constexpr int MinFlaechenSchrift = 8;

    void PunkteFestlegen(double theta);
    void Anfangszustand();
    // Fills the surface and draws the whole figure for the current angle, kind and check boxes.
    void ZeichneFigur(int s);
    void ZeichneFigur() { ZeichneFigur(qMin(SeiteA, SeiteB)); }

    // The figures on a side (public for the look at single figures)
    void ZeichneQuadrat(QPoint E1, QPoint E2, QPoint E3, QPoint E4, TColor farbe, const QString &text, int seite);
    // mitFlaeche false leaves the area label out.
    void ZeichneHalbkreis(QPoint P, QPoint Q, TColor farbe, const QString &buchstabe, double phi, int r, bool mitFlaeche = true);
    void GlschRechtwDreieck(QPoint P, QPoint Q, TColor farbe, const QString &buchstabe, double phi, int s, bool mitFlaeche = true);
    void GleichseitDreieck(QPoint P, QPoint Q, TColor farbe, const QString &buchstabe, double phi, int s, bool mitFlaeche = true);
    // The apex of a triangle on the side P->Q of length s (art GlschRechtw or Gleichseit).
    static QPoint Spitze(int art, QPoint P, QPoint Q, double phi, int s);
    // Where the letter of a side stands (0: c on AB, 1: a on BC, 2: b on AC), inside the
    // triangle or outside it, and whether its glyph has room inside.
    QRect BuchstabenOrt(int seite, bool innen);
    bool BuchstabeInnenPasst(int seite);
    // Where the area label of a figure stands (empty when the figure carries none); drawn when
    // zeichnen. s is the radius of a semicircle, else the side.
    QRect flaechenBeschriftung(int art, QPoint P, QPoint Q, const QString &buchstabe, double phi, int s, bool zeichnen);

    // Event handlers
    void BitBtnKontinuierlichClick();
    void BitBtnNachLinksClick();
    void BitBtnNachRechtsClick();
    void BitBtnStopClick();
    void BitBtnUnterbrechenClick();
    void TrackBarTempoChange();
    void RadioButtonQuadrateClick();
    void CheckBoxThalesKreisClick();
    void CheckBoxThalesRadiusClick();
    void BitBtnFormelnClick();
    void HilfeSchliessen();
    void TitelSchliessen();
    void ButtonSchalten(bool frei);

    int Tempo() const override;
    void FormActivate() override;
    void SpracheWaehlen(bool deutsch) override;
    // The state: kind, angle, direction, tempo, the three check boxes and whether the title text
    // and the info page are open. ZustandHerstellen also takes a text such as
    // "figur=2,grad=60,kreis=1" (keys figur, grad, theta, richtung, tempo, kreis, radius,
    // massstab, titel, hilfe), so that a tool can name a picture.
    QVariant Zustand() const override;
    void ZustandHerstellen(const QVariant &z) override;

protected:
    void FormCreate() override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void herstellen(const QVariantMap &z);
    void bewegen(int art);
    void zeichneDreieck();
    void zeichneRechtenWinkel(QPoint S, QPoint nachP, QPoint nachQ, int r, double mu, int punktGroesse);
    void seitenBeschriften(const std::array<bool, 3> &innen);
    void zeichneThalesKreis();
    void zeichneThalesRadius();
    void schreibeTitel();
    void hilfeZeichnen();
    void hilfeHalbkreis();
    void hilfeGlschRechtw();
    void hilfeGleichSeit();
    void layoutHilfe();
    void bruch1(const QString &z, const QString &n, int groesse, int y, int x);
    int bruchBreite(const QString &z, const QString &n, int groesse);
    void buchGlyph(bool offen);
    QPixmap figurBild(int art) const;
};
