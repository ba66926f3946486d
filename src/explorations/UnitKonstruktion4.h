// Constructing a right angle: the converse of the theorem in practice. The user chooses a
// reminder of theorem and converse or one of four constructions of a 3 : 4 : 5 triangle, each
// played step by step with drawn instruments: a rope with knots unrolled from a spool, a metal
// construction kit in three variants, compass and ruler, and compass and ruler from a given
// vertex and leg.
#pragma once

#include "explorations/Instrumente.h"
#include "player/Rahmen.h"

#include <array>
#include <cmath>

class TFormKonstruktion4 final : public TRahmen {
    Q_OBJECT
public:
    TFormKonstruktion4();

    static TRahmenMasse Rahmenmasse();
    enum TMethode { Erinnerung = 0, Seil = 1, Baukasten = 2, Geometrisch1 = 3, Geometrisch2 = 4 };
    // The number of steps of a method (0 for the reminder and before a choice).
    static int SchrittzahlFuer(int methode);

    // Controls of the column
    TPanel *PanelSchrittNr, *PanelSimulation2, *Panel1;
    TTempoLeiste *TrackBarTempo;
    TBitBtn *BitBtnStop, *BitBtnWeiter, *BitBtn1Zurueck, *BitBtnGanzZurueck, *BitBtnAbbrechen;
    // Title, choice and reminder
    TPanel *PanelTitel, *PanelTitel1, *PanelTitel2, *PanelKehrsatz;
    TRadioGruppe *RadioGroup1;
    TRichEdit *RichEditKehrsatz;
    TBitBtn *BitBtnKehrssatzLoeschen;

    // State
    int Methode = 0;            // the chosen item (0 also before a choice)
    bool Gewaehlt = false;      // whether a construction or the reminder was chosen
    int Variante = 1;
    int Schritt = 0;
    int SchrittZahl = 0;
    bool Zeichnet = false;      // a step is being drawn
    // Drawn once per selection, so that every replay draws the animated picture again.
    std::array<int, 4> Ueberstand{{7, 7, 7, 7}};
    double SpulenWinkel = 0;
    // The language of the texts on the picture: a change of language changes the captions, not
    // what is written; the next replay writes in the language chosen then.
    bool TextDeutsch = true;

    // Geometry of the current construction
    int Einheit = 0, Linealbreite = 0, Teilung = 0;
    int Y0 = 0;                 // the ground line
    QPoint A, B, C;
    TInstrumente Ins;
    // Everything drawn so far in the current selection (also parts that the canvas would clip),
    // and the frames of moving instruments drawn.
    QRect Reichweite() const { return Ins.Umfang; }
    int Bilder = 0;

    // The top of the free part of the drawing surface beneath the title panel (canvas coordinates).
    int Oben() const;
    int Tempofaktor() const { return TrackBarTempo->Maximum() - TrackBarTempo->Position(); }
    // The wait after a move of an instrument: faktor times the tempo factor, read at each wait, and
    // never shorter than 10 ms, so that the instruments move at a watchable pace.
    TWartezeit InstrumentWarten(int faktor) const;
    int Tempo() const override { return TrackBarTempo->Position(); }

    // Scales
    static int EinheitGeometrisch(int w, int h, int oben, int methode);
    static int EinheitBaukasten(int w, int h, int oben, int variante);
    static double KitTiefe(int variante);
    static int EinheitSeil(int w, int h, int oben);

    // Event handlers
    void RadioGroup1Click(int index);
    void BitBtnWeiterClick();
    void BitBtn1ZurueckClick();
    void BitBtnGanzZurueckClick();
    void BitBtnAbbrechenClick();
    void BitBtnKehrssatzLoeschenClick();
    void BitBtnStopClick();
    void TrackBarTempoChange();
    void Image1Click();
    void ZeigeButtons(bool busy);
    void Zeichne(int methode, int variante, bool animiert, int schritt);
    void FormActivate() override;
    void FormClose() override;
    void SpracheWaehlen(bool deutsch) override;
    // The method, variant, step and tempo. ZustandHerstellen also takes a text such as
    // "methode=2,variante=3,schritt=4,tempo=4,saat=1" (the seed of the random source), so that a
    // tool can name a picture.
    QVariant Zustand() const override;
    void ZustandHerstellen(const QVariant &z) override;

    // The rope's knots for a stage 0 (circle) .. 3 (triangle): the knots after 0 (= 12), 4 and 9 units.
    struct TSeilLage {
        QPointF K0, K4, K9;
        double L3 = 0, L4 = 0, L5 = 0; // lengths of rope between the knots, pixels
    };
    TSeilLage SeilLage(double stufe) const;
    // The lowest point of the rope in a position (the largest y).
    static double SeilTiefster(const TSeilLage &l);
    QPointF SeilMitte() const;
    double SeilRadius() const { return 12.0 * Einheit / (2 * M_PI); }

    // The kit: the ends of the strips for a variant in a stage of its motion.
    struct TStreifenLage {
        QPointF Gelenk;          // left end of the 4-strip (and of the 3-strip)
        QPointF Ende3, Ende4;    // free end of the 3-strip, right end of the 4-strip
        QPointF Start5, Ende5;   // the 5-strip
        QPointF Start3;          // left end of the 3-strip
    };
    // s: 0 stacked, 1 spread, 2 3-strip swung, 3 5-strip attached, 4 closed; t the fraction
    // within the motion into stage s.
    TStreifenLage StreifenLage(int s, double t) const;
    double Winkel3(int variante) const;          // the 3-strip's angle after step 2 (radians)
    double Neigung5(int variante) const;         // the 5-strip's tilt below horizontal after step 3

protected:
    void FormCreate() override;
    QString Titel() const override;
    void TexteSchreiben() override;

private:
    void auswaehlen(int index, int variante);
    void auswahlZeigen(bool zeigen);
    // Where the focus lies in w, which is about to be disabled or hidden, the window takes it.
    void fokusAbgeben(QWidget *w);
    void pauseZuruecksetzen();
    void bildLoeschen();
    void nachspielen();
    void schreibeKehrsatz();
    void kehrsatzAnordnen();
    QString itemText(int i) const;
    QString titel2Text() const;
    // The instruments' motions as rounds of the shared loops, so the engine decides play or
    // replay: rounds runde(0), runde(1), ... until one returns false; eased sub-steps of a
    // motion (drawn only when animated, the caller draws the end); one pause between two parts.
    // Each wait when animated; stopped, the step ends after the wait, as at every wait.
    void runden(const std::function<bool(int)> &runde, const TWartezeit &w, bool animiert);
    void gleiten(int n, const std::function<void(double anteil)> &zeichnen, const TWartezeit &w, bool animiert);
    void innehalten(const TWartezeit &w, bool animiert);
    // A fixed wait; the instruments move at a watchable pace: no wait is shorter than 10 ms.
    static TWartezeit Millisekunden(int ms);

    void ZeichneSeil(bool animiert, int schritt);
    void ZeichneBaukasten(bool animiert, int schritt);
    void ZeichneGeometrisch1(bool animiert, int schritt);
    void ZeichneGeometrisch2(bool animiert, int schritt);

    // Pieces of the constructions
    void geometrischAnfang();
    void stiftZiehen(bool animiert, int ende);
    void KreisbogenZeichnen(QPoint P, int r, bool animiert, int richtung, int bis, int von);
    void bodenlinie();
    void seilZeichnen(const std::vector<QPointF> &punkte, const std::vector<QPointF> &knoten, bool sichtbar);
    std::vector<QPointF> seilGerade(double bis) const;
    void seilBiegen(double f, std::vector<QPointF> &punkte, std::vector<QPointF> &knoten) const;
    void seilLageZeichnen(const TSeilLage &l, bool sichtbar);
    void seilZiehen(bool animiert, int stufe);
    void streifenZeichnen(const TStreifenLage &l, bool mit3, bool mit4, bool mit5, bool sichtbar);
    void streifenBewegen(bool animiert, int stufe, int bilder, int ms, bool mit3, bool mit5);
    void schrauben(const TStreifenLage &l, int stufe);
    void bogenStueck(QPoint P, int r, int richtung, int grad);

    int lauf = 0;
    QPointF kitGelenk;
    int seilStart = 0;
};
