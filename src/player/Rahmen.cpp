#include "player/Rahmen.h"

#include "platform/Zugang.h"
#include "platform/Uhr.h"

TRahmen::TRahmen(const TRahmenMasse &masse, bool eigeneFlags, const TZeichenSatz &satz)
    : Masse(masse), Image1(new TBild(this)), Z(Image1->Canvas(), satz), Anim(*this), EigeneFlags(eigeneFlags)
{
    Anim.Canvas = &Image1->Canvas();
    const int links = Masse.SpalteLinksX();

    // Window
    Maximieren();
    SetzeFarbe(FarbeAus(FarbeHintergrund));
    setFont(SchriftPixel(16, true));

    LabelTest = new TLabel(this);
    LabelTest->hide();

    // Back button, at the bottom of the column
    BitBtnBeenden = new TBitBtn(this);
    BitBtnBeenden->setGeometry(links, BildHoehe - Masse.BeendenHoehe - Masse.BeendenAbstand, Masse.SpaltenBreite,
                               Masse.BeendenHoehe);
    BitBtnBeenden->setFont(SchriftPunkte(12, true));
    BitBtnBeenden->Lage = TGlyphLage::Unten;
    BitBtnBeenden->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_auswahl.png")));
    AbbruchButton = BitBtnBeenden;

    // Control column, centred above the back button and moved up while the gap is below 72
    PanelSimulation = new TPanel(this);
    PanelSimulation->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
    int simTop = (BitBtnBeenden->y() - Masse.SpaltenHoehe) / 2;
    if (Masse.Hochschieben)
        while (BitBtnBeenden->y() - (simTop + Masse.SpaltenHoehe) < 72 && simTop > 8)
            simTop -= 2;
    PanelSimulation->setGeometry(links, simTop, Masse.SpaltenBreite, Masse.SpaltenHoehe);
    PanelSimulation->SetzeFarbe(FarbeAus(FarbePanel));
    PanelSimulation->setFont(SchriftPunkte(10, true));

    // Date
    PanelDatum = new TPanel(this);
    PanelDatum->setGeometry(8, 8, 73, 17);
    PanelDatum->setFont(SchriftPixel(11));
    PanelDatum->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    PanelDatum->SetzeFarbe(0xC8D0D4);
    PanelDatum->SetzeCaption(QStringLiteral("15.09.2017"));

    // Language flags, centred in the gap between the column and the back button
    const int luecke = BitBtnBeenden->y() - (PanelSimulation->y() + PanelSimulation->height());
    if (Masse.Sprache) {
        PanelSprache = new TPanel(this);
        PanelSprache->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
        PanelSprache->SetzeFarbe(FarbeAus(FarbePanel));
        PanelSprache->setGeometry(BitBtnBeenden->x() + BitBtnBeenden->width() / 2 - 68,
                                  (PanelSimulation->y() + PanelSimulation->height() + BitBtnBeenden->y() - 57) / 2, 136, 56);
        PanelSprache->setVisible(luecke > 70);
        Flaggen = new TSprachFlaggen(PanelSprache, true);
        Flaggen->Platzieren({4, 4, 62, 48}, {70, 4, 62, 48});
        ImageDeutschGrau = Flaggen->DeutschGrau;
        ImageEnglischGrau = Flaggen->EnglischGrau;
        ImageDeutsch = Flaggen->Deutsch;
        ImageEnglisch = Flaggen->Englisch;
        connect(Flaggen, &TSprachFlaggen::Gewaehlt, this, [this](bool deutsch) { SpracheWaehlen(deutsch); });
    }

    // Drawing surface
    Image1->setGeometry(BildRand, BildRand, links - 16, BildHoehe - Masse.Image1Abzug);
    Image1->setCursor(Qt::PointingHandCursor);
    PanelDatum->raise();

    // Formula panel; the window sizes it (PanelSatzAnpassen) and places it
    PanelSatz = new TPanel(this);
    PanelSatz->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 3);
    PanelSatz->RahmenEinfach = true;
    PanelSatz->SetzeSchriftfarbe(clPurpur);
    PanelSatz->hide();
    PanelSatz->SetzeFarbe(FarbeAus(FarbePanel));
    PanelSatz->SetzeCaption(QStringLiteral(" a² + b²  =  c² "));
    // The formula panel was created first and lies beneath the later controls.
    PanelSatz->lower();
    Image1->lower();

    connect(BitBtnBeenden, &QAbstractButton::clicked, this, &TRahmen::BitBtnBeendenClick);

    std::vector<QWidget *> eigene = {Image1, LabelTest, PanelSimulation, PanelDatum, BitBtnBeenden};
    if (PanelSprache)
        eigene.push_back(PanelSprache);
    Tafeln = new TTafeln(this, Image1, eigene, PanelSatz);
}

void TRahmen::Aufbauen()
{
    FormCreate();
    AufbauAbschliessen();
    Tafeln->Aufnehmen();
}

bool TRahmen::Ausfuehren(const std::function<void()> &schleife)
{
    try {
        schleife();
        Tafeln->Anwenden();
        return true;
    } catch (const TLaufVeraltet &) {
        // A newer run of this window took over; nothing more of this loop is drawn.
        return false;
    }
}

void TRahmen::PauseHalten()
{
    // Sleeps until a message ends the pause: no wake-ups while nothing happens.
    const int lauf = LaufNr();
    AktuelleUhr().Halten([this, lauf] { return PauseFlag() && !AbbruchFlag() && lauf == LaufNr() && isVisible(); });
}

void TRahmen::CaptionsDeutschEnglisch()
{
    setWindowTitle(Titel());
    BitBtnBeenden->setText(Deutsch ? QStringLiteral("&zurück zur Auswahl") : QStringLiteral("&back to the menu"));
    TexteSchreiben();
    NamenSchreiben();
    // The texts may have changed the height the text panels need.
    Tafeln->Anwenden();
}

void TRahmen::NamenSchreiben()
{
    const bool d = Deutsch;
    Benennen(Image1, Titel());
    Benennen(PanelSimulation, d ? QStringLiteral("Steuerung") : QStringLiteral("Controls"));
    Benennen(PanelDatum, (d ? QStringLiteral("Datum ") : QStringLiteral("Date ")) + PanelDatum->Caption());
    if (PanelSprache)
        Benennen(PanelSprache, d ? QStringLiteral("Sprache") : QStringLiteral("Language"));
    if (Flaggen)
        Flaggen->Benennen(d);
    // The formula panel and the window's own panels are named after their captions.
    PanelsNachCaptionBenennen(this);
}

void TRahmen::SpracheWaehlen(bool deutsch)
{
    Deutsch = deutsch;
    NeuerLauf();
    CaptionsDeutschEnglisch();
}

void TRahmen::FlaggenSperren(bool gesperrt)
{
    if (Flaggen)
        Flaggen->SetzeWaehlbar(!gesperrt);
}

void TRahmen::FormClose()
{
    AbbruchFlag() = true;
}

void TRahmen::BitBtnBeendenClick()
{
    AbbruchFlag() = true;
    close();
}

void TRahmen::PanelSatzAnpassen(int erlaubt)
{
    PanelSatzAnpassen(80, false, [erlaubt](int breite) { return breite > erlaubt; });
}

int TRahmen::PanelSatzAnpassen(int start, bool fett, const std::function<bool(int)> &zuBreit)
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

int TRahmen::PanelSatzAnpassen(int start, bool fett, int breite, int hoehe)
{
    return PanelSatzAnpassen(start, fett, [this, breite, hoehe](int w) { return w > breite || LabelTest->height() > hoehe; });
}

void TRahmen::PauseUmschalten(QAbstractButton *knopf)
{
    bool &pause = PauseFlag();
    pause = !pause;
    PauseKnopfBeschriften(knopf);
    if (pause)
        PauseHalten();
}

QString TRahmen::PauseKnopfText(bool pausiert)
{
    const bool d = Deutsch;
    if (pausiert)
        return d ? QStringLiteral("&weiter") : QStringLiteral("continue");
    return d ? QStringLiteral("&unterbrechen") : QStringLiteral("&pause");
}
