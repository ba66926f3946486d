// The step engine of every proof window, on the frame: the step counter, tempo, pause, next,
// back and beginning in the control column, and the steps 0..N that the window draws. Windows
// differ in the engine's behaviour only through TEngineOptionen and a few virtual hooks.
#pragma once

#include "player/Rahmen.h"

#include <functional>
#include <vector>

// How the step engine of a window differs from the common behaviour.
enum class TAnimierFlag {
    Eigenes,    // the window's own Animieren, from its tempo bar
    Gemeinsam,  // the shared AnimierenGemeinsam (a window without a tempo bar only reads it)
};
enum class TZurueckArt {
    Neuberechnen,           // step back resets the figure (Anfangszustand, PunkteFestlegen) after the test for step 0
    AnfangszustandVorTest,  // Anfangszustand already before the test for step 0, then as above
    OhnePunkte,             // the points are not recomputed (only Anfangszustand where the window has one)
};
enum class TAktivierung {
    Schritt0,          // activation draws step 0 with the animate flag
    Schritt0Animiert,  // activation always draws step 0 animated
    NurTexte,          // step 0 is drawn once at creation; activation rewrites the texts and resumes
};

struct TEngineOptionen {
    TAnimierFlag Animieren = TAnimierFlag::Eigenes;
    TZurueckArt Zurueck = TZurueckArt::Neuberechnen;
    TAktivierung Aktivierung = TAktivierung::Schritt0;
    bool WeiterLoeschtPause = false;      // "next" also clears the pause flag
    bool EigeneFlags = false;             // own abort and pause flags instead of the shared ones
    bool ZeichneLoeschtAbbruch = false;   // drawing a step first clears the abort flag
    bool OhnePause = false;               // no pause button and no tempo controls
    bool ImmerOhneAnimation = false;      // steps are always drawn without animation
    bool SpracheOhneReplay = false;       // a language switch does not replay the steps
    bool TempoVerzoegerung = false;       // the tempo bar also sets a delay of (4 - position) * 15 ms
    TRahmenMasse Rahmen = {};             // the frame: no flags, no upward shift, drawing surface height
};

class TBeweisFenster : public TRahmen {
    Q_OBJECT
public:
    TBeweisFenster(int schrittZahl, const TEngineOptionen &optionen = {}, const TZeichenSatz &satz = {});

    // Controls of the column
    TPanel *PanelSchrittNr, *PanelSimulation2, *Panel1, *PanelSimulationTempo;
    TTempoLeiste *Tempoleiste;
    QSlider *TrackBarTempo;
    TUpDownRegler *UpDownTempo;
    TBitBtn *BitBtnStop, *BitBtnWeiter, *BitBtn1Zurueck, *BitBtnzurueckzurueck;

    // State
    int Schritt = 0;
    const int SchrittZahl;
    bool Animieren = true;
    int Verzoegerung = 15;
    const TEngineOptionen O;
    // The last step whose drawing finished in the current run (-1 while none).
    int GezeichneterSchritt = -1;
    // The step being drawn (-1 while none).
    int ZeichnenderSchritt = -1;

    // Engine
    void ZeigeButtons();
    void ButtonsBeimZeichnen(bool zeichnet);
    void CaptionsDeutschEnglisch() override;
    void Zeichne(int n, bool animiert);
    void FormActivate() override;
    void BitBtnWeiterClick();
    void Image1Click();
    void BitBtn1ZurueckClick();
    void BitBtnzurueckzurueckClick();
    void BitBtnStopClick();
    void TrackBarTempoChange();
    // Plays every step up to the last one without animation (the End key); only where the
    // next step could be played.
    void BisZumEnde();
    // Switches the language and replays steps 0..Schritt without animation, so that canvas
    // texts follow (unless the window does not replay).
    void SpracheWaehlen(bool deutsch) override;
    // The step and the tempo; a window built anew replays its steps up to that step.
    QVariant Zustand() const override;
    void ZustandHerstellen(const QVariant &z) override;

    bool AnimFlag() const { return O.Animieren == TAnimierFlag::Gemeinsam ? AnimierenGemeinsam : Animieren; }
    int Tempo() const override { return TrackBarTempo->value(); }

    // Shows the panel at the steps for which the rule holds (applied by ZeigeButtons and after
    // each drawn step). With erstGezeichnet the panel appears only once the step's drawing has
    // finished (a panel that the step shows at its end), also after a replay.
    void PanelBeiSchritt(QWidget *panel, std::function<bool(int)> sichtbar, bool erstGezeichnet = false);

protected:
    // What each proof window writes.
    virtual void PunkteFestlegen() {}
    virtual bool HatAnfangszustand() const { return false; }
    virtual void Anfangszustand() {}
    virtual void SchrittZeichnen(int n, bool animiert) = 0;
    // Whether the pause button can be used while step n is drawn (a window whose other steps
    // have nothing to hold says no for them).
    virtual bool PauseInSchritt(int) const { return true; }
    // Resets the figure before a replay from step 0.
    void FigurZuruecksetzen();
    // After the window's FormCreate: buttons, tempo, and step 0 where the window draws it at creation.
    void AufbauAbschliessen() final;

private:
    void SpalteAufbauen();
    // The classroom keys, wherever the focus is in the window: PageDown, Right and Space the
    // next step, PageUp and Left one step back, Home the beginning, End the last step, P pause
    // and continue. Each acts only where its button could be pressed.
    bool TasteGedrueckt(QKeyEvent *e);
    // The names a screen reader says that follow the step: the drawing surface and the counter.
    void SchrittNamenSchreiben();
    void WeiterFokussieren();
    void PauseBeschriften();
    void Nachspielen();
    struct TPanelRegel {
        QWidget *Panel;
        std::function<bool(int)> Sichtbar;
        bool ErstGezeichnet;
    };
    std::vector<TPanelRegel> panelRegeln;
    void panelsAnwenden();
};
