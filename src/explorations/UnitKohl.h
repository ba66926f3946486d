// The Pythagoras tree ("cauliflower"): a square on the hypotenuse of a 3-4-5 triangle carries the
// triangle, the triangle carries the squares on its legs, and every leg square carries a scaled
// and turned copy of the whole figure. The tree grows recursively (depth first, the left branch
// before the right) up to a chosen depth, or generation by generation, one generation forward
// or back; growth can be paused and stopped; four colourings.
#pragma once

#include "player/Rahmen.h"

#include <QPointer>

#include <array>

class TFormKohl final : public TRahmen {
    Q_OBJECT
public:
    TFormKohl();

    static TRahmenMasse Rahmenmasse();

    // Controls
    TPanel *PanelAnimation, *PanelStart, *PanelFarben;
    TPanel *PanelDreh12, *Panel5, *PanelNrLetztGen;
    TSkala *Panel2;
    TTempoLeiste *TrackBarTempo, *TrackBarZGenerationen;
    TUpDownRegler *UpDownTempo, *UpDownZGenerationen;
    TBitBtn *BitBtnSelbstAufruf, *BitBtnGenerationsweise, *BitBtn1Generation, *BitBtn1Zurueck;
    TBitBtn *BitBtnUnterbrechen, *BitBtnStop, *BitBtnAnfangszustand;
    TRadioGruppe *RadioGroupFarbe;

    // The deepest generation there is: generation k has 2^k figures, and the segment lists
    // hold the 2^13 segments that generation 12 leaves.
    static constexpr int MaxGeneration = 12;
    static constexpr int MaxStrecken = 1 << (MaxGeneration + 1);
    // Points are kept in 1/Fein pixels, so that twelve generations add no visible error.
    static constexpr int Fein = 1024;

    // A segment on which a figure stands: the hypotenuse from P to Q (in 1/Fein pixels, y down).
    struct TStrecke {
        QPoint P, Q;
    };
    // The nine points of a figure: hypotenuse L, R, apex S, trunk corners T1 (under R) and T2
    // (under L), the outer corners of the left square LA, LB and of the right square RA, RB.
    enum { PL, PR, PS, PT1, PT2, PLA, PLB, PRA, PRB, PunktZahl };
    using TFigur = std::array<QPoint, PunktZahl>;

    // The tree's reach from L = (0, 0) in units of the hypotenuse (y up), over all depths to 12.
    struct TAusmass {
        double Links = 0, Rechts = 0, Oben = 0, Unten = 0;
    };
    static const TAusmass &Ausmass();
    // The unit d (legs 3d and 4d) for a drawing surface of w x h: the width's share, and no
    // more than lets the whole tree stay on the surface.
    static int EinheitFuer(int w, int h);

    // Geometry (pixels)
    int D = 1;
    double SeiteA = 3, SeiteB = 4, SeiteC = 5, HoeheH = 0, AbschnittQ = 0, AbschnittP = 0;
    int X0 = 0, Y0 = 0;
    TPolarPunkte Basis;

    // State
    bool AnimierenKohl = true;
    int NaechsteGeneration = 1;
    bool Waechst = false;            // a growth is running
    bool GeradeNeu = true;           // the picture is the one a restart left
    bool RekursivGewachsen = false;  // the recursive growth drew over the picture
    int FigurenGrenze = 1 << 30;     // a recursive growth brought back from a state stops at this many figures
    bool TextVonAktivierung = true;  // the recursive button's caption as activation writes it (two blanks)
    int RekursionsTiefe = 0;         // the depth the recursive growth was started with (the bar may move later)
    bool PauseFortgesetzt = false;   // the pause button names the turn ("Drehung"), as after a continued pause
    int AnzahlAktuell = 0;           // segments in the current list
    // What was drawn since the last restart: figures per generation, all figures, and the
    // screen rectangle that holds every corner drawn.
    std::array<int, MaxGeneration + 1> FigurenJeGeneration{};
    int Figuren = 0;
    QRect Ausdehnung;

    // The figure on a segment, in 1/Fein pixels; a point on the screen.
    TFigur FigurAuf(const TStrecke &s) const;
    QPoint Bildpunkt(QPoint fein) const;
    TStrecke Anfangsstrecke() const;
    const TStrecke &Aktuell(int i) const { return listen[size_t(aktuell)][size_t(i)]; }

    // The colours of a figure at generation k: pen, trunk, left square, right square, triangle.
    struct TFigurFarben {
        TColor Stift, Stamm, Links, Rechts, Dreieck;
    };
    TFigurFarben FarbenFuer(int k, bool rekursiv) const;

    // Drawing and growth
    // Draws the figure on the segment at generation k and returns its points.
    TFigur ZeichneFigur(const TStrecke &s, int k, bool rekursiv);
    void ZeichneGeneration(int k);
    void ZeichneGenerationen(int von, int bis, bool animiert);
    void Neustart();

    // Event handlers
    void BitBtnAnfangszustandClick();
    void BitBtnSelbstAufrufClick();
    void BitBtnGenerationsweiseClick();
    void BitBtn1GenerationClick();
    void BitBtn1ZurueckClick();
    void BitBtnStopClick();
    void BitBtnUnterbrechenClick();
    void TrackBarZGenerationenChange();
    void TrackBarTempoChange();
    void RadioGroupFarbeClick();

    // Enables the controls for the state: while growing only pause, stop, the tempo and the
    // back button; otherwise what the picture allows.
    void ButtonsSchalten();

    int Tempo() const override;
    void FormActivate() override;
    // The state as text, "farbe=2,tiefe=8,tempo=3,wachstum=generationen,gen=5" (wachstum: neu,
    // rekursiv or generationen; gen: the last generation drawn). ZustandHerstellen takes such a
    // text (or parts of it) and draws that tree without animation, so that a tool can name a
    // picture; given before the activation that showing queued, it draws after it.
    QVariant Zustand() const override;
    void ZustandHerstellen(const QVariant &z) override;

protected:
    void FormCreate() override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    // Places the column's controls, classic or tight; returns the bottom of the colour panel.
    int spalteAnordnen(bool eng);
    // The states of the controls: a growth runs, or the window is free with a tree that is new
    // (nothing grown since the beginning) or not, grown recursively or not.
    enum { KnopfGenerationen, KnopfNeu, KnopfRekursiv, KnopfNeuRekursiv, KnopfWaechst };
    int knopfZustand() const;
    TZustandsTabelle knoepfe;
    void herstellen(const QVariantMap &z);
    void zeichneRekursion(TRekursion &r, int k, int n, bool animiert, const TStrecke &s);
    // Runs a growth: locks the controls, runs it, and sets them for what it left.
    void wachsen(const std::function<void()> &wachstum);
    bool eintragen(int i, const TStrecke &s);
    void pauseBeschriften(bool pausiert, bool fortgesetzt);
    void tiefeBeschriften(bool aktivierung);
    void statusSchreiben(int k);
    // Repaints are gathered while the tree grows and given to the surface before each wait and
    // at the end, so that thousands of figures cost one repaint.
    void repaintAusgeben();
    // A wait of ms less the time since beginn (on the clock of the waits): what drawing took of it.
    static int Restzeit(int ms, qint64 beginn);
    struct TSammeln;
    std::array<std::array<TStrecke, MaxStrecken>, 2> listen{};
    int aktuell = 0;
    int letzteGeneration = 0;
};
