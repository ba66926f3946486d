// The base of every proof window: the drawing surface, the control column (step counter,
// tempo, pause, next, back, beginning, back to the menu, flags), the formula panel, and the
// step engine. Windows differ in the engine's behaviour only through TEngineOptionen.
#pragma once

#include "base/UnitPythDaten.h"
#include "platform/Steuerelemente.h"
#include "player/Animation.h"
#include "player/Zeichnen.h"

#include <QSlider>
#include <QToolButton>
#include <functional>
#include <vector>

struct TEngineOptionen {
    bool WeiterLoeschtPause = false;      // "next" also clears the pause flag
    bool GemeinsamesAnimieren = false;    // the animate flag is AnimierenGemeinsam
    bool EigeneFlags = false;             // own abort and pause flags instead of the shared ones
    bool ZeichneLoeschtAbbruch = false;   // drawing a step first clears the abort flag
    bool OhneSprache = false;             // no language flags
    bool OhnePause = false;               // no pause button and no tempo controls
    bool ImmerOhneAnimation = false;      // steps are always drawn without animation
    bool AnfangszustandVorTest = false;   // step back resets the figure before testing for step 0
    bool ZurueckOhnePunkte = false;       // step back does not recompute the points
    bool SpracheOhneReplay = false;       // a language switch does not replay the steps
    int SpracheOhneReplayAb = 1 << 30;    // ... nor from this step on
    bool AktivierungAnimiert = false;     // step 0 is always drawn animated on activation
    bool Schritt0BeiErzeugung = false;    // step 0 is drawn once at creation; activation resumes
    bool TempoVerzoegerung = false;       // the tempo bar also sets a delay of (4 - position) * 15 ms
    bool OhneHochschieben = false;        // the control column keeps its centred top
    int Image1Abzug = 56;                 // Image1 is BildHoehe minus this high
};

// A horizontal pair of arrow buttons with a position (the classic up-down control).
class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget *eltern = nullptr);
    int Position() const { return position; }
    void SetzePosition(int p);
    int Min = 1, Max = 4;
    QToolButton *Links, *Rechts;
signals:
    void Klick();

private:
    int position = 3;
};

class TBeweisFenster : public TForm, public TAnimationsKontext {
    Q_OBJECT
public:
    TBeweisFenster(int schrittZahl, const TEngineOptionen &optionen = {}, const TZeichenSatz &satz = {});

    // Controls
    TBild *Image1;
    TLabel *LabelTest;
    TPanel *PanelSatz, *PanelSimulation, *PanelSchrittNr, *PanelSimulation2, *Panel1, *PanelSimulationTempo,
        *PanelDatum, *PanelSprache = nullptr;
    QSlider *TrackBarTempo;
    TUpDown *UpDownTempo;
    TBitBtn *BitBtnStop, *BitBtnWeiter, *BitBtn1Zurueck, *BitBtnzurueckzurueck, *BitBtnBeenden;
    TBild *ImageDeutschGrau = nullptr, *ImageEnglischGrau = nullptr, *ImageDeutsch = nullptr, *ImageEnglisch = nullptr;

    // State
    int Schritt = 0;
    const int SchrittZahl;
    bool Animieren = true;
    bool EigenesAbbrechen = false, EigenesPausiert = false;
    int Verzoegerung = 15;
    TEngineOptionen O;
    TZeichner Z;
    TAnimator Anim;

    // Engine
    void ZeigeButtons();
    void ButtonsBeimZeichnen(bool zeichnet);
    void CaptionsDeutschEnglisch();
    void Zeichne(int n, bool animiert);
    void FormActivate() override;
    void FormClose() override;
    void BitBtnWeiterClick();
    void Image1Click();
    void BitBtn1ZurueckClick();
    void BitBtnzurueckzurueckClick();
    void BitBtnStopClick();
    void BitBtnBeendenClick();
    void TrackBarTempoChange();
    void UpDownTempoClick();
    void ImageDeutschClick();
    void ImageEnglischClick();
    // Switches the language and replays steps 0..Schritt without animation, so that canvas
    // texts follow (unless the window does not replay).
    void SpracheWaehlen(bool deutsch);

    // The abort and pause flags this window uses (its own or the shared ones).
    bool &AbbruchFlag() { return O.EigeneFlags ? EigenesAbbrechen : Abbrechen; }
    bool &PauseFlag() { return O.EigeneFlags ? EigenesPausiert : Pausiert; }
    bool AnimFlag() const { return O.GemeinsamesAnimieren ? AnimierenGemeinsam : Animieren; }

    // Animation context
    int Tempo() const override { return TrackBarTempo->value(); }
    bool AbbruchGesetzt() const override;
    int AktuellerLauf() const override { return LaufNr(); }

    // Shows the panel at the steps for which the rule holds (applied by ZeigeButtons and after
    // each drawn step). With erstGezeichnet the panel appears only once the step's drawing has
    // finished (a panel that the step shows at its end), also after a replay.
    void PanelBeiSchritt(QWidget *panel, std::function<bool(int)> sichtbar, bool erstGezeichnet = false);
    // Sizes the formula panel: its font shrinks from 80 points by 2 while wider than erlaubt.
    void PanelSatzAnpassen(int erlaubt);
    // The general form: from start points down in steps of 2 while zuBreit(width of the caption)
    // holds, never below MinSatzSchrift; the panel takes that font and the label's size + 16.
    // Returns the size reached.
    int PanelSatzAnpassen(int start, bool fett, const std::function<bool(int)> &zuBreit);
    // The last step whose drawing finished in the current run (-1 while none).
    int GezeichneterSchritt = -1;
    // Convenience for scripts.
    void MoveToP(QPoint p) { Z.MoveToP(p); }
    void LineToP(QPoint p) { Z.LineToP(p); }
    TCanvas &Leinwand() { return Image1->Canvas(); }

    static constexpr int MinSatzSchrift = 10;

protected:
    // What each proof window writes.
    virtual void PunkteFestlegen() {}
    virtual bool HatAnfangszustand() const { return false; }
    virtual void Anfangszustand() {}
    virtual void SchrittZeichnen(int n, bool animiert) = 0;
    virtual QString Titel() const = 0;       // window caption in the current language
    virtual void TexteSchreiben() {}          // history text and other own texts
    // Resets the figure before a replay from step 0.
    void FigurZuruecksetzen();
    // Finishes the creation: buttons, tempo, and step 0 where the window draws it at creation.
    void ErzeugungAbschliessen();

private:
    void Layout();
    struct TPanelRegel {
        QWidget *Panel;
        std::function<bool(int)> Sichtbar;
        bool ErstGezeichnet;
    };
    std::vector<TPanelRegel> panelRegeln;
    void panelsAnwenden();
};
