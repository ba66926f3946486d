#include "player/Beweisfenster.h"


#include <QHBoxLayout>

// ---------------------------------------------------------------- TUpDown

TUpDown::TUpDown(QWidget *eltern) : QWidget(eltern)
{
    Links = new QToolButton(this);
    Rechts = new QToolButton(this);
    Links->setArrowType(Qt::LeftArrow);
    Rechts->setArrowType(Qt::RightArrow);
    for (QToolButton *b : {Links, Rechts}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(Links);
    l->addWidget(Rechts);
    connect(Links, &QToolButton::clicked, this, [this] {
        if (position > Min) {
            --position;
            emit Klick();
        }
    });
    connect(Rechts, &QToolButton::clicked, this, [this] {
        if (position < Max) {
            ++position;
            emit Klick();
        }
    });
}

void TUpDown::SetzePosition(int p)
{
    position = qBound(Min, p, Max);
}

// ---------------------------------------------------------------- TBeweisFenster

TBeweisFenster::TBeweisFenster(int schrittZahl, const TEngineOptionen &optionen, const TZeichenSatz &satz)
    : Image1(new TBild(this)), SchrittZahl(schrittZahl), O(optionen), Z(Image1->Canvas(), satz), Anim(*this)
{
    Anim.Canvas = &Image1->Canvas();
    Layout();
}

void TBeweisFenster::Layout()
{
    // 1
    Maximieren();
    SetzeFarbe(FarbeAus(FarbeHintergrund));
    setFont(SchriftPixel(16, true));

    LabelTest = new TLabel(this);
    LabelTest->hide();
    PanelSatz = new TPanel(this);
    PanelSatz->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 3);
    PanelSatz->RahmenEinfach = true;
    PanelSatz->SetzeSchriftfarbe(clPurpur);
    PanelSatz->hide();

    // 2
    BitBtnBeenden = new TBitBtn(this);
    BitBtnBeenden->setGeometry(SpalteLinks, BildHoehe - 105 - 48, SpalteBreite, 105);
    BitBtnBeenden->setFont(SchriftPunkte(12, true));
    BitBtnBeenden->Lage = TGlyphLage::Unten;
    BitBtnBeenden->SetzeGlyph(QPixmap(QStringLiteral(":/bilder/glyph_auswahl.png")));
    AbbruchButton = BitBtnBeenden;

    // 3
    PanelSimulation = new TPanel(this);
    PanelSimulation->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
    int simTop = (BitBtnBeenden->y() - 425) / 2;
    if (!O.OhneHochschieben)
        while (BitBtnBeenden->y() - (simTop + 425) < 72 && simTop > 8)
            simTop -= 2;
    PanelSimulation->setGeometry(SpalteLinks, simTop, SpalteBreite, 425);
    PanelSimulation->SetzeFarbe(FarbeAus(FarbePanel));
    PanelSimulation->setFont(SchriftPunkte(10, true));

    PanelSchrittNr = new TPanel(PanelSimulation);
    PanelSchrittNr->setGeometry(8, 8, 162, 33);
    PanelSchrittNr->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelSchrittNr->SetzeFarbe(FarbeAus(FarbePanel));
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
    TrackBarTempo = new QSlider(Qt::Horizontal, PanelSimulation2);
    TrackBarTempo->setGeometry(4, 40, 109, 33);
    TrackBarTempo->setRange(1, 4);
    TrackBarTempo->setValue(3);
    TrackBarTempo->setTickPosition(QSlider::TicksBelow);
    TrackBarTempo->setTickInterval(1);
    TrackBarTempo->setPageStep(5);
    TrackBarTempo->setCursor(Qt::PointingHandCursor);
    UpDownTempo = new TUpDown(PanelSimulation2);
    UpDownTempo->setGeometry(112, 40, 41, 29);
    PanelSimulationTempo = new TPanel(PanelSimulation2);
    PanelSimulationTempo->setGeometry(8, 72, 105, 17);
    PanelSimulationTempo->SetzeBevel(TBevel::Keine, TBevel::Keine, 1);
    PanelSimulationTempo->SetzeFarbe(FarbeAus(FarbePanel));
    PanelSimulationTempo->setFont(SchriftPunkte(8, true));
    BitBtnStop = new TBitBtn(PanelSimulation2);
    BitBtnStop->setGeometry(9, 104, 144, 25);
    BitBtnStop->SetzeGlyph(QPixmap(QStringLiteral(":/bilder/glyph_pause.png")).scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    BitBtnWeiter = new TBitBtn(PanelSimulation);
    BitBtnWeiter->setGeometry(8, 232, 161, 73);
    BitBtnWeiter->Lage = TGlyphLage::Oben;
    BitBtnWeiter->SetzeGlyph(QPixmap(QStringLiteral(":/bilder/glyph_weiter.png")));
    BitBtn1Zurueck = new TBitBtn(PanelSimulation);
    BitBtn1Zurueck->setGeometry(8, 328, 161, 41);
    BitBtn1Zurueck->SetzeGlyph(QPixmap(QStringLiteral(":/bilder/glyph_zurueck.png")).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    BitBtnzurueckzurueck = new TBitBtn(PanelSimulation);
    BitBtnzurueckzurueck->setGeometry(8, 376, 161, 41);
    BitBtnzurueckzurueck->SetzeGlyph(QPixmap(QStringLiteral(":/bilder/glyph_beginn.png")).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    if (O.OhnePause)
        PanelSimulation2->hide();

    PanelDatum = new TPanel(this);
    PanelDatum->setGeometry(8, 8, 73, 17);
    PanelDatum->setFont(SchriftPixel(11));
    PanelDatum->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelDatum->SetzeFarbe(0xC8D0D4);
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));

    // 4
    const int luecke = BitBtnBeenden->y() - (PanelSimulation->y() + PanelSimulation->height());
    if (!O.OhneSprache) {
        PanelSprache = new TPanel(this);
        PanelSprache->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
        PanelSprache->SetzeFarbe(FarbeAus(FarbePanel));
        PanelSprache->setGeometry(BitBtnBeenden->x() + BitBtnBeenden->width() / 2 - 68,
                                  (PanelSimulation->y() + PanelSimulation->height() + BitBtnBeenden->y() - 57) / 2, 136, 56);
        PanelSprache->setVisible(luecke > 70);
        ImageDeutschGrau = new TBild(PanelSprache);
        ImageEnglischGrau = new TBild(PanelSprache);
        ImageDeutsch = new TBild(PanelSprache);
        ImageEnglisch = new TBild(PanelSprache);
        ImageDeutschGrau->setGeometry(4, 4, 62, 48);
        ImageEnglischGrau->setGeometry(70, 4, 62, 48);
        ImageDeutsch->setGeometry(4, 4, 62, 48);
        ImageEnglisch->setGeometry(70, 4, 62, 48);
        ImageDeutschGrau->SetzeBild(QPixmap(QStringLiteral(":/bilder/flagge_deutsch_grau.png")));
        ImageEnglischGrau->SetzeBild(QPixmap(QStringLiteral(":/bilder/flagge_englisch_grau.png")));
        ImageDeutsch->SetzeBild(QPixmap(QStringLiteral(":/bilder/flagge_deutsch.png")));
        ImageEnglisch->SetzeBild(QPixmap(QStringLiteral(":/bilder/flagge_englisch.png")));
        for (TBild *b : {ImageDeutschGrau, ImageEnglischGrau, ImageDeutsch, ImageEnglisch})
            b->Stretch = true;
        ImageDeutschGrau->setEnabled(false);
        ImageEnglischGrau->setEnabled(false);
        ImageDeutsch->setCursor(Qt::PointingHandCursor);
        ImageEnglisch->setCursor(Qt::PointingHandCursor);
        ImageDeutsch->setToolTip(QStringLiteral("Sprache: deutsch "));
        ImageEnglisch->setToolTip(QStringLiteral("Language: mostly english"));
        connect(ImageDeutsch, &TBild::Klick, this, &TBeweisFenster::ImageDeutschClick);
        connect(ImageEnglisch, &TBild::Klick, this, &TBeweisFenster::ImageEnglischClick);
    }

    // 5
    Image1->setGeometry(8, 8, SpalteLinks - 16, BildHoehe - O.Image1Abzug);
    Image1->setCursor(Qt::PointingHandCursor);
    PanelDatum->raise();

    // 6: formula panel colour; the panel itself is sized by the window (PanelSatzAnpassen)
    PanelSatz->SetzeFarbe(FarbeAus(FarbePanel));
    PanelSatz->SetzeCaption(QStringLiteral(" a² + b²  =  c² "));

    connect(Image1, &TBild::Klick, this, &TBeweisFenster::Image1Click);
    connect(BitBtnWeiter, &QAbstractButton::clicked, this, &TBeweisFenster::BitBtnWeiterClick);
    connect(BitBtn1Zurueck, &QAbstractButton::clicked, this, &TBeweisFenster::BitBtn1ZurueckClick);
    connect(BitBtnzurueckzurueck, &QAbstractButton::clicked, this, &TBeweisFenster::BitBtnzurueckzurueckClick);
    connect(BitBtnStop, &QAbstractButton::clicked, this, &TBeweisFenster::BitBtnStopClick);
    connect(BitBtnBeenden, &QAbstractButton::clicked, this, &TBeweisFenster::BitBtnBeendenClick);
    connect(TrackBarTempo, &QSlider::valueChanged, this, &TBeweisFenster::TrackBarTempoChange);
    connect(UpDownTempo, &TUpDown::Klick, this, &TBeweisFenster::UpDownTempoClick);
}

void TBeweisFenster::PanelSatzAnpassen(int erlaubt)
{
    PanelSatzAnpassen(80, false, [erlaubt](int breite) { return breite > erlaubt; });
}

int TBeweisFenster::PanelSatzAnpassen(int start, bool fett, const std::function<bool(int)> &zuBreit)
{
    // The formula panel's font shrinks in steps of 2 until it fits, but never below a readable size.
    int groesse = qMax(start, MinSatzSchrift);
    auto messen = [&] {
        LabelTest->setFont(SchriftPunkte(groesse, fett));
        LabelTest->SetzeCaption(PanelSatz->Caption());
    };
    messen();
    while (zuBreit(LabelTest->width()) && groesse - 2 >= MinSatzSchrift) {
        groesse -= 2;
        messen();
    }
    PanelSatz->setFont(SchriftPunkte(groesse, fett));
    PanelSatz->resize(LabelTest->width() + 16, LabelTest->height() + 16);
    return groesse;
}

void TBeweisFenster::ErzeugungAbschliessen()
{
    ZeigeButtons();
    // 9
    UpDownTempo->SetzePosition(TrackBarTempo->value());
    Animieren = TrackBarTempo->value() < 4;
    if (O.GemeinsamesAnimieren && !O.OhnePause)
        AnimierenGemeinsam = Animieren;
    ButtonsBeimZeichnen(false);
    if (O.Schritt0BeiErzeugung) {
        CaptionsDeutschEnglisch();
        FigurZuruecksetzen();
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
        const bool zeigen = r.Sichtbar(Schritt) && (!r.ErstGezeichnet || GezeichneterSchritt >= Schritt);
        r.Panel->setVisible(zeigen);
        if (zeigen)
            r.Panel->raise();
    }
}

bool TBeweisFenster::AbbruchGesetzt() const
{
    return O.EigeneFlags ? EigenesAbbrechen : Abbrechen;
}

void TBeweisFenster::FigurZuruecksetzen()
{
    if (HatAnfangszustand())
        Anfangszustand();
    PunkteFestlegen();
}

void TBeweisFenster::ZeigeButtons()
{
    const bool d = Deutsch;
    if (Schritt == 0)
        BitBtnWeiter->setText(d ? QStringLiteral("erster &Schritt") : QStringLiteral("first &Step"));
    else if (Schritt == SchrittZahl - 1)
        BitBtnWeiter->setText(d ? QStringLiteral("letzter &Schritt") : QStringLiteral("last &Step"));
    else
        BitBtnWeiter->setText(d ? QStringLiteral("nächster &Schritt") : QStringLiteral("next &Step"));
    BitBtnWeiter->setVisible(Schritt < SchrittZahl);
    BitBtn1Zurueck->setVisible(Schritt != 0);
    BitBtnzurueckzurueck->setVisible(Schritt != 0);
    PanelSchrittNr->SetzeCaption((d ? QStringLiteral("Schritt  ") : QStringLiteral("Step  ")) + QString::number(Schritt) +
                                 QStringLiteral(" / ") + QString::number(SchrittZahl));
    panelsAnwenden();
}

void TBeweisFenster::ButtonsBeimZeichnen(bool zeichnet)
{
    BitBtnWeiter->setEnabled(!zeichnet);
    BitBtn1Zurueck->setEnabled(!zeichnet);
    BitBtnzurueckzurueck->setEnabled(!zeichnet);
    BitBtnStop->setEnabled(zeichnet);
    if (ImageDeutsch) {
        // While a step is drawn the grey flags beneath show and the language cannot change.
        ImageDeutsch->setVisible(!zeichnet);
        ImageEnglisch->setVisible(!zeichnet);
    }
}

void TBeweisFenster::CaptionsDeutschEnglisch()
{
    const bool d = Deutsch;
    setWindowTitle(Titel());
    BitBtn1Zurueck->setText(d ? QStringLiteral("&Schritt zur&ück") : QStringLiteral("Step back&ward"));
    BitBtnzurueckzurueck->setText(d ? QStringLiteral("zum &Beginn") : QStringLiteral("to the &beginning"));
    BitBtnBeenden->setText(d ? QStringLiteral("&zurück zur Auswahl") : QStringLiteral("&back to the menue"));
    if (PauseFlag())
        BitBtnStop->setText(d ? QStringLiteral("&weiter") : QStringLiteral("continue"));
    else
        BitBtnStop->setText(d ? QStringLiteral("&unterbrechen") : QStringLiteral("&pause"));
    PanelSimulationTempo->SetzeCaption(d ? QStringLiteral("langsam    schnell") : QStringLiteral("slowly       fast"));
    TexteSchreiben();
    ZeigeButtons();
}

void TBeweisFenster::Zeichne(int n, bool animiert)
{
    if (O.ZeichneLoeschtAbbruch)
        AbbruchFlag() = false;
    if (O.ImmerOhneAnimation)
        animiert = false;
    ButtonsBeimZeichnen(true);
    const int lauf = LaufNr();
    if (n == 0)
        GezeichneterSchritt = -1;
    try {
        if (n >= 0 && n <= SchrittZahl) {
            SchrittZeichnen(n, animiert);
            GezeichneterSchritt = n;
        }
    } catch (const TLaufVeraltet &) {
        // A newer run of this window took over; nothing more of this step is drawn.
    }
    if (lauf == LaufNr()) {
        ButtonsBeimZeichnen(false);
        panelsAnwenden();
    }
}

void TBeweisFenster::FormActivate()
{
    NeuerLauf();
    // A pause left behind by leaving the window does not carry over.
    PauseFlag() = false;
    if (O.Schritt0BeiErzeugung) {
        CaptionsDeutschEnglisch();
        UpDownTempo->SetzePosition(TrackBarTempo->value());
        return;
    }
    // A window with the shared animate flag takes it from its own tempo bar again; another
    // window may have changed it meanwhile.
    if (O.GemeinsamesAnimieren && !O.OhnePause)
        AnimierenGemeinsam = TrackBarTempo->value() < 4;
    CaptionsDeutschEnglisch();
    Schritt = 0;
    ZeigeButtons();
    FigurZuruecksetzen();
    Zeichne(0, O.AktivierungAnimiert ? true : AnimFlag());
}

void TBeweisFenster::FormClose()
{
    AbbruchFlag() = true;
}

void TBeweisFenster::BitBtnWeiterClick()
{
    if (Schritt >= SchrittZahl)
        return;
    NeuerLauf();
    ++Schritt;
    ZeigeButtons();
    AbbruchFlag() = false;
    if (O.WeiterLoeschtPause)
        PauseFlag() = false;
    Zeichne(Schritt, AnimFlag());
}

void TBeweisFenster::Image1Click()
{
    if (BitBtnWeiter->isVisible() && BitBtnWeiter->isEnabled())
        BitBtnWeiterClick();
}

void TBeweisFenster::BitBtn1ZurueckClick()
{
    AbbruchFlag() = true;
    if (O.AnfangszustandVorTest && HatAnfangszustand())
        Anfangszustand();
    if (Schritt == 0)
        return;
    NeuerLauf();
    --Schritt;
    ZeigeButtons();
    if (!O.ZurueckOhnePunkte)
        FigurZuruecksetzen();
    else if (HatAnfangszustand())
        Anfangszustand();
    for (int i = 0; i <= Schritt; ++i)
        Zeichne(i, false);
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
    bool &pause = PauseFlag();
    pause = !pause;
    const bool d = Deutsch;
    if (pause)
        BitBtnStop->setText(d ? QStringLiteral("&weiter") : QStringLiteral("continue"));
    else
        BitBtnStop->setText(d ? QStringLiteral("&unterbrechen") : QStringLiteral("&pause"));
    if (!pause)
        return;
    // Runs inside the wait of the running animation, which stays suspended until released.
    const int lauf = LaufNr();
    while (PauseFlag() && !AbbruchFlag() && lauf == LaufNr() && isVisible())
        Warten(20);
}

void TBeweisFenster::BitBtnBeendenClick()
{
    AbbruchFlag() = true;
    close();
}

void TBeweisFenster::TrackBarTempoChange()
{
    const int p = TrackBarTempo->value();
    UpDownTempo->SetzePosition(p);
    Animieren = p < 4;
    if (O.GemeinsamesAnimieren)
        AnimierenGemeinsam = Animieren;
    if (O.TempoVerzoegerung)
        Verzoegerung = (TrackBarTempo->maximum() - p) * 15;
}

void TBeweisFenster::UpDownTempoClick()
{
    TrackBarTempo->setValue(UpDownTempo->Position());
}

void TBeweisFenster::SpracheWaehlen(bool deutsch)
{
    Deutsch = deutsch;
    NeuerLauf();
    CaptionsDeutschEnglisch();
    if (!O.SpracheOhneReplay && Schritt < O.SpracheOhneReplayAb) {
        FigurZuruecksetzen();
        for (int i = 0; i <= Schritt; ++i)
            Zeichne(i, false);
    }
    ZeigeButtons();
}

void TBeweisFenster::ImageDeutschClick()
{
    SpracheWaehlen(true);
}

void TBeweisFenster::ImageEnglischClick()
{
    SpracheWaehlen(false);
}
