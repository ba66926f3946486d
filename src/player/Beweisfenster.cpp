/*
 * Runs the proof window's step engine: it builds the control column (step counter, tempo bar,
 * pause, next, back and beginning), keeps the current step in Schritt and draws steps through the
 * window's SchrittZeichnen. Moving forward draws only the new step, while going back, resuming,
 * switching language and restoring state reset the figure and replay steps 0..Schritt without
 * animation. Each handler calls NeuerLauf before redrawing, and Zeichne compares run numbers so
 * that only the newest run re-enables the buttons and updates the panels. TEngineOptionen decides
 * the per-window variations, such as the animate flag, the back behaviour and activation.
 */
#include "player/Beweisfenster.h"

#include "platform/Zugang.h"

#include <QKeyEvent>


// ---------------------------------------------------------------- TBeweisFenster

TBeweisFenster::TBeweisFenster(int schrittZahl, const TEngineOptionen &optionen, const TZeichenSatz &satz)
    : TRahmen(optionen.Rahmen, optionen.EigeneFlags, satz), SchrittZahl(schrittZahl), O(optionen)
{
    // The column is built in the constructor, while the button texts, the animate flag and the
    // step-0 drawing wait for AufbauAbschliessen and FormActivate.
    SpalteAufbauen();
}

void TBeweisFenster::SpalteAufbauen()
{
    // Step counter
    PanelSchrittNr = new TPanel(PanelSimulation);
    PanelSchrittNr->setGeometry(8, 8, 162, 33);
    PanelSchrittNr->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelSchrittNr->SetzeFarbe(FarbeAus(FarbePanel));

    // Animation: tempo bar with its up-down, the words under it, pause
    PanelSimulation2 = new TPanel(PanelSimulation);
    PanelSimulation2->setGeometry(7, 64, 162, 137);
    PanelSimulation2->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelSimulation2->SetzeFarbe(FarbeAus(FarbePanel));
    PanelSimulation2->SetzeCaption(QStringLiteral(" "));
    Panel1 = new TPanel(PanelSimulation2);
    Panel1->setGeometry(8, 8, 145, 25);
    Panel1->SetzeBevel(TBevel::Keine, TBevel::Keine, 1);
    Panel1->SetzeFarbe(FarbeAus(FarbePanel));
    Panel1->SetzeCaption(QStringLiteral("Animation"));
    Tempoleiste = new TTempoLeiste(PanelSimulation2, 1, 4, 3, true);
    Tempoleiste->Platzieren(4, 40, 109);
    TrackBarTempo = Tempoleiste->Slider;
    UpDownTempo = Tempoleiste->UpDown;
    PanelSimulationTempo = Tempoleiste->Beschriftung;
    PanelSimulationTempo->setFont(SchriftPunkte(8, true));
    BitBtnStop = new TBitBtn(PanelSimulation2);
    BitBtnStop->setGeometry(9, 104, 144, 25);
    BitBtnStop->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_pause.png")).scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // With OhnePause the whole tempo and pause group is hidden, so Animieren keeps whatever the
    // hidden tempo bar holds.
    if (O.OhnePause)
        PanelSimulation2->hide();

    // Step buttons
    BitBtnWeiter = new TBitBtn(PanelSimulation);
    BitBtnWeiter->setGeometry(8, 232, 161, 73);
    BitBtnWeiter->Lage = TGlyphLage::Oben;
    BitBtnWeiter->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_weiter.png")));
    BitBtn1Zurueck = new TBitBtn(PanelSimulation);
    BitBtn1Zurueck->setGeometry(8, 328, 161, 41);
    BitBtn1Zurueck->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_zurueck.png")).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    BitBtnzurueckzurueck = new TBitBtn(PanelSimulation);
    BitBtnzurueckzurueck->setGeometry(8, 376, 161, 41);
    BitBtnzurueckzurueck->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_beginn.png")).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // StandardButton points at next, so the default action plays a step.
    StandardButton = BitBtnWeiter;

    connect(Image1, &TBild::Klick, this, &TBeweisFenster::Image1Click);
    connect(BitBtnWeiter, &QAbstractButton::clicked, this, &TBeweisFenster::BitBtnWeiterClick);
    connect(BitBtn1Zurueck, &QAbstractButton::clicked, this, &TBeweisFenster::BitBtn1ZurueckClick);
    connect(BitBtnzurueckzurueck, &QAbstractButton::clicked, this, &TBeweisFenster::BitBtnzurueckzurueckClick);
    connect(BitBtnStop, &QAbstractButton::clicked, this, &TBeweisFenster::BitBtnStopClick);
    connect(Tempoleiste, &TTempoLeiste::Geaendert, this, &TBeweisFenster::TrackBarTempoChange);

    new TFensterTasten(this, [this](QKeyEvent *e, QWidget *) { return TasteGedrueckt(e); });
}

bool TBeweisFenster::TasteGedrueckt(QKeyEvent *e)
{
    // The End entry is a callback rather than a button because no button plays to the last step.
    return SchrittTaste(e, {BitBtnWeiter, BitBtn1Zurueck, BitBtnzurueckzurueck, BitBtnStop, [this] { BisZumEnde(); }});
}

void TBeweisFenster::BisZumEnde()
{
    // This uses the same guards as Image1Click, so End does nothing while a step is drawing or
    // once the last step is shown.
    if (Schritt >= SchrittZahl || !BitBtnWeiter->isVisible() || !BitBtnWeiter->isEnabled())
        return;
    NeuerLauf();
    // Jumping straight to SchrittZahl is what lets Nachspielen below draw every step, for example
    // 0..5 when SchrittZahl is 5.
    Schritt = SchrittZahl;
    ZeigeButtons();
    AbbruchFlag() = false;
    if (O.WeiterLoeschtPause)
        PauseFlag() = false;
    FigurZuruecksetzen();
    Nachspielen();
}

void TBeweisFenster::AufbauAbschliessen()
{
    ZeigeButtons();
    // A tempo-bar value of 4 or more turns animation off, and anything below 4 animates.
    Animieren = TrackBarTempo->value() < 4;
    if (O.Animieren == TAnimierFlag::Gemeinsam && !O.OhnePause)
        AnimierenGemeinsam = Animieren;
    // This leaves the buttons enabled and the pause button disabled, because no step is drawing
    // yet.
    ButtonsBeimZeichnen(false);
    if (O.Aktivierung == TAktivierung::NurTexte) {
        CaptionsDeutschEnglisch();
        FigurZuruecksetzen();
        // Only NurTexte windows draw step 0 here; the other activation modes draw it in
        // FormActivate.
        Zeichne(0, false);
    }
}

void TBeweisFenster::PanelBeiSchritt(QWidget *panel, std::function<bool(int)> sichtbar, bool erstGezeichnet)
{
    panelRegeln.push_back({panel, std::move(sichtbar), erstGezeichnet});
}

void TBeweisFenster::panelsAnwenden()
{
    for (const TPanelRegel &r : panelRegeln) {
        // A rule with ErstGezeichnet waits for the step's own drawing: at Schritt 3 with
        // GezeichneterSchritt 2 the panel stays hidden until step 3 finishes.
        const bool zeigen = r.Sichtbar(Schritt) && (!r.ErstGezeichnet || GezeichneterSchritt >= Schritt);
        r.Panel->setVisible(zeigen);
        if (zeigen)
            r.Panel->raise();
    }
}

void TBeweisFenster::FigurZuruecksetzen()
{
    // The initial state is restored before PunkteFestlegen, so the points are computed from a
    // fresh figure.
    if (HatAnfangszustand())
        Anfangszustand();
    PunkteFestlegen();
}

void TBeweisFenster::Nachspielen()
{
    // Every step from 0 through Schritt is drawn unanimated, so a jump or a step back ends on the
    // same picture that stepping forward would give.
    for (int i = 0; i <= Schritt; ++i)
        Zeichne(i, false);
}

void TBeweisFenster::ZeigeButtons()
{
    const bool d = Deutsch;
    // Step 0 takes precedence, so a window with SchrittZahl 1 labels its only step "first" rather
    // than "last".
    if (Schritt == 0)
        BitBtnWeiter->setText(d ? QStringLiteral("erster &Schritt") : QStringLiteral("first &Step"));
    else if (Schritt == SchrittZahl - 1)
        BitBtnWeiter->setText(d ? QStringLiteral("letzter &Schritt") : QStringLiteral("last &Step"));
    else
        BitBtnWeiter->setText(d ? QStringLiteral("nächster &Schritt") : QStringLiteral("next &Step"));
    // With SchrittZahl 5, the button reads "last step" at Schritt 4 and is hidden at 5.
    BitBtnWeiter->setVisible(Schritt < SchrittZahl);
    BitBtn1Zurueck->setVisible(Schritt != 0);
    BitBtnzurueckzurueck->setVisible(Schritt != 0);
    WeiterFokussieren();
    PanelSchrittNr->SetzeCaption((d ? QStringLiteral("Schritt  ") : QStringLiteral("Step  ")) + QString::number(Schritt) +
                                 QStringLiteral(" / ") + QString::number(SchrittZahl));
    SchrittNamenSchreiben();
    panelsAnwenden();
}

void TBeweisFenster::SchrittNamenSchreiben()
{
    const QString schritt = Deutsch ? QStringLiteral("Schritt %1 von %2").arg(Schritt).arg(SchrittZahl)
                                    : QStringLiteral("Step %1 of %2").arg(Schritt).arg(SchrittZahl);
    Benennen(PanelSchrittNr, schritt);
    Benennen(Image1, Titel() + QStringLiteral(", ") + schritt);
}

void TBeweisFenster::ButtonsBeimZeichnen(bool zeichnet)
{
    BitBtnWeiter->setEnabled(!zeichnet);
    BitBtn1Zurueck->setEnabled(!zeichnet);
    BitBtnzurueckzurueck->setEnabled(!zeichnet);
    // The pause button works only while a step draws and only for steps the window allows through
    // PauseInSchritt.
    BitBtnStop->setEnabled(zeichnet && PauseInSchritt(ZeichnenderSchritt));
    FlaggenSperren(zeichnet);
    if (!zeichnet)
        WeiterFokussieren();
}

void TBeweisFenster::WeiterFokussieren()
{
    // Return plays the next step: the next-step button holds the focus whenever it is shown.
    if (!BitBtnWeiter->isHidden() && BitBtnWeiter->isEnabled())
        BitBtnWeiter->setFocus();
}

void TBeweisFenster::PauseBeschriften()
{
    PauseKnopfBeschriften(BitBtnStop);
}

void TBeweisFenster::CaptionsDeutschEnglisch()
{
    const bool d = Deutsch;
    BitBtn1Zurueck->setText(d ? QStringLiteral("&Schritt zur&ück") : QStringLiteral("Step back&ward"));
    BitBtnzurueckzurueck->setText(d ? QStringLiteral("zum &Beginn") : QStringLiteral("to the &beginning"));
    PauseBeschriften();
    Tempoleiste->SetzeBeschriftung(d ? QStringLiteral("langsam    schnell") : QStringLiteral("slowly       fast"));
    Benennen(PanelSimulation2, d ? QStringLiteral("Animation: Tempo und Pause") : QStringLiteral("Animation: speed and pause"));
    Benennen(TrackBarTempo, d ? QStringLiteral("Tempo der Animation") : QStringLiteral("Speed of the animation"));
    UpDownTempo->Benennen(d ? QStringLiteral("langsamer") : QStringLiteral("slower"),
                          d ? QStringLiteral("schneller") : QStringLiteral("faster"));
    TRahmen::CaptionsDeutschEnglisch();
    ZeigeButtons();
}

void TBeweisFenster::Zeichne(int n, bool animiert)
{
    if (O.ZeichneLoeschtAbbruch)
        AbbruchFlag() = false;
    if (O.ImmerOhneAnimation)
        animiert = false;
    ZeichnenderSchritt = n;
    ButtonsBeimZeichnen(true);
    // The run number is taken before drawing, because an animated step can let a handler call
    // NeuerLauf before it returns.
    const int lauf = LaufNr();
    // Drawing step 0 starts a new replay, so earlier finished steps no longer count as drawn.
    if (n == 0)
        GezeichneterSchritt = -1;
    // A step outside 0..SchrittZahl, or one for which Ausfuehren reports false, leaves
    // GezeichneterSchritt unchanged, so panels with ErstGezeichnet stay hidden.
    if (n >= 0 && n <= SchrittZahl && Ausfuehren([&] { SchrittZeichnen(n, animiert); }))
        GezeichneterSchritt = n;
    // If a newer run began during drawing, that run owns the buttons and panels, and this older
    // one leaves them alone.
    if (lauf == LaufNr()) {
        ZeichnenderSchritt = -1;
        ButtonsBeimZeichnen(false);
        panelsAnwenden();
        // A step may have written new captions on the window's panels.
        PanelsNachCaptionBenennen(this);
    }
}

void TBeweisFenster::FormActivate()
{
    NeuerLauf();
    // A pause left behind by leaving the window does not carry over.
    PauseFlag() = false;
    if (O.Aktivierung == TAktivierung::NurTexte) {
        CaptionsDeutschEnglisch();
        // The window resumes at its step: steps 0..Schritt are replayed from the figure's first
        // points, also when it was left in the middle of a step, so no half-drawn picture stays.
        FigurZuruecksetzen();
        Nachspielen();
        ZeigeButtons();
        return;
    }
    // A window with the shared animate flag takes it from its own tempo bar again; another
    // window may have changed it meanwhile.
    if (O.Animieren == TAnimierFlag::Gemeinsam && !O.OhnePause)
        AnimierenGemeinsam = TrackBarTempo->value() < 4;
    CaptionsDeutschEnglisch();
    // Activation outside NurTexte always restarts at step 0 whatever step the window left.
    Schritt = 0;
    ZeigeButtons();
    FigurZuruecksetzen();
    // ImmerOhneAnimation in Zeichne still overrides the true passed for Schritt0Animiert.
    Zeichne(0, O.Aktivierung == TAktivierung::Schritt0Animiert ? true : AnimFlag());
}

void TBeweisFenster::BitBtnWeiterClick()
{
    if (Schritt >= SchrittZahl)
        return;
    // Starting a new run first stops a step that is still drawing from re-enabling the buttons
    // after this step starts.
    NeuerLauf();
    ++Schritt;
    ZeigeButtons();
    AbbruchFlag() = false;
    if (O.WeiterLoeschtPause) {
        PauseFlag() = false;
        PauseBeschriften();
    }
    // Only the new step is drawn, on top of the earlier ones that are still on the canvas.
    Zeichne(Schritt, AnimFlag());
}

void TBeweisFenster::Image1Click()
{
    if (BitBtnWeiter->isVisible() && BitBtnWeiter->isEnabled())
        BitBtnWeiterClick();
}

void TBeweisFenster::BitBtn1ZurueckClick()
{
    // The abort flag is set even at step 0, so a running step 0 animation is still stopped.
    AbbruchFlag() = true;
    if (O.Zurueck == TZurueckArt::AnfangszustandVorTest && HatAnfangszustand())
        Anfangszustand();
    if (Schritt == 0)
        return;
    NeuerLauf();
    --Schritt;
    ZeigeButtons();
    // OhnePunkte keeps the computed points and only restores the initial state where the window
    // has one.
    if (O.Zurueck != TZurueckArt::OhnePunkte)
        FigurZuruecksetzen();
    else if (HatAnfangszustand())
        Anfangszustand();
    // Going back replays 0..Schritt unanimated instead of erasing the last step.
    Nachspielen();
}

void TBeweisFenster::BitBtnzurueckzurueckClick()
{
    AbbruchFlag() = true;
    NeuerLauf();
    Schritt = 0;
    ZeigeButtons();
    FigurZuruecksetzen();
    Zeichne(0, AnimFlag());
}

void TBeweisFenster::BitBtnStopClick()
{
    PauseUmschalten(BitBtnStop);
}

void TBeweisFenster::TrackBarTempoChange()
{
    const int p = TrackBarTempo->value();
    Animieren = p < 4;
    if (O.Animieren == TAnimierFlag::Gemeinsam)
        AnimierenGemeinsam = Animieren;
    if (O.TempoVerzoegerung)
        Verzoegerung = (TrackBarTempo->maximum() - p) * 15;
}

void TBeweisFenster::SpracheWaehlen(bool deutsch)
{
    Deutsch = deutsch;
    // The new run stops a step still drawing, so its end does not overwrite the relabelled
    // buttons.
    NeuerLauf();
    CaptionsDeutschEnglisch();
    // A language switch replays the steps, so that the canvas texts follow (unless the window
    // writes no language on its canvas).
    if (!O.SpracheOhneReplay) {
        FigurZuruecksetzen();
        Nachspielen();
    }
    ZeigeButtons();
}

QVariant TBeweisFenster::Zustand() const
{
    return QVariantList{Schritt, TrackBarTempo->value()};
}

void TBeweisFenster::ZustandHerstellen(const QVariant &z)
{
    const QVariantList l = z.toList();
    // Any state that is not a two-element list is ignored, so the window keeps its fresh start.
    if (l.size() != 2)
        return;
    TrackBarTempo->setValue(l[1].toInt());
    // A stored step beyond this window's range is clamped, for example 9 becomes 5 when
    // SchrittZahl is 5.
    const int schritt = qBound(0, l[0].toInt(), SchrittZahl);
    // After the activation that showing the window queued: replay to the step without animation.
    QMetaObject::invokeMethod(this, [this, schritt] {
        // Step 0 needs no replay because activation has already drawn it, and a window hidden
        // again before the call is left alone.
        if (!isVisible() || schritt == 0)
            return;
        NeuerLauf();
        Schritt = schritt;
        ZeigeButtons();
        FigurZuruecksetzen();
        Nachspielen();
    }, Qt::QueuedConnection);
}
