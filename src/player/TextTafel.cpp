/*
 * Implements the text-only panel. Aufteilen lays out its rich text box at construction, on every
 * resize and after Platzieren. Every text call passes through to a TGeschichtsText on that same
 * box. Heights are measured at the panel width less the inset on both sides, and then the insets
 * are added back.
 */
#include "player/TextTafel.h"

TTextTafel::TTextTafel(QWidget *eltern, TArt art) : TPanel(eltern), Art(art)
{
    SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
    SetzeFarbe(FarbeAus(FarbePanel));
    RichEdit = new TRichEdit(this);
    // A scroll bar only where the text needs one.
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Aufteilen();
    hide();
}

void TTextTafel::Platzieren(int links, int oben, int breite, int hoehe, int maxHoehe)
{
    // The least height wins over the limit. With hoehe 600 and maxHoehe 300, a least height of 180
    // gives 300, but a least height of 400 gives 400. The top is kept at 0 or below it.
    if (maxHoehe > 0 && hoehe > maxHoehe)
        hoehe = qMax(maxHoehe, MindestHoehe());
    setGeometry(links, qMax(0, oben), breite, hoehe);
    Aufteilen();
}

void TTextTafel::resizeEvent(QResizeEvent *e)
{
    TPanel::resizeEvent(e);
    Aufteilen();
}

void TTextTafel::Aufteilen()
{
    // Where the text scrolls, the box ends below its last whole line.
    const int breite = qMax(0, width() - 2 * Rand), hoehe = qMax(0, height() - 2 * Rand);
    RichEdit->setGeometry(Rand, Rand, breite, TextboxGanzeZeilen(RichEdit, breite, hoehe));
}

int TTextTafel::TextHoehe(int breite) const
{
    // At the panel's width, not the text box's: the box may not have been told of it yet.
    return TextboxHoehe(RichEdit, (breite < 0 ? width() : breite) - 2 * Rand) + 2 * Rand;
}

int TTextTafel::MindestHoehe(int breite) const
{
    // qMin keeps a short text at its own height instead of padding it to the line count.
    const int zeilen = Art == TArt::Geschichte ? LesbareTafel::Zeilen : 3;
    return qMin(TextHoehe(breite), TextboxZeilenHoehe(RichEdit, zeilen) + 2 * Rand);
}

void TTextTafel::Beginnen(int ersteZeile, int links, int rechts)
{
    TGeschichtsText(RichEdit).Beginnen(ersteZeile, links, rechts);
}

void TTextTafel::Text(const QString &text)
{
    TGeschichtsText(RichEdit).Text(text);
}

void TTextTafel::Name(const QString &text, int punkte, bool fett)
{
    TGeschichtsText(RichEdit).Name(text, punkte, fett);
}

void TTextTafel::Verweis(const QString &text)
{
    TGeschichtsText(RichEdit).Verweis(text);
}

void TTextTafel::Kursiv(const QString &text)
{
    TGeschichtsText(RichEdit).Kursiv(text);
}

void TTextTafel::Abstand()
{
    TGeschichtsText(RichEdit).Abstand();
}

void TTextTafel::Abstand(int pixel)
{
    TGeschichtsText(RichEdit).Abstand(pixel);
}

void TTextTafel::Anfuegen(const QString &text, TColor textFarbe, int punkte, bool fett, bool kursiv)
{
    TGeschichtsText(RichEdit).Anfuegen(text, textFarbe, punkte, fett, kursiv);
}

void TTextTafel::Beenden()
{
    TGeschichtsText(RichEdit).Beenden();
}
