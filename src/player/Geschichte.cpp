#include "player/Geschichte.h"

#include "base/UnitPythDaten.h"

TGeschichtsPanel::TGeschichtsPanel(QWidget *eltern, const QString &portrait, const QString &name) : TPanel(eltern)
{
    SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
    SetzeFarbe(FarbeAus(FarbePanel));
    RichEdit = new TRichEdit(this);
    Panel2 = new TPanel(this);
    Panel2->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 2);
    Panel2->SetzeFarbe(0xC8D0D4);
    Image2 = new TBild(Panel2);
    Image2->Stretch = true;
    Image2->SetzeBild(QPixmap(portrait));
    Panel3 = new TPanel(this);
    Panel3->SetzeBevel(TBevel::Keine, TBevel::Gesenkt, 1);
    Panel3->SetzeFarbe(FarbeAus(FarbePanel));
    Panel3->setFont(SchriftPixel(16, true));
    Panel3->SetzeSchriftfarbe(clKastanie);
    Panel3->SetzeCaption(name);
    Platzieren(0, 0);
    hide();
}

void TGeschichtsPanel::Platzieren(int links, int oben, int breite, int hoehe, int maxHoehe)
{
    if (maxHoehe > 0 && hoehe > maxHoehe)
        hoehe = qMax(60, maxHoehe);
    setGeometry(links, qMax(0, oben), breite, hoehe);
    RichEdit->setGeometry(8, 8, breite - 144, hoehe - 16);
    const int bildHoehe = qMin(145, hoehe - 80);
    Panel2->setGeometry(breite - 131, 16, 125, qMax(40, bildHoehe));
    Image2->setGeometry(4, 4, Panel2->width() - 8, Panel2->height() - 8);
    Panel3->setGeometry(breite - 129, Panel2->y() + Panel2->height() + 15, 121, 25);
}

void TGeschichtsPanel::Beginnen(int ersteZeile, int links, int rechts)
{
    RichEdit->SetzeHintergrund(BoxFarbe);
    RichEdit->Leeren();
    RichEdit->SetzeStandard(TextFarbe, SchriftNormal, false);
    RichEdit->SetzeEinzug(links, ersteZeile, rechts);
}

void TGeschichtsPanel::Text(const QString &text)
{
    RichEdit->Absatz(text);
}

void TGeschichtsPanel::Name(const QString &text)
{
    RichEdit->Absatz(text, clKastanie, SchriftGross, true);
}

void TGeschichtsPanel::Verweis(const QString &text)
{
    RichEdit->Absatz(text, clGrau, SchriftNormal, false);
}

void TGeschichtsPanel::Abstand()
{
    RichEdit->Absatz(QStringLiteral(" "), TextFarbe, 6, false);
}

void TGeschichtsPanel::Anfuegen(const QString &text, TColor textFarbe, int punkte, bool fett)
{
    RichEdit->Anfuegen(text, textFarbe, punkte, fett);
}

void TGeschichtsPanel::Beenden()
{
    RichEdit->NachOben();
}
