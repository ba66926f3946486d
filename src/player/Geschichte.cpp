#include "player/Geschichte.h"

#include "player/TextTafel.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <cmath>
#include <memory>

int TextboxHoehe(TRichEdit *r, int box)
{
    // The document laid out again at the width of the box's text area beside its scroll bar: a
    // box as high as this shows all of the text also where a scroll bar shown only when needed
    // is still there from a smaller size, so that the bar goes.
    const int rahmen = r->frameWidth();
    const int breite = (box < 0 ? r->width() : box) - 2 * rahmen - r->verticalScrollBar()->sizeHint().width();
    // A copy of the document (with its default font and margins), laid out at that width.
    std::unique_ptr<QTextDocument> d(r->document()->clone());
    d->setTextWidth(qMax(1, breite));
    return int(std::ceil(d->size().height())) + 2 * rahmen;
}

int TextboxGanzeZeilen(TRichEdit *r, int box, int hoehe)
{
    const int rahmen = r->frameWidth();
    const int innen = hoehe - 2 * rahmen;
    // Laid out beside the scroll bar, as TextboxHoehe measures: where the text fits so, it fits
    // with or without the bar; else the lowest line bottom within the box.
    std::unique_ptr<QTextDocument> d(r->document()->clone());
    d->setTextWidth(qMax(1, box - 2 * rahmen - r->verticalScrollBar()->sizeHint().width()));
    if (d->size().height() <= innen)
        return hoehe;
    qreal unten = 0;
    for (QTextBlock b = d->begin(); b.isValid(); b = b.next()) {
        const QTextLayout *l = b.layout();
        const qreal oben = d->documentLayout()->blockBoundingRect(b).top();
        for (int i = 0; i < l->lineCount(); ++i) {
            const QTextLine z = l->lineAt(i);
            const qreal ende = oben + z.y() + z.height();
            if (ende <= innen)
                unten = qMax(unten, ende);
        }
    }
    return unten > 0 ? int(std::ceil(unten)) + 2 * rahmen : hoehe;
}

int TextboxZeilenHoehe(TRichEdit *r, int zeilen)
{
    const QFontMetrics m(SchriftPunkte(SchriftNormal));
    return zeilen * m.lineSpacing() + 2 * int(std::ceil(r->document()->documentMargin())) + 2 * r->frameWidth();
}

// ---------------------------------------------------------------- TGeschichtsText

void TGeschichtsText::Beginnen(int ersteZeile, int links, int rechts)
{
    // A scroll bar only where the text needs one.
    R->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    R->SetzeHintergrund(GeschichtsFarbe::Box);
    R->Leeren();
    R->SetzeStandard(GeschichtsFarbe::Text, SchriftNormal, false);
    R->SetzeEinzug(links, ersteZeile, rechts);
}

void TGeschichtsText::Text(const QString &text)
{
    R->Absatz(text);
}

void TGeschichtsText::Name(const QString &text, int punkte, bool fett)
{
    R->Absatz(text, GeschichtsFarbe::Name, punkte, fett);
}

void TGeschichtsText::Verweis(const QString &text)
{
    R->Absatz(text, GeschichtsFarbe::Verweis, SchriftNormal, false);
}

void TGeschichtsText::Abstand()
{
    R->Absatz(QStringLiteral(" "), GeschichtsFarbe::Text, 6, false);
}

void TGeschichtsText::Kursiv(const QString &text)
{
    R->Absatz(text, GeschichtsFarbe::Text, SchriftNormal, false, true);
}

void TGeschichtsText::Abstand(int pixel)
{
    R->Leerzeile(pixel);
}

void TGeschichtsText::Anfuegen(const QString &text, TColor farbe, int punkte, bool fett, bool kursiv)
{
    R->Anfuegen(text, farbe, punkte, fett, kursiv);
}

void TGeschichtsText::Beenden()
{
    R->NachOben();
    // The text box of a panel ends below a whole line of the new text.
    if (auto *g = qobject_cast<TGeschichtsPanel *>(R->parentWidget()))
        g->Aufteilen(g->Aufteilung);
    else if (auto *t = qobject_cast<TTextTafel *>(R->parentWidget()))
        t->Aufteilen();
}

namespace {
constexpr QChar KeinUmbruch(0x2060);   // word joiner: no break on either side, no width
constexpr QChar Umbruch(0x200B);       // zero-width space: a break where the line is full
constexpr QChar FestesLeer(0x00A0);    // a space without a break
} // namespace

QString TGeschichtsText::Formel(const QString &formel)
{
    // Spaces that do not break, and no break after a slash or a minus sign.
    QString f;
    for (const QChar z : formel) {
        f += z == QLatin1Char(' ') ? FestesLeer : z;
        if (z == QLatin1Char('/') || z == QLatin1Char('-'))
            f += KeinUmbruch;
    }
    return f;
}

QString TGeschichtsText::Adresse(const QString &adresse)
{
    QString a;
    for (const QChar z : adresse) {
        if (z == QLatin1Char('-'))
            a += KeinUmbruch;
        a += z;
        if (z == QLatin1Char('-'))
            a += KeinUmbruch;
        else if (z == QLatin1Char('/') || z == QLatin1Char('.'))
            a += Umbruch;
    }
    return a;
}

// ---------------------------------------------------------------- TGeschichtsPanel

TGeschichtsPanel::TGeschichtsPanel(QWidget *eltern, const QString &portrait, const QString &name) : TPanel(eltern)
{
    SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
    SetzeFarbe(FarbeAus(FarbePanel));
    RichEdit = new TRichEdit(this);
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    innenAufteilen();
}

void TGeschichtsPanel::Aufteilen(const TGeschichtsAufteilung &a)
{
    Aufteilung = a;
    innenAufteilen();
}

int TGeschichtsPanel::bildHoehe() const
{
    const TGeschichtsAufteilung &a = Aufteilung;
    // The frame has its full height once the panel leaves FreiUnter below it; with Oben the
    // frame and the name panel must fit above the bottom margin.
    int bild = a.Rahmen.height() + a.FreiUnter;
    if (a.Oben >= 0)
        bild = qMax(bild, a.Oben + a.Rahmen.height() + (a.NameHoehe > 0 ? a.NameAbstand + a.NameHoehe : 0) + 8);
    return bild;
}

bool TGeschichtsPanel::HatPortrait() const
{
    return Aufteilung.Rahmen.width() > 0 && Aufteilung.Rahmen.height() > 0;
}

int TGeschichtsPanel::TextHoehe(int breite) const
{
    const TGeschichtsAufteilung &a = Aufteilung;
    if (breite < 0)
        breite = width();
    // The text box's width beside the portrait (as innenAufteilen lays it out).
    return qMax(bildHoehe(), TextboxHoehe(RichEdit, breite - (a.Rand + a.Rahmen.width() + a.Luecke) - 16) + 16);
}

int TGeschichtsPanel::MindestBreite() const
{
    const TGeschichtsAufteilung &a = Aufteilung;
    // Beside the portrait a text box in which a line still holds a few words.
    return qMax(LesbareTafel::Breite, a.Rand + a.Rahmen.width() + a.Luecke + 16 + 240);
}

int TGeschichtsPanel::MindestHoehe(int breite) const
{
    if (HatPortrait())
        return bildHoehe();
    return qMin(TextHoehe(breite), qMax(bildHoehe(), TextboxZeilenHoehe(RichEdit, LesbareTafel::Zeilen) + 16));
}

void TGeschichtsPanel::resizeEvent(QResizeEvent *e)
{
    TPanel::resizeEvent(e);
    innenAufteilen();
}

void TGeschichtsPanel::innenAufteilen()
{
    const TGeschichtsAufteilung &a = Aufteilung;
    const int breite = width(), hoehe = height();
    const int rw = a.Rahmen.width();
    const int rh = qMax(a.MinRahmen, qMin(a.Rahmen.height(), hoehe - a.FreiUnter));
    const int seite = a.Rand + rw + a.Luecke; // the portrait's side, up to the text box
    const int rx = a.BildLinks ? a.Rand : breite - a.Rand - rw;
    const int ry = a.Oben >= 0 ? a.Oben : (hoehe - rh) / 2;
    // Where the text scrolls, the box ends below its last whole line.
    const int textBreite = breite - seite - 8;
    const int textHoehe = TextboxGanzeZeilen(RichEdit, textBreite, hoehe - 16);
    if (a.BildLinks)
        RichEdit->setGeometry(seite, 8, textBreite, textHoehe);
    else
        RichEdit->setGeometry(8, 8, textBreite, textHoehe);
    Panel2->setGeometry(rx, ry, rw, rh);
    const QMargins &m = a.Bildrand;
    Image2->setGeometry(m.left(), m.top(), rw - m.left() - m.right(), rh - m.top() - m.bottom());
    if (a.NameHoehe > 0) {
        Panel3->setGeometry(rx + a.NameEinzugLinks, ry + rh + a.NameAbstand, rw - a.NameEinzugLinks - a.NameEinzugRechts,
                            a.NameHoehe);
        Panel3->show();
    } else {
        Panel3->hide();
    }
}

void TGeschichtsPanel::Beginnen(int ersteZeile, int links, int rechts)
{
    TGeschichtsText(RichEdit).Beginnen(ersteZeile, links, rechts);
}

void TGeschichtsPanel::Text(const QString &text)
{
    TGeschichtsText(RichEdit).Text(text);
}

void TGeschichtsPanel::Name(const QString &text, int punkte, bool fett)
{
    TGeschichtsText(RichEdit).Name(text, punkte, fett);
}

void TGeschichtsPanel::Verweis(const QString &text)
{
    TGeschichtsText(RichEdit).Verweis(text);
}

void TGeschichtsPanel::Abstand()
{
    TGeschichtsText(RichEdit).Abstand();
}

void TGeschichtsPanel::Kursiv(const QString &text)
{
    TGeschichtsText(RichEdit).Kursiv(text);
}

void TGeschichtsPanel::Abstand(int pixel)
{
    TGeschichtsText(RichEdit).Abstand(pixel);
}

void TGeschichtsPanel::Anfuegen(const QString &text, TColor textFarbe, int punkte, bool fett, bool kursiv)
{
    TGeschichtsText(RichEdit).Anfuegen(text, textFarbe, punkte, fett, kursiv);
}

void TGeschichtsPanel::Beenden()
{
    TGeschichtsText(RichEdit).Beenden();
}
