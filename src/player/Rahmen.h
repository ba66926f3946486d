// The frame every proof window and every exploration stands on: the drawing surface, a control
// column of a given size with the back button beneath it, the language flags, the date, the
// formula panel, the language, and the run, abort and pause flags. A handler's loop runs through
// Ausfuehren, so that a loop of an outdated run ends quietly wherever it was started.
// The step engine (Beweisfenster.h) is one layer on top of it; explorations use the frame directly.
#pragma once

#include "base/UnitPythDaten.h"
#include "platform/Regler.h"
#include "platform/Steuerelemente.h"
#include "player/Animation.h"
#include "player/Tafeln.h"
#include "player/Zeichnen.h"

#include <QAbstractButton>

#include <functional>
#include <vector>

// The dimensions in which the frames of the windows differ.
struct TRahmenMasse {
    int SpaltenBreite = 177;        // the control column and the back button
    int SpaltenHoehe = 425;         // the control column (PanelSimulation)
    int BeendenHoehe = 105;         // the back button
    int BeendenAbstand = 48;        // from the back button's bottom to BildHoehe
    bool Hochschieben = true;       // the column moves up while the gap to the back button is below 72
    bool Sprache = true;            // language flags under the column
    int Image1Abzug = 56;           // Image1 is BildHoehe minus this high
    // Left edge of the column and the back button: BildBreite - width - 32.
    int SpalteLinksX() const { return BildBreite - SpaltenBreite - 32; }
};

class TRahmen : public TForm, public TAnimationsKontext {
    Q_OBJECT
public:
    explicit TRahmen(const TRahmenMasse &masse = {}, bool eigeneFlags = false, const TZeichenSatz &satz = {});

    const TRahmenMasse Masse;

    // Controls
    TBild *Image1;
    TLabel *LabelTest;
    TPanel *PanelSatz, *PanelSimulation, *PanelDatum, *PanelSprache = nullptr;
    TBitBtn *BitBtnBeenden;
    TSprachFlaggen *Flaggen = nullptr;
    TBild *ImageDeutschGrau = nullptr, *ImageEnglischGrau = nullptr, *ImageDeutsch = nullptr, *ImageEnglisch = nullptr;

    TZeichner Z;
    TAnimator Anim;
    // The rule for the panels that steps show over the drawing surface (Tafeln.h); it places
    // them after each handler's drawing, whenever one is shown or hidden and after the texts.
    TTafeln *Tafeln;

    // Abort and pause: the window's own flags or the shared ones.
    const bool EigeneFlags;
    bool EigenesAbbrechen = false, EigenesPausiert = false;
    bool &AbbruchFlag() { return EigeneFlags ? EigenesAbbrechen : Abbrechen; }
    bool &PauseFlag() { return EigeneFlags ? EigenesPausiert : Pausiert; }
    // The pause button says what a click does: continue while paused, pause otherwise.
    void PauseKnopfBeschriften(QAbstractButton *knopf) { knopf->setText(PauseKnopfText(PauseFlag())); }
    static QString PauseKnopfText(bool pausiert);
    // A click on the pause button: the pause flag flips, the button says what the next click
    // does, and a pause holds the running loop (this runs inside its wait) until it is released.
    void PauseUmschalten(QAbstractButton *knopf);

    // Animation context
    int Tempo() const override { return 4; }
    bool AbbruchGesetzt() const override { return EigeneFlags ? EigenesAbbrechen : Abbrechen; }
    int AktuellerLauf() const override { return LaufNr(); }

    // Runs a handler's drawing or loop; a loop of a run that is no longer current ends quietly
    // (nothing more of it is drawn). Returns whether it ran to its end; then the panels over the
    // drawing are placed for what it drew.
    bool Ausfuehren(const std::function<void()> &schleife);
    // Holds a paused loop: processes window messages until the pause flag is cleared, the abort
    // flag is set, a new run begins or the window is hidden. Runs inside the wait of the loop.
    void PauseHalten();

    // Writes the frame's texts in the current language (window caption, back button) and then
    // the window's own (TexteSchreiben), and names the controls for a screen reader.
    virtual void CaptionsDeutschEnglisch();
    // The accessible names in the current language: the drawing surface after the window's
    // title, the column, the date, the language panel and flags, and every panel after its caption.
    void NamenSchreiben();
    // A click on a flag: the language changes and the window writes its texts again.
    virtual void SpracheWaehlen(bool deutsch);
    // While drawing, the coloured flags hide so that the grey ones show and the language cannot change.
    void FlaggenSperren(bool gesperrt);

    void FormClose() override;
    void BitBtnBeendenClick();

    // Sizes the formula panel: its font shrinks from 80 points by 2 while wider than erlaubt.
    void PanelSatzAnpassen(int erlaubt);
    // The general form: from start points down in steps of 2 while zuBreit(width of the caption)
    // holds, never below MinSatzSchrift; the panel takes that font and the label's size + 16.
    // Returns the size reached.
    int PanelSatzAnpassen(int start, bool fett, const std::function<bool(int)> &zuBreit);
    // Fits the formula panel's caption into a box: from start points down in steps of 2 while
    // it is wider than breite or higher than hoehe, never below MinSatzSchrift. Returns the size.
    int PanelSatzAnpassen(int start, bool fett, int breite, int hoehe);
    static constexpr int MinSatzSchrift = 10;

    // Panels over the drawing surface are placed in canvas coordinates: (0, 0) is the drawing
    // surface's top left corner, as for every figure point. The surface stands BildRand pixels
    // from the window's left and top edges, so a place a window works out in window coordinates
    // is BildRand less in canvas coordinates.
    static constexpr int BildRand = 8;
    void TafelSetzen(QWidget *panel, int x, int y) { panel->move(Image1->pos() + QPoint(x, y)); }
    void TafelSetzen(QWidget *panel, const QRect &imBild) { panel->setGeometry(imBild.translated(Image1->pos())); }
    QRect TafelImBild(const QWidget *panel) const { return panel->geometry().translated(-Image1->pos()); }

    // Convenience for scripts.
    void MoveToP(QPoint p) { Z.MoveToP(p); }
    void LineToP(QPoint p) { Z.LineToP(p); }
    TCanvas &Leinwand() { return Image1->Canvas(); }

protected:
    // Setup after construction: the window's own FormCreate, then what the layer above finishes.
    void Aufbauen() override;
    // What each window builds: its panels, figure and formula panel.
    virtual void FormCreate() {}
    virtual void AufbauAbschliessen() {}
    virtual QString Titel() const = 0;  // window caption in the current language
    virtual void TexteSchreiben() {}     // the window's own texts (history, captions of its controls)
};
