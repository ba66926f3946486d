/*
 * Shows a right-angled triangle whose vertex C moves on the Thales circle over the hypotenuse,
 * with squares, semicircles, right-angled isosceles or equilateral triangles drawn outward over
 * its three sides, and animates C between the ends of the diameter. FormCreate builds the control
 * column and the panels. Anfangszustand derives the scale and the fixed points from the image
 * size, and PunkteFestlegen derives C, the leg lengths and the square corners from the angle
 * WinkelC. ZeichneFigur repaints the whole picture from these fields after every change, placing
 * side letters and area labels so that they do not collide. bewegen steps WinkelC inside an
 * animation loop governed by the abort and pause flags and the button state table; SeiteZeichnen
 * draws the info pages with fonts that shrink until the page fits, and Zustand and herstellen save
 * and restore the settings.
 */
#include "explorations/UnitDreieckVariieren.h"

#include "platform/Uhr.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <cmath>

namespace {

constexpr double Pi = M_PI;

// The outward unit vector of a figure on a side whose direction angle is phi (screen y down).
QPointF Aussen(double phi)
{
    // Equals (sin phi, cos phi) in screen coordinates: for phi = 0, the side c from A to B, the
    // vector is (0, 1), straight down, where the square over c lies below the triangle.
    return {std::cos(phi - Pi / 2), -std::sin(phi - Pi / 2)};
}

QPoint Mitte(QPoint P, QPoint Q)
{
    // Integer midpoint; the division truncates, so with an odd sum the point lies half a pixel off
    // the exact middle.
    return {(P.x() + Q.x()) / 2, (P.y() + Q.y()) / 2};
}

// Writes texts one after the other at the pen position on an info page and notes how far the
// page reaches, so that a page too large for its surface can be drawn again in smaller fonts.
struct TSeitenSchreiber {
    // Rechts and Unten start at 0 and only grow: they hold the furthest right and lower edges of
    // text written through Bei, while shapes drawn on the canvas directly are not counted.
    TCanvas &C;
    int Rechts = 0, Unten = 0;

    // Sets only face, size and weight; the font colour stays as the canvas has it.
    void Schrift(int groesse, bool fett = false, bool symbol = false)
    {
        C.Font.Name = symbol ? QStringLiteral("Symbol") : QStringLiteral("Comic Sans MS");
        C.Font.Groesse = groesse;
        C.Font.Fett = fett;
    }
    // Writes t with its top-left corner at (x, y) and widens the noted extent by the measured
    // size: a text 80 x 20 at (32, 200) makes Rechts at least 112 and Unten at least 220.
    void Bei(int x, int y, const QString &t)
    {
        C.TextOut(x, y, t);
        const QSize g = C.TextExtent(t);
        Rechts = qMax(Rechts, x + g.width());
        Unten = qMax(Unten, y + g.height());
    }
    // Continues from where the previous TextOut left the pen, so a row of Weiter calls writes
    // pieces side by side on one line.
    void Weiter(const QString &t) { Bei(C.PenPos.x(), C.PenPos.y(), t); }
    void Weiter(const QString &t, int groesse, bool fett = false, bool symbol = false)
    {
        Schrift(groesse, fett, symbol);
        Weiter(t);
    }
    // A sign of the "Symbol" face at the pen, then back to the text face.
    void Zeichen(const QString &t, int groesse, int dy = 0)
    {
        // The sign may be shifted down by dy, but the pen's row is set back afterwards, so the
        // text that follows stays on the original line.
        const QPoint p = C.PenPos;
        Schrift(groesse, true, true);
        Bei(p.x(), p.y() + dy, t);
        C.PenPos.setY(p.y());
    }
    // The stacked fraction with all three pieces starting at x (the info page's form).
    void Bruch(const QString &z, const QString &n, int groesse, int y, int x)
    {
        Schrift(groesse);
        // h is the height of a digit in the fraction's font; numerator, bar and denominator go to
        // the rows y - h / 2 + 4, y + 4 and y + h / 2 + 4.
        const int h = C.TextHeight(QStringLiteral("4"));
        Bei(x, y - h / 2 + 4, z);
        Bei(x, y + 4, QString(QChar(0x2014)));
        Bei(x, y + h / 2 + 4, n);
        // The pen moves on at height y past the wider of the denominator and the bar, so the
        // following text continues on the fraction's middle row.
        C.PenPos = QPoint(qMax(x + C.TextWidth(n), x + C.TextWidth(QString(QChar(0x2014)))), y);
    }
    // "3" under a root sign with a bar over it.
    void Wurzel3(int groesse)
    {
        const QPoint p = C.PenPos;
        Schrift(groesse, true, true);
        // The sign is lowered by a quarter of the size, 4 pixels at size 16.
        const int dy = groesse / 4;
        Bei(p.x(), p.y() + dy, QStringLiteral("Ö"));
        const QFontMetrics fm(C.QtSchrift());
        // oben is the top pixel row of the sign's ink: the baseline (top plus ascent) plus the
        // tight bounding box's top, which lies above the baseline; the bar is drawn along this
        // row.
        const int oben = p.y() + dy + fm.ascent() + fm.tightBoundingRect(SymbolText(QStringLiteral("Ö"))).top();
        const int x3 = C.PenPos.x();
        Schrift(groesse);
        Bei(x3, p.y(), QStringLiteral("3"));
        const int ende = C.PenPos.x();
        C.Pen.Farbe = C.Font.Farbe;
        // The bar takes the font colour, and its thickness follows the size: 1 pixel up to 11
        // points, 3 from 20 points on, 2 in between.
        C.Pen.Breite = groesse <= 11 ? 1 : groesse >= 20 ? 3 : 2;
        C.Pen.Stil = TStiftStil::Solid;
        // The bar runs from one pixel left of the 3 to the end of the 3, and the pen is then left
        // at that end on the starting row.
        C.MoveTo(x3 - 1, oben);
        C.LineTo(ende, oben);
        C.PenPos = QPoint(ende, p.y());
    }
};

} // namespace

TRahmenMasse TFormDreieckVariieren::Rahmenmasse()
{
    TRahmenMasse m;
    // The same column width of 241 is subtracted from BildBreite in FormCreate to get the drawing
    // surface's width.
    m.SpaltenBreite = 241;
    m.SpaltenHoehe = 625;
    m.BeendenHoehe = 65;
    m.BeendenAbstand = 32;
    return m;
}

TFormDreieckVariieren::TFormDreieckVariieren() : TRahmen(Rahmenmasse()) {}

QString TFormDreieckVariieren::Titel() const
{
    return Deutsch ? QStringLiteral("Satz des Pythagoras: Zwei Ergänzungen")
                   : QStringLiteral("Pythagoras´ Theorem: Two Amendments");
}

int TFormDreieckVariieren::Tempo() const
{
    // Before FormCreate has made the bar, the tempo is 7, the bar's own starting position.
    return TrackBarTempo ? TrackBarTempo->Position() : 7;
}

int TFormDreieckVariieren::EinheitFuer(int w, int h, int figurArt, bool gleicherMassstab)
{
    // Height: the spans above and below M (the centre) of the widest angle, in units of the scale,
    // with some room for the pens: squares 2 x 6.04, semicircles 2 x 3.25, right-angled isosceles
    // 2 x 3.02, equilateral 2 x 4.67. Width: squares 10, semicircles 6.25, isosceles 6.04,
    // equilateral 7.5.
    double f = 12.4, g = 10.0;
    // With the same scale every kind uses the squares' divisors, so the triangle keeps one size
    // across all kinds.
    if (!gleicherMassstab) {
        switch (figurArt) {
        case Halbkreise: f = 6.7; g = 6.25; break;
        case GlschRechtw: f = 6.3; g = 6.04; break;
        case Gleichseit: f = 9.6; g = 7.5; break;
        default: break;
        }
    }
    // Example: a 1008 x 620 image with squares gives hoch = 620 / 12.4 = 50 and breit = 1000 / 10
    // = 100, so the unit is 50 and SeiteC becomes 250; 8 pixels of the width are kept free.
    const int hoch = Abschneiden(h / f);
    const int breit = Abschneiden((w - 8) / g);
    // The smaller fit wins, and the unit never drops below 1, even on a tiny image.
    return qMax(1, qMin(hoch, breit));
}

int TFormDreieckVariieren::BruchSchrift(int r)
{
    // Example: a semicircle of radius 120 gets 120 / 6 - 6 = 14 points; small radii fall back to
    // MinBruchSchrift.
    return qMax(r / 6 - 6, MinBruchSchrift);
}

void TFormDreieckVariieren::FormCreate()
{
    // X is used to centre the formula panel and the info page in the width from 0 to X.
    const int X = Masse.SpalteLinksX();
    auto *col = PanelSimulation;
    // Both helpers create a child of the simulation column at x = 8, 225 pixels wide, at the given
    // top and height; knopf loads a glyph only when a file is named.
    auto beschriftung = [col](int y, int h) {
        auto *p = new TPanel(col);
        p->setGeometry(8, y, 225, h);
        p->SetzeBevel(TBevel::Keine, TBevel::Keine, 0);
        p->Durchsichtig = true;
        return p;
    };
    auto knopf = [col](int y, int h, const char *glyph) {
        auto *b = new TBitBtn(col);
        b->setGeometry(8, y, 225, h);
        b->setCursor(Qt::PointingHandCursor);
        if (glyph)
            b->SetzeGlyph(Bilddatei(QString::fromLatin1(glyph)));
        return b;
    };

    PanelDatenDrehung1 = beschriftung(6, 22);
    CheckBoxThalesKreis = new TKontrollkaestchen(col);
    CheckBoxThalesKreis->setGeometry(24, 30, 201, 22);
    CheckBoxThalesRadius = new TKontrollkaestchen(col);
    CheckBoxThalesRadius->setGeometry(24, 54, 201, 22);
    PanelDatenDrehung2 = beschriftung(84, 22);
    // Range 1 to 10, starting at 7; bewegen reads Maximum and Position at each wait, and
    // TrackBarTempoChange turns the position into the step.
    TrackBarTempo = new TTempoLeiste(col, 1, 10, 7);
    TrackBarTempo->Platzieren(8, 108, 185);
    PanelDreh12 = beschriftung(148, 20);
    PanelDreh13 = beschriftung(168, 20);
    BitBtnKontinuierlich = knopf(192, 33, ":/bilder/glyph_start.png");
    BitBtnNachLinks = knopf(229, 33, ":/bilder/glyph_zurueck.png");
    BitBtnNachRechts = knopf(266, 33, ":/bilder/glyph_weiter.png");
    BitBtnUnterbrechen = knopf(303, 33, ":/bilder/glyph_pause.png");
    BitBtnStop = knopf(340, 33, ":/bilder/glyph_ende.png");

    GroupBoxArtFigur = new TRadioGruppe(col);
    GroupBoxArtFigur->setGeometry(8, 380, 225, 160);
    // Item i shows the small picture of kind i + 1, so the items must stay in the order squares,
    // semicircles, isosceles, equilateral.
    GroupBoxArtFigur->SetzeItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    for (int i = 0; i < 4; ++i) {
        GroupBoxArtFigur->Knopf(i)->setIcon(QIcon(figurBild(i + 1)));
        GroupBoxArtFigur->Knopf(i)->setIconSize(QSize(30, 22));
    }
    GroupBoxArtFigur->SetzeItemIndex(0);
    CheckBoxGlMassstab = new TKontrollkaestchen(col);
    CheckBoxGlMassstab->setGeometry(24, 546, 201, 24);
    BitBtnFormeln = knopf(578, 38, nullptr);
    // These two hidden buttons only hold the closed and the open book glyph, which buchGlyph
    // copies onto the info button.
    BitBtnBuchZu = new TBitBtn(this);
    BitBtnBuchZu->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_buch_zu.png")));
    BitBtnBuchZu->hide();
    BitBtnBuchOffen = new TBitBtn(this);
    BitBtnBuchOffen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_buch_offen.png")));
    BitBtnBuchOffen->hide();
    buchGlyph(false);

    // Formula panel: sized as the other formula panels (from 80 points down in steps of 2), here
    // as wide as a third of the drawing surface at most and a tenth of the window's height, so
    // that it leaves the figure its room; it stays visible under the drawing surface.
    const int bildBreite = BildBreite - 241 - 48;
    // The formula panel is placed first because the image's height is then made to end 16 pixels
    // above the panel's top.
    PanelSatzAnpassen(80, false, bildBreite / 3 - 16, BildHoehe / 10 - 16);
    TafelSetzen(PanelSatz, (X - PanelSatz->width()) / 2 - BildRand, BildHoehe - PanelSatz->height() - 32 - BildRand);
    PanelSatz->show();
    Image1->setGeometry(8, 8, bildBreite, PanelSatz->y() - 16);

    // Title text
    PanelTitel = new TPanel(this);
    PanelTitel->SetzeFarbe(FarbeAus(FarbePanel));
    PanelTitel->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
    // The title panel is at most 900 pixels wide and 18 times the normal font size high.
    const int tb = qMin(BildBreite - 241 - 64, 900), th = 18 * SchriftNormal;
    TafelSetzen(PanelTitel, QRect(18 - BildRand, 32 - BildRand, tb, th));
    RichEditTitel = new TRichEdit(PanelTitel);
    RichEditTitel->setGeometry(8, 8, tb - 16, th - 48);
    RichEditTitel->setReadOnly(true);
    BitBtnTitelLoeschen = new TBitBtn(PanelTitel);
    // The clear button sits in the panel's lower right corner, 8 pixels in from the right edge and
    // 7 from the bottom.
    BitBtnTitelLoeschen->setGeometry(tb - 97, th - 32, 89, 25);
    BitBtnTitelLoeschen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_loeschen.png")));
    BitBtnTitelLoeschen->setCursor(Qt::PointingHandCursor);

    // Info page: below the top edge and above the formula panel
    PanelHilfe = new TPanel(this);
    PanelHilfe->SetzeFarbe(FarbeAus(FarbePanel));
    PanelHilfe->SetzeBevel(TBevel::Gesenkt, TBevel::Erhoben, 1);
    // The info page is at most 1040 wide and 800 high, and its height is kept 48 pixels below the
    // formula panel's top.
    const int hb = qMin(BildBreite - 241 - 48, 1040);
    const int hh = qMin(PanelSatz->y() - 48, 800);
    TafelSetzen(PanelHilfe, QRect((X - hb) / 2 - BildRand, 32 - BildRand, hb, hh));
    ImageHilfe = new TBild(PanelHilfe);
    ImageHilfe->setGeometry(8, 8, hb - 16, hh - 48);
    BitBtnHilfeLoeschen = new TBitBtn(PanelHilfe);
    BitBtnHilfeLoeschen->setGeometry(hb - 104, hh - 32, 97, 25);
    BitBtnHilfeLoeschen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_loeschen.png")));
    BitBtnHilfeLoeschen->setCursor(Qt::PointingHandCursor);
    PanelHilfe->hide();

    // Start and both one-way buttons are usable only in state Bereit, pause and stop only in
    // Bewegt; ButtonSchalten switches between the two.
    Tabelle = TZustandsTabelle{{BitBtnKontinuierlich, {Bereit}}, {BitBtnNachLinks, {Bereit}},
                               {BitBtnNachRechts, {Bereit}}, {BitBtnUnterbrechen, {Bewegt}}, {BitBtnStop, {Bewegt}}};
    Tabelle.Anwenden(Bereit);

    connect(BitBtnKontinuierlich, &QAbstractButton::clicked, this, &TFormDreieckVariieren::BitBtnKontinuierlichClick);
    connect(BitBtnNachLinks, &QAbstractButton::clicked, this, &TFormDreieckVariieren::BitBtnNachLinksClick);
    connect(BitBtnNachRechts, &QAbstractButton::clicked, this, &TFormDreieckVariieren::BitBtnNachRechtsClick);
    connect(BitBtnStop, &QAbstractButton::clicked, this, &TFormDreieckVariieren::BitBtnStopClick);
    connect(BitBtnUnterbrechen, &QAbstractButton::clicked, this, &TFormDreieckVariieren::BitBtnUnterbrechenClick);
    connect(TrackBarTempo, &TTempoLeiste::Geaendert, this, &TFormDreieckVariieren::TrackBarTempoChange);
    // The figure kind and the scale box share one handler, since both can change the unit and need
    // Anfangszustand.
    connect(GroupBoxArtFigur, &TRadioGruppe::Klick, this, &TFormDreieckVariieren::RadioButtonQuadrateClick);
    connect(CheckBoxGlMassstab, &TKontrollkaestchen::Klick, this, &TFormDreieckVariieren::RadioButtonQuadrateClick);
    connect(CheckBoxThalesKreis, &TKontrollkaestchen::Klick, this, &TFormDreieckVariieren::CheckBoxThalesKreisClick);
    connect(CheckBoxThalesRadius, &TKontrollkaestchen::Klick, this, &TFormDreieckVariieren::CheckBoxThalesRadiusClick);
    connect(BitBtnFormeln, &QAbstractButton::clicked, this, &TFormDreieckVariieren::BitBtnFormelnClick);
    connect(BitBtnHilfeLoeschen, &QAbstractButton::clicked, this, &TFormDreieckVariieren::HilfeSchliessen);
    // The info page closes from its button, its panel or its picture; the title closes the same
    // three ways, its text field on mouse release.
    connect(PanelHilfe, &TPanel::Klick, this, &TFormDreieckVariieren::HilfeSchliessen);
    connect(ImageHilfe, &TBild::Klick, this, &TFormDreieckVariieren::HilfeSchliessen);
    connect(BitBtnTitelLoeschen, &QAbstractButton::clicked, this, &TFormDreieckVariieren::TitelSchliessen);
    connect(PanelTitel, &TPanel::Klick, this, &TFormDreieckVariieren::TitelSchliessen);
    connect(RichEditTitel, &TRichEdit::MausHoch, this, &TFormDreieckVariieren::TitelSchliessen);

    // Starting values: in continuous mode C moves first toward angle 0, from 60 degrees, with a
    // step of 7 / 200 = 0.035 radians.
    Richtung = -1;
    FigurArt = GroupBoxArtFigur->ItemIndex() + 1;
    WinkelC = Pi / 3;
    Schrittweite = TrackBarTempo->Position() / 200.0;
    // Anfangszustand needs Image1's final size, so it must come after the geometry above.
    Anfangszustand();
    // The info button serves only the three non-square kinds; hilfeZeichnen has no page for
    // squares.
    BitBtnFormeln->setEnabled(FigurArt > Quadrate);
    CaptionsDeutschEnglisch();
}

void TFormDreieckVariieren::SpracheWaehlen(bool deutsch)
{
    // Only the texts change: a motion goes on, and the figure and an open info page stay.
    Deutsch = deutsch;
    CaptionsDeutschEnglisch();
}

QPixmap TFormDreieckVariieren::figurBild(int art) const
{
    // The small pictures beside the kinds: the figure in the colour of the hypotenuse's.
    QPixmap p(30, 22);
    p.fill(QFarbe(FarbeAus(FarbePanel)));
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.5));
    g.setBrush(QFarbe(FarbeAus(FarbeRot)));
    switch (art) {
    case Quadrate: g.drawRect(QRectF(7, 2, 16, 16)); break;
    // Qt angles are sixteenths of a degree: the pie starts at 180 degrees and sweeps 180 more
    // counter-clockwise, the lower half of a circle centred at (15, 5), cut off at the top edge.
    case Halbkreise: g.drawPie(QRectF(4, -8, 22, 26), 180 * 16, 180 * 16); break;
    // Both triangles stand apex down, like the figures under the hypotenuse.
    case GlschRechtw: g.drawPolygon(QPolygonF({QPointF(3, 6), QPointF(27, 6), QPointF(15, 18)})); break;
    default: g.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(25, 3), QPointF(15, 20)})); break;
    }
    return p;
}

void TFormDreieckVariieren::TexteSchreiben()
{
    const bool d = Deutsch;
    PanelDatenDrehung1->SetzeCaption(d ? QStringLiteral("Zeichne den") : QStringLiteral("Show the"));
    CheckBoxThalesKreis->SetzeCaption(d ? QStringLiteral("Thales&kreis") : QStringLiteral("&circle of Thales"));
    CheckBoxThalesRadius->SetzeCaption(d ? QStringLiteral("aktuellen &Radius") : QStringLiteral("its &radius"));
    PanelDatenDrehung2->SetzeCaption(d ? QStringLiteral("Animation langsam . . . . . schnell")
                                       : QStringLiteral("animation slowly  . . . . .   fast"));
    PanelDreh12->SetzeCaption(d ? QStringLiteral("Bewege die Ecke mit dem") : QStringLiteral("Move the vertex with the"));
    PanelDreh13->SetzeCaption(d ? QStringLiteral("rechten Winkel") : QStringLiteral("right angle"));
    BitBtnKontinuierlich->setText(d ? QStringLiteral("&kontinuierlich") : QStringLiteral("&continuously"));
    BitBtnNachLinks->setText(d ? QStringLiteral("ganz nach &links") : QStringLiteral("to the &left"));
    BitBtnNachRechts->setText(d ? QStringLiteral("ganz nach &rechts") : QStringLiteral("to the &right"));
    // The pause button's caption follows the current pause state, so a language change during a
    // pause keeps it showing continue.
    if (PauseFlag())
        BitBtnUnterbrechen->setText(d ? QStringLiteral("Bewegung &fortsetzen") : QStringLiteral("&continue"));
    else
        BitBtnUnterbrechen->setText(d ? QStringLiteral("Bewegung &unterbrechen") : QStringLiteral("&pause"));
    BitBtnStop->setText(d ? QStringLiteral("Bewegung &abbrechen") : QStringLiteral("&stop movement"));
    GroupBoxArtFigur->SetzeTitel(d ? QStringLiteral("Zeichne über den Seiten") : QStringLiteral("Draw over the sides"));
    GroupBoxArtFigur->SetzeItems(d ? QStringList{QStringLiteral("Quadrate"), QStringLiteral("Halbkreise"),
                                                 QStringLiteral("Gleichsch.-rechtw. D."), QStringLiteral("Gleichseitige Dreiecke")}
                                   : QStringList{QStringLiteral("squares"), QStringLiteral("half circles"),
                                                 QStringLiteral("right-angled isosceles"), QStringLiteral("equilateral triangles")});
    CheckBoxGlMassstab->SetzeCaption(d ? QStringLiteral("mit gleichem Maßstab") : QStringLiteral("with the same scale"));
    BitBtnFormeln->setText(d ? QStringLiteral("Info: Flächen-Berechnung") : QStringLiteral("Info: computing the areas"));
    BitBtnHilfeLoeschen->setText(d ? QStringLiteral("l&öschen") : QStringLiteral("&clear"));
    BitBtnTitelLoeschen->setText(d ? QStringLiteral("l&öschen") : QStringLiteral("&clear"));
    TrackBarTempo->UpDown->Benennen(d ? QStringLiteral("langsamer") : QStringLiteral("slower"),
                                    d ? QStringLiteral("schneller") : QStringLiteral("faster"));
    // Every language change rewrites the title text and shows it again on top.
    schreibeTitel();
    PanelTitel->show();
    PanelTitel->raise();
}

void TFormDreieckVariieren::schreibeTitel()
{
    TRichEdit *r = RichEditTitel;
    r->Leeren();
    r->SetzeHintergrund(FarbeAus(FarbeHintergrund));
    r->SetzeStandard(0x000080, SchriftNormal);
    // A blank six-point paragraph serves as the gap between the numbered points.
    auto abstand = [r] { r->Absatz(QStringLiteral(" "), 0x000080, 6, false); };
    if (Deutsch) {
        r->Absatz(QStringLiteral("   Zweierlei soll gezeigt werden:"));
        abstand();
        r->Absatz(QStringLiteral("1. Wie verteilt sich der Flächeninhalt des Hypotenusenquadrats"));
        r->Absatz(QStringLiteral("   auf die beiden Kathetenquadrate?"));
        abstand();
        r->Absatz(QStringLiteral("2. Zeichnet man statt der Quadrate andere, aber zueinander"));
        r->Absatz(QStringLiteral("   ähnliche Figuren über den Seiten des rechtwinkligen Dreiecks,"));
        r->Absatz(QStringLiteral("   so sind die beiden kleineren Flächen über den Katheten"));
        r->Absatz(QStringLiteral("   zusammen genau so groß wie die über der Hypotenuse."));
    } else {
        r->Absatz(QStringLiteral("Two Objects Shall Be Added:"));
        abstand();
        r->Absatz(QStringLiteral("1. How is the area of the square of the hypotenuse distributed"));
        r->Absatz(QStringLiteral("   to the two squares of the smaller sides?"));
        abstand();
        r->Absatz(QStringLiteral("2. Instead of squares one can draw other but similar figures"));
        r->Absatz(QStringLiteral("   over the three sides of the right-angled triangle."));
        r->Absatz(QStringLiteral("   In this case too the areas over the smaller sides together"));
        r->Absatz(QStringLiteral("   equal the area of the figure over the hypotenuse."));
    }
    r->NachOben();
}

void TFormDreieckVariieren::FormActivate()
{
    // A window shown again starts idle, with the figure it showed (its canvas was given back).
    PauseFlag() = false;
    Tabelle.Anwenden(Bereit);
    ZeichneFigur();
    // An info page left open is drawn afresh as well, for the figure kind now chosen.
    if (PanelHilfe->isVisible())
        hilfeZeichnen();
    CaptionsDeutschEnglisch();
}

// ---- geometry -------------------------------------------------------------------------------

void TFormDreieckVariieren::PunkteFestlegen(double theta)
{
    // Alpha and Beta are the angles at A and B: the inscribed angle at A over the arc BC is half
    // the central angle theta, and the two sum to pi / 2.
    Alpha = theta / 2;
    Beta = (Pi - theta) / 2;
    // h and d are C's height above M and its offset to the right; rounding them first makes SeiteA
    // and SeiteB the lengths of the sides as drawn in pixels.
    const int h = Runden(RadiusR * std::sin(theta));
    const int d = Runden(RadiusR * std::cos(theta));
    C = QPoint(M.x() + d, M.y() - h);
    // Example: theta = pi / 2 and RadiusR = 125 give h = 125, d = 0, C straight above M, and both
    // legs round(176.78) = 177; at theta = 0 C lies on B and SeiteA is 0.
    SeiteA = Runden(std::sqrt(double(h) * h + double(RadiusR - d) * (RadiusR - d)));
    SeiteB = Runden(std::sqrt(double(h) * h + double(RadiusR + d) * (RadiusR + d)));
    // P1, P2 and Q1, Q2 are the outer corners of the squares over b and a: the side vectors A to C
    // = (R + d, -h) and B to C = (d - R, -h), turned a quarter turn away from the triangle.
    P1 = QPoint(A.x() - h, A.y() - (RadiusR + d));
    P2 = QPoint(C.x() - h, C.y() - (RadiusR + d));
    Q1 = QPoint(B.x() + h, B.y() - (RadiusR - d));
    Q2 = QPoint(C.x() + h, C.y() - (RadiusR - d));
}

void TFormDreieckVariieren::Anfangszustand()
{
    Einheit = EinheitFuer(Image1->width(), Image1->height(), FigurArt, CheckBoxGlMassstab->Checked());
    // The hypotenuse is 5 units, the measure in which the divisors of EinheitFuer are given.
    SeiteC = 5 * Einheit;
    RadiusR = SeiteC / 2;
    M = QPoint(Image1->width() / 2, Image1->height() / 2);
    A = QPoint(M.x() - RadiusR, M.y());
    B = QPoint(M.x() + RadiusR, M.y());
    // A1 and B1 are the lower corners of the square over c, one side length below AB.
    A1 = QPoint(A.x(), M.y() + SeiteC);
    B1 = QPoint(B.x(), M.y() + SeiteC);
    // WinkelC is kept, so a change of kind or scale keeps C's place on the circle.
    PunkteFestlegen(WinkelC);
}

// ---- drawing --------------------------------------------------------------------------------

void TFormDreieckVariieren::ZeichneFigur(int s)
{
    // A hidden window holds no picture; it draws when it is shown.
    if (!isVisible())
        return;
    TCanvas &c = Leinwand();
    // Bilder counts the frames drawn.
    ++Bilder;
    // Every frame starts from a cleared picture, so nothing from C's previous position remains.
    Z.Leeren(FarbeAus(FarbeHintergrund));
    zeichneDreieck();
    // The right-angle mark appears only when s exceeds 10; its radius and dot size are both s / 2
    // capped at 28, so s = 40 gives 20.
    if (s > 10) {
        // The angle at C lies between the rays to A and B; its bisector points into the triangle.
        const double mu = (Alpha + Pi - Beta) / 2;
        // Example: theta = pi / 2 gives Alpha = Beta = pi / 4 and mu = pi / 2, and
        // zeichneRechtenWinkel puts the dot 0.7 r straight below C.
        zeichneRechtenWinkel(C, A, B, qMin(s / 2, 28), mu, qMin(s / 2, 28));
    }
    // The labels of the squares lie inside the triangle; those of the other figures lie outside,
    // where the figures would cover them, so they are written after the figures.
    if (FigurArt == Quadrate) {
        // With squares all three letters go inside the triangle and are written before the
        // squares, which lie only outside it.
        seitenBeschriften({true, true, true});
        ZeichneQuadrat(A, B, B1, A1, FarbeAus(FarbeRot), QStringLiteral("c²"), SeiteC);
        ZeichneQuadrat(A, P1, P2, C, FarbeAus(FarbeGruen), QStringLiteral("b²"), SeiteB);
        ZeichneQuadrat(B, Q1, Q2, C, FarbeAus(FarbeBlau), QStringLiteral("a²"), SeiteA);
    } else {
        // The sides c, a, b with their figures. Where a figure is small (a short leg), its area
        // label comes close to the side, and the side's letter outside would cover it: the
        // letter goes inside the triangle then, and where it has no room there either, the
        // figure goes without its area label.
        struct TSeite {
            QPoint P, Q;
            QString Buchstabe;
            double Phi;
            int Laenge;
            TColor Farbe;
        };
        // Phi is each side's direction from P to Q with y up: 0 for A to B, pi - Beta = Alpha + pi
        // / 2 for B to C, Alpha + pi for C to A; Aussen(Phi) then points away from the triangle.
        const std::array<TSeite, 3> seiten = {{{A, B, QStringLiteral("c"), 0, SeiteC, FarbeAus(FarbeRot)},
                                               {B, C, QStringLiteral("a"), Alpha + Pi / 2, SeiteA, FarbeAus(FarbeBlau)},
                                               {C, A, QStringLiteral("b"), Alpha + Pi, SeiteB, FarbeAus(FarbeGruen)}}};
        std::array<bool, 3> innen{}, flaeche{};
        for (int i = 0; i < 3; ++i) {
            const TSeite &t = seiten[size_t(i)];
            // Semicircles are measured by their radius, half the side; the other figures by the
            // side.
            const int groesse = FigurArt == Halbkreise ? t.Laenge / 2 : t.Laenge;
            // Measuring only: the call returns the label's box without drawing, so the decision is
            // taken before any figure is drawn.
            const QRect beschriftung = flaechenBeschriftung(FigurArt, t.P, t.Q, t.Buchstabe, t.Phi, groesse, false);
            flaeche[size_t(i)] = true;
            // An empty box means the figure gets no label anyway, and its letter stays outside.
            if (!beschriftung.isEmpty() && beschriftung.intersects(BuchstabenOrt(i, false))) {
                if (BuchstabeInnenPasst(i))
                    innen[size_t(i)] = true;
                else
                    flaeche[size_t(i)] = false;
            }
        }
        for (int i = 0; i < 3; ++i) {
            const TSeite &t = seiten[size_t(i)];
            switch (FigurArt) {
            case Halbkreise: ZeichneHalbkreis(t.P, t.Q, t.Farbe, t.Buchstabe, t.Phi, t.Laenge / 2, flaeche[size_t(i)]); break;
            case GlschRechtw: GlschRechtwDreieck(t.P, t.Q, t.Farbe, t.Buchstabe, t.Phi, t.Laenge, flaeche[size_t(i)]); break;
            default: GleichseitDreieck(t.P, t.Q, t.Farbe, t.Buchstabe, t.Phi, t.Laenge, flaeche[size_t(i)]); break;
            }
        }
        // Letters are written last, over the figures, inside where innen was set and outside
        // otherwise.
        seitenBeschriften(innen);
    }
    // Circle and radius come after the figures and so lie over them.
    if (CheckBoxThalesKreis->Checked())
        zeichneThalesKreis();
    if (CheckBoxThalesRadius->Checked())
        zeichneThalesRadius();
    c.Pen.Stil = TStiftStil::Solid;
}

void TFormDreieckVariieren::zeichneDreieck()
{
    // Filled triangle with a 3-pixel black edge; the figures drawn later lie over its outside.
    Z.Polygon({A, B, C}, FarbeAus(FarbeDreieck), clSchwarz, 3);
}

void TFormDreieckVariieren::zeichneRechtenWinkel(QPoint S, QPoint nachP, QPoint nachQ, int r, double mu, int punktGroesse)
{
    // The arc about S from the ray towards nachP counter-clockwise to the ray towards nachQ, and
    // the dot 0.7 r from S along the bisector (direction mu, y up), raised by 2 pixels.
    TCanvas &c = Leinwand();
    // Arc and dot are drawn with an empty brush, and the brush style is set back to solid at the
    // end.
    c.Pen = TStift{clSchwarz, 2};
    c.Brush.Stil = TPinselStil::Leer;
    c.Arc(S.x() - r, S.y() - r, S.x() + r, S.y() + r, nachP.x(), nachP.y(), nachQ.x(), nachQ.y());
    c.Font = TSchrift{QStringLiteral("Comic Sans MS"), punktGroesse, true, false, clSchwarz};
    // The dot is a single character in Comic Sans at size punktGroesse; its measured extent
    // centres it on the computed point.
    const QString punkt(QChar(0xB7));
    const QSize g = c.TextExtent(punkt);
    // The offset is (-cos mu, sin mu) in screen coordinates: mu = pi / 2 gives (0, 0.7 r),
    // straight down.
    const int x = S.x() + Runden(0.7 * r * -std::cos(mu));
    const int y = S.y() + Runden(0.7 * r * std::sin(mu));
    c.TextOut(x - g.width() / 2, y - g.height() / 2 - 2, punkt);
    c.Brush.Stil = TPinselStil::Solid;
}

QRect TFormDreieckVariieren::BuchstabenOrt(int seite, bool innen)
{
    // Side 0 is c (AB), 1 is a (BC), 2 is b (AC). Inside the triangle (as with the squares) or
    // outside it (as with the other figures), e = SchriftNormal / 2 from the side's midpoint.
    TCanvas &c = Leinwand();
    // The font is set only to measure the letter and put back at once, so a caller in the middle
    // of drawing keeps its font.
    const TSchrift alt = c.Font;
    c.Font = TSchrift{QStringLiteral("Comic Sans MS"), SchriftNormal, true, false, clSchwarz};
    const QString t = seite == 0 ? QStringLiteral("c") : seite == 1 ? QStringLiteral("a") : QStringLiteral("b");
    const QSize g = c.TextExtent(t);
    c.Font = alt;
    const int e = SchriftNormal / 2, v = innen ? 1 : -1;
    QPoint lo;
    switch (seite) {
    case 0: {
        const QPoint m = Mitte(A, B);
        // Side c ignores e: inside, the letter's box ends about on AB's row; outside, it starts
        // there.
        lo = QPoint(m.x() - g.width() / 2, innen ? m.y() - 2 * (g.height() / 2) : m.y());
        break;
    }
    case 1: {
        const QPoint m = Mitte(B, C);
        // The midpoint is moved e along BC's normal, (-sin Beta, cos Beta) on the screen inside
        // and the opposite outside; Beta = pi / 4 and e = 6 give about (-4, 4) inside.
        lo = QPoint(m.x() - g.width() / 2 - v * Runden(e * std::sin(Beta)), m.y() - g.height() / 2 + v * Runden(e * std::cos(Beta)));
        break;
    }
    default: {
        const QPoint m = Mitte(A, C);
        // For b the inward normal is (sin Alpha, cos Alpha) on the screen, to the right and down.
        lo = QPoint(m.x() - g.width() / 2 + v * Runden(e * std::sin(Alpha)), m.y() - g.height() / 2 + v * Runden(e * std::cos(Alpha)));
        break;
    }
    }
    return QRect(lo, g);
}

bool TFormDreieckVariieren::BuchstabeInnenPasst(int seite)
{
    // The letter's box (without the room above and below its glyph) inside the triangle.
    const QRect r = BuchstabenOrt(seite, true);
    // Example: a box 24 pixels high loses 6 at the top and 4 at the bottom before its corners are
    // tested.
    const QRect kern = r.adjusted(0, r.height() / 4, 0, -r.height() / 6);
    const QPolygon dreieck{A, B, C};
    // The triangle is convex, so when all four corners lie in it the whole box does.
    for (const QPoint &p : {kern.topLeft(), kern.topRight(), kern.bottomLeft(), kern.bottomRight()})
        if (!dreieck.containsPoint(p, Qt::OddEvenFill))
            return false;
    return true;
}

void TFormDreieckVariieren::seitenBeschriften(const std::array<bool, 3> &innen)
{
    TCanvas &c = Leinwand();
    c.Brush.Stil = TPinselStil::Leer;
    c.Font = TSchrift{QStringLiteral("Comic Sans MS"), SchriftNormal, true, false, clSchwarz};
    const QString namen[3] = {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")};
    for (int i = 0; i < 3; ++i) {
        // With the squares the legs' letters stand inside only where the triangle is not too
        // narrow near their sides.
        if (FigurArt == Quadrate && ((i == 1 && !(Beta > 0.4 && Beta < 1.4)) || (i == 2 && !(Alpha > 0.35 && Alpha < 1.4))))
            continue;
        const QRect r = BuchstabenOrt(i, innen[size_t(i)]);
        // BuchstabenOrt measures with the same font as set above, so the box and the written
        // letter agree.
        c.TextOut(r.x(), r.y(), namen[i]);
    }
    c.Brush.Stil = TPinselStil::Solid;
}

void TFormDreieckVariieren::ZeichneQuadrat(QPoint E1, QPoint E2, QPoint E3, QPoint E4, TColor farbe, const QString &text,
                                           int seite)
{
    if (seite <= 0)
        return; // a side of length 0 carries no square
    Z.Polygon({E1, E2, E3, E4}, farbe, clSchwarz, 3);
    // The label font is a quarter of the side, 62 points on a side of 250, and the label is left
    // out where that falls below MinFlaechenSchrift.
    if (seite > 20 && seite / 4 >= MinFlaechenSchrift) {
        TCanvas &c = Leinwand();
        c.Brush.Stil = TPinselStil::Leer;
        c.Font = TSchrift{QStringLiteral("Comic Sans MS"), seite / 4, false, false, FarbeText};
        const QSize g = c.TextExtent(text);
        // E1 and E3 are opposite corners, so their midpoint is the square's centre.
        const QPoint m = Mitte(E1, E3);
        c.TextOut(m.x() - g.width() / 2, m.y() - g.height() / 2, text);
        c.Brush.Stil = TPinselStil::Solid;
    }
}

void TFormDreieckVariieren::bruch1(const QString &z, const QString &n, int groesse, int y, int x)
{
    // The stacked fraction centred on x; the pen ends at the denominator's end at height y.
    TCanvas &c = Leinwand();
    const TSchrift alt = c.Font;
    // Only size and weight change; face and colour come from the caller's font, which is put back
    // at the end.
    c.Font.Groesse = groesse;
    c.Font.Fett = false;
    const int h = c.TextHeight(QStringLiteral("4"));
    const QString strich(QChar(0x2014));
    c.TextOut(x - c.TextWidth(z) / 2, y - h / 2 + 4, z);
    c.TextOut(x - c.TextWidth(strich) / 2, y + 4, strich);
    const int wn = c.TextWidth(n);
    c.TextOut(x - wn / 2, y + h / 2 + 4, n);
    c.PenPos = QPoint(x + wn / 2, y);
    c.Font = alt;
}

int TFormDreieckVariieren::bruchBreite(const QString &z, const QString &n, int groesse)
{
    TCanvas &c = Leinwand();
    const TSchrift alt = c.Font;
    c.Font.Groesse = groesse;
    c.Font.Fett = false;
    // The widest of numerator, denominator and bar; flaechenBeschriftung lays out the semicircle's
    // label with this width.
    const int w = qMax(qMax(c.TextWidth(z), c.TextWidth(n)), c.TextWidth(QString(QChar(0x2014))));
    c.Font = alt;
    return w;
}

void TFormDreieckVariieren::ZeichneHalbkreis(QPoint P, QPoint Q, TColor farbe, const QString &buchstabe, double phi, int r,
                                             bool mitFlaeche)
{
    if (r <= 0)
        return;
    TCanvas &c = Leinwand();
    // The side is drawn as a line first, then the pie whose arc runs between P and Q about their
    // midpoint, so its straight edges lie on the side.
    c.Pen = TStift{clSchwarz, 3};
    c.MoveTo(P);
    c.LineTo(Q);
    c.Brush = TPinsel{farbe, TPinselStil::Solid};
    const QPoint m = Mitte(P, Q);
    c.Pie(m.x() - r, m.y() - r, m.x() + r, m.y() + r, P.x(), P.y(), Q.x(), Q.y());
    if (mitFlaeche)
        flaechenBeschriftung(Halbkreise, P, Q, buchstabe, phi, r, true);
}

void TFormDreieckVariieren::GlschRechtwDreieck(QPoint P, QPoint Q, TColor farbe, const QString &buchstabe, double phi, int s,
                                               bool mitFlaeche)
{
    if (s <= 0)
        return;
    const QPoint spitze = Spitze(GlschRechtw, P, Q, phi, s);
    Z.Polygon({P, Q, spitze}, farbe, clSchwarz, 3);
    // Only triangles longer than 30 pixels get the apex mark, with radius s / 3 up to 20 and a
    // 40-point dot; phi - pi / 2 makes the dot's offset exactly -Aussen(phi), from the apex toward
    // the side.
    if (s > 30) {
        // The bisector at the apex points back to the side's midpoint.
        zeichneRechtenWinkel(spitze, Q, P, qMin(s / 3, 20), phi - Pi / 2, 40);
    }
    if (mitFlaeche)
        flaechenBeschriftung(GlschRechtw, P, Q, buchstabe, phi, s, true);
}

void TFormDreieckVariieren::GleichseitDreieck(QPoint P, QPoint Q, TColor farbe, const QString &buchstabe, double phi, int s,
                                              bool mitFlaeche)
{
    if (s <= 0)
        return;
    Z.Polygon({P, Q, Spitze(Gleichseit, P, Q, phi, s)}, farbe, clSchwarz, 3);
    if (mitFlaeche)
        flaechenBeschriftung(Gleichseit, P, Q, buchstabe, phi, s, true);
}

QPoint TFormDreieckVariieren::Spitze(int art, QPoint P, QPoint Q, double phi, int s)
{
    // The apex lies on the outward normal through the side's midpoint, at s * sqrt(3) / 2 for the
    // equilateral and s / 2 for the right-angled isosceles triangle: s = 200 gives 173 or 100
    // pixels.
    const QPointF n = Aussen(phi);
    const QPoint m = Mitte(P, Q);
    const double hoehe = art == Gleichseit ? s * std::sqrt(3.0) / 2 : 0.5 * s;
    return {m.x() + Runden(hoehe * n.x()), m.y() + Runden(hoehe * n.y())};
}

QRect TFormDreieckVariieren::flaechenBeschriftung(int art, QPoint P, QPoint Q, const QString &buchstabe, double phi, int s,
                                                  bool zeichnen)
{
    // s is the radius of a semicircle, else the side. The label is left out on a small figure,
    // and where its font would be too small to read.
    TCanvas &c = Leinwand();
    // Font and brush style are saved so that a measuring call leaves the canvas as it found it.
    const TSchrift alt = c.Font;
    const TPinselStil pinsel = c.Brush.Stil;
    QRect ort;
    if (art == Halbkreise) {
        const int groesse = s / 6;
        // Example: radius 120 gives a 20-point text and a 14-point fraction; a radius of 40 or
        // less gets no label and an empty box.
        if (s <= 40 || groesse < MinFlaechenSchrift)
            return ort;
        // 1/8 letter² pi, centred near the point 0.44 r out from the midpoint.
        const QPointF n = Aussen(phi);
        const QPoint m = Mitte(P, Q);
        // The label's centre lies 0.44 r out along the normal, inside the semicircle.
        const QPoint l(m.x() + Runden(0.44 * s * n.x()), m.y() + Runden(0.44 * s * n.y()));
        const int bruch = BruchSchrift(s);
        c.Font = TSchrift{QStringLiteral("Comic Sans MS"), groesse, false, false, FarbeText};
        const QString mitte = QStringLiteral(" ") + buchstabe + QStringLiteral("²");
        const int wb = bruchBreite(QStringLiteral("1"), QStringLiteral("8"), bruch);
        const QSize wm = c.TextExtent(mitte);
        // Each piece is measured in the font it is drawn in: the fraction, the letter squared,
        // then the Symbol face two points larger.
        c.Font = TSchrift{QStringLiteral("Comic Sans MS"), bruch, false, false, FarbeText};
        const int hb = c.TextHeight(QStringLiteral("4"));
        c.Font = TSchrift{QStringLiteral("Symbol"), groesse + 2, true, false, FarbeText};
        const QSize wp = c.TextExtent(QStringLiteral("p"));
        const int x0 = l.x() - (wb + wm.width() + wp.width()) / 2, y0 = l.y() - wm.height() / 2;
        // Top and bottom take the extremes of the fraction's rows as bruch1 places them, the text,
        // and the sign written 1 pixel higher.
        const int oben = qMin(qMin(y0 - hb / 2 + 4, y0), y0 - 1);
        const int unten = qMax(qMax(y0 + hb / 2 + 4 + hb, y0 + wm.height()), y0 - 1 + wp.height());
        ort = QRect(x0, oben, wb + wm.width() + wp.width(), unten - oben);
        if (zeichnen) {
            c.Brush.Stil = TPinselStil::Leer;
            c.Font = TSchrift{QStringLiteral("Comic Sans MS"), groesse, false, false, FarbeText};
            // The fraction is centred on x0 + wb / 2, so its widest piece starts at x0; the text
            // follows at x0 + wb.
            bruch1(QStringLiteral("1"), QStringLiteral("8"), bruch, y0, x0 + wb / 2);
            c.TextOut(x0 + wb, y0, mitte);
            c.Font = TSchrift{QStringLiteral("Symbol"), groesse + 2, true, false, FarbeText};
            // The sign goes on at the pen where TextOut of the text left it.
            c.TextOut(c.PenPos.x(), y0 - 1, QStringLiteral("p"));
        }
    } else {
        // "¼ letter²" (and √3 on the equilateral triangle) centred on the centroid.
        const int groesse = s / 12;
        // Example: a side of 240 gives 20 points; sides of 60 or less get no label.
        if (s <= 60 || groesse < MinFlaechenSchrift)
            return ort;
        const QPoint spitze = Spitze(art, P, Q, phi, s);
        // The centroid, the mean of the three corners.
        const QPoint sp((P.x() + Q.x() + spitze.x()) / 3, (P.y() + Q.y() + spitze.y()) / 3);
        c.Font = TSchrift{QStringLiteral("Comic Sans MS"), groesse, false, false, FarbeText};
        const QString t = QStringLiteral("¼") + buchstabe + QStringLiteral("²");
        const QSize g = c.TextExtent(t);
        int breite = g.width(), hoehe = g.height();
        if (art == Gleichseit) {
            const int w3 = c.TextWidth(QStringLiteral("3"));
            c.Font = TSchrift{QStringLiteral("Symbol"), groesse, true, false, FarbeText};
            // The extra width and height match what Wurzel3 draws after the text: the sign lowered
            // by a quarter of the size, and a 3.
            const QSize wr = c.TextExtent(QStringLiteral("Ö"));
            breite += wr.width() + w3;
            hoehe = qMax(hoehe, groesse / 4 + wr.height());
            c.Font = TSchrift{QStringLiteral("Comic Sans MS"), groesse, false, false, FarbeText};
        }
        // The top is taken from the text height alone, centred on the centroid; only the box's
        // height grows for the root.
        ort = QRect(sp.x() - breite / 2, sp.y() - g.height() / 2, breite, hoehe);
        if (zeichnen) {
            c.Brush.Stil = TPinselStil::Leer;
            c.TextOut(ort.x(), ort.y(), t);
            if (art == Gleichseit) {
                TSeitenSchreiber w{c};
                // Wurzel3 goes on from the pen where TextOut of the letter squared left it.
                w.Wurzel3(groesse);
            }
        }
    }
    // Drawing leaves the brush solid and the last font set; measuring restores both the brush
    // style and the font.
    c.Brush.Stil = pinsel;
    if (zeichnen)
        c.Brush.Stil = TPinselStil::Solid;
    else
        c.Font = alt;
    return ort;
}

void TFormDreieckVariieren::zeichneThalesKreis()
{
    TCanvas &c = Leinwand();
    c.Pen = TStift{clRot, 1, TStiftStil::Punkt};
    c.Brush.Stil = TPinselStil::Leer;
    // A 1-pixel dotted red arc about M with radius RadiusR, from B to A: the half of the circle on
    // which C moves.
    c.Arc(M.x() - RadiusR, M.y() - RadiusR, M.x() + RadiusR, M.y() + RadiusR, B.x(), B.y(), A.x(), A.y());
    c.Brush.Stil = TPinselStil::Solid;
    c.Pen.Stil = TStiftStil::Solid;
}

void TFormDreieckVariieren::zeichneThalesRadius()
{
    TCanvas &c = Leinwand();
    c.Pen = TStift{clRot, 1, TStiftStil::Punkt};
    // From the circle's centre to C; its length is about RadiusR at every angle.
    c.MoveTo(M);
    c.LineTo(C);
    c.Pen.Stil = TStiftStil::Solid;
}

// ---- motion ---------------------------------------------------------------------------------

namespace {
// The kinds of motion passed to bewegen.
enum { Kontinuierlich, NachLinks, NachRechts };
}

void TFormDreieckVariieren::bewegen(int art)
{
    // Each motion starts a new run with the abort flag cleared and the buttons in the moving
    // state, which also hides the title and the info page.
    NeuerLauf();
    AbbruchFlag() = false;
    ButtonSchalten(false);
    // The wait grows as the tempo bar goes to slow; to the right the motion is slower still.
    const TWartezeit warten([this, art](int, int) {
        // Example: maximum 10 and position 7 give 3 * 10 + 50 = 80 per wait, 95 when moving right;
        // the bar is read at each wait, so a change takes effect at once.
        return (TrackBarTempo->Maximum() - TrackBarTempo->Position()) * (art == NachRechts ? 15 : 10) + 50;
    });
    const bool zuEnde = Ausfuehren([&] {
        Anim.Solange([&](int) {
            if (art == Kontinuierlich) {
                // Continuous mode bounces: past pi or below 0 the angle is clamped to that end and
                // the direction reversed, so C runs to and fro between A and B until stopped.
                const double t = WinkelC + Richtung * Schrittweite;
                if (t > Pi) {
                    WinkelC = Pi;
                    Richtung = -Richtung;
                } else if (t >= 0) {
                    WinkelC = t;
                } else {
                    WinkelC = 0;
                    Richtung = -Richtung;
                }
            } else if (art == NachLinks) {
                // Growing theta moves C left toward A, reached at pi, where the step is clamped
                // and the abort flag set; from pi / 3 at 0.035 per step that takes about 60
                // frames.
                WinkelC += Schrittweite;
                if (WinkelC > Pi) {
                    WinkelC = Pi;
                    AbbruchFlag() = true;
                }
            } else {
                // Shrinking theta moves C right toward B, reached at angle 0.
                WinkelC -= Schrittweite;
                if (WinkelC < 0) {
                    WinkelC = 0;
                    AbbruchFlag() = true;
                }
            }
            // Geometry first, then the frame, since ZeichneFigur reads the points PunkteFestlegen
            // sets.
            PunkteFestlegen(WinkelC);
            ZeichneFigur();
            // Returning false once the end angle is reached stops the loop; continuous mode always
            // goes on.
            return art == Kontinuierlich || (art == NachLinks ? WinkelC < Pi : WinkelC > 0);
        }, warten);
    });
    // Buttons are released only when Ausfuehren returns true; otherwise they are left as they are.
    if (zuEnde)
        ButtonSchalten(true);
}

void TFormDreieckVariieren::BitBtnKontinuierlichClick()
{
    bewegen(Kontinuierlich);
}

void TFormDreieckVariieren::BitBtnNachLinksClick()
{
    bewegen(NachLinks);
}

void TFormDreieckVariieren::BitBtnNachRechtsClick()
{
    bewegen(NachRechts);
}

void TFormDreieckVariieren::BitBtnStopClick()
{
    // A stop during a pause also ends the pause and gives the pause button its caption back.
    AbbruchFlag() = true;
    PauseFlag() = false;
    ButtonSchalten(true);
}

void TFormDreieckVariieren::BitBtnUnterbrechenClick()
{
    // The flag is toggled first and caption and glyph follow its new value; PauseHalten is called
    // only on entering the pause.
    PauseFlag() = !PauseFlag();
    const bool d = Deutsch;
    if (PauseFlag()) {
        BitBtnUnterbrechen->setText(d ? QStringLiteral("Bewegung &fortsetzen") : QStringLiteral("&continue"));
        BitBtnUnterbrechen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_fortsetzen.png")));
        PauseHalten();
    } else {
        BitBtnUnterbrechen->setText(d ? QStringLiteral("Bewegung &unterbrechen") : QStringLiteral("&pause"));
        BitBtnUnterbrechen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_pause.png")));
    }
}

void TFormDreieckVariieren::ButtonSchalten(bool frei)
{
    Tabelle.Anwenden(frei ? Bereit : Bewegt);
    if (frei) {
        // A pause does not outlive its motion (it may come in the last wait, when the motion
        // already ends: then it holds nothing, and the next click on pause would clear it).
        PauseFlag() = false;
        BitBtnUnterbrechen->setText(Deutsch ? QStringLiteral("Bewegung &unterbrechen") : QStringLiteral("&pause"));
        BitBtnUnterbrechen->SetzeGlyph(Bilddatei(QStringLiteral(":/bilder/glyph_pause.png")));
    }
    // Both the start and the end of a motion hide the title and the info page and show the closed
    // book.
    PanelHilfe->hide();
    PanelTitel->hide();
    buchGlyph(false);
}

void TFormDreieckVariieren::TrackBarTempoChange()
{
    // Position / 200: 1 gives 0.005 radians per frame, 10 gives 0.05; a running motion uses the
    // new step from its next frame.
    Schrittweite = TrackBarTempo->Position() / 200.0;
}

// ---- figure choice, check boxes, info page ---------------------------------------------------

void TFormDreieckVariieren::RadioButtonQuadrateClick()
{
    // qBound keeps the kind between 1 and 4 whatever index the group reports.
    FigurArt = qBound(1, GroupBoxArtFigur->ItemIndex() + 1, 4);
    // A new kind or scale can change the unit, so the fixed points are set up again before
    // drawing.
    Anfangszustand();
    ZeichneFigur();
    PanelHilfe->hide();
    PanelTitel->hide();
    buchGlyph(false);
    BitBtnFormeln->setEnabled(FigurArt > Quadrate);
}

void TFormDreieckVariieren::CheckBoxThalesKreisClick()
{
    // Drawing the whole figure again also removes the circle from figures that lie over it.
    ZeichneFigur();
}

void TFormDreieckVariieren::CheckBoxThalesRadiusClick()
{
    // The whole figure again: painting only the triangle over the radius would erase the side
    // labels and the right-angle mark.
    ZeichneFigur();
}

void TFormDreieckVariieren::buchGlyph(bool offen)
{
    // Copies the glyph from one of the two hidden holder buttons.
    BitBtnFormeln->SetzeGlyph((offen ? BitBtnBuchOffen : BitBtnBuchZu)->Glyph());
}

void TFormDreieckVariieren::BitBtnFormelnClick()
{
    PanelHilfe->show();
    PanelHilfe->raise();
    buchGlyph(true);
    hilfeZeichnen();
}

void TFormDreieckVariieren::HilfeSchliessen()
{
    PanelHilfe->hide();
    buchGlyph(false);
}

void TFormDreieckVariieren::TitelSchliessen()
{
    PanelTitel->hide();
    buchGlyph(false);
}

void TFormDreieckVariieren::hilfeZeichnen()
{
    // Squares have no info page; the info button is disabled for them.
    switch (FigurArt) {
    case Halbkreise: hilfeHalbkreis(); break;
    case GlschRechtw: hilfeGlschRechtw(); break;
    case Gleichseit: hilfeGleichSeit(); break;
    default: break;
    }
}

namespace {

// The sizes of an info page: the shared text sizes, smaller where the page would not fit.
struct THilfeMasse {
    // SN, SG and SK are the normal, large and small text sizes of one drawing attempt.
    int SN, SG, SK;
};

void SeiteLeeren(TCanvas &c)
{
    c.Brush = TPinsel{clWeiss, TPinselStil::Solid};
    c.Pen = TStift{clWeiss, 1};
    // The whole page is filled white and font and pen are reset, so every attempt starts from the
    // same state.
    c.FillRect(0, 0, c.Breite(), c.Hoehe());
    c.Font = TSchrift{QStringLiteral("Comic Sans MS"), SchriftNormal, false, false, clSchwarz};
    c.Pen = TStift{clSchwarz, 2};
}

// Draws a page with the shared sizes and, while it does not fit, again with smaller ones.
void SeiteZeichnen(TCanvas &c, const std::function<void(TSeitenSchreiber &, const THilfeMasse &)> &seite)
{
    for (int weniger = 0;; ++weniger) {
        SeiteLeeren(c);
        TSeitenSchreiber w{c};
        // Each attempt is one point smaller in all three sizes, down to 6, 7 and 6; with
        // SchriftNormal 12 at most seven attempts are made, the last at SN = 6 kept even if it
        // overflows.
        const THilfeMasse m{qMax(6, SchriftNormal - weniger), qMax(7, SchriftGross - weniger), qMax(6, SchriftKlein - weniger)};
        seite(w, m);
        // A page fits when its text extent stays 4 pixels inside the surface; shapes are not
        // counted, as only Bei records the extent.
        if ((w.Rechts <= c.Breite() - 4 && w.Unten <= c.Hoehe() - 4) || m.SN == 6)
            break;
    }
}

} // namespace

void TFormDreieckVariieren::hilfeHalbkreis()
{
    TCanvas &c = ImageHilfe->Canvas();
    const bool d = Deutsch;
    SeiteZeichnen(c, [&](TSeitenSchreiber &w, const THilfeMasse &m) {
        const int W = c.Breite(), H = c.Hoehe(), mx = W / 2;
        // q is the circle's radius, a quarter of the height or a sixth of the width, whichever is
        // smaller; the shapes do not shrink with the fonts.
        const int q = qMin(H / 4, W / 6);
        const int my = 16 + q;
        c.Pen = TStift{clSchwarz, 2};
        c.Brush = TPinsel{clLimette, TPinselStil::Solid};
        // The pie fills half the circle between the diameter's ends, the ellipse outlines the
        // whole circle over it, then come the diameter and a radius at 60 degrees.
        c.Pie(mx - q, 16, mx + q, 16 + 2 * q, mx + q, my, mx - q, my);
        c.Brush.Stil = TPinselStil::Leer;
        c.Ellipse(mx - q, 16, mx + q, 16 + 2 * q);
        c.MoveTo(mx - q, my);
        c.LineTo(mx + q, my);
        c.MoveTo(mx, my);
        c.LineTo(mx + q / 2, my - Runden(0.5 * std::sqrt(3.0) * q));
        w.Schrift(m.SN, true);
        w.Bei(mx + q / 2, my - Runden(0.35 * std::sqrt(3.0) * q), QStringLiteral("r"));
        w.Bei(mx - 20, q + 18, QStringLiteral("d"));

        // Rows go down in multiples of the current sizes, so smaller sizes also draw the page's
        // lines closer together.
        int y = 2 * q + 2 * m.SN + 16;
        w.Schrift(m.SG);
        const QString k = d ? QStringLiteral("Kreisfläche =  r² ·") : QStringLiteral("area of the circle  =  r² ·");
        // The first formula's text ends at the page's centre; the sign and the rest continue right
        // of it.
        w.Bei(mx - c.TextWidth(k), y, k);
        w.Zeichen(QStringLiteral("p"), m.SG + 2);
        w.Weiter(QStringLiteral("  =   (½d)²"), m.SG);
        w.Zeichen(QStringLiteral("p"), m.SG + 2);
        y += 3 * m.SN;
        w.Schrift(m.SK);
        const QString r = d ? QStringLiteral("r = Radius = halber Durchmesser = ½ d")
                            : QStringLiteral("r = radius = half of the diameter = ½ d");
        w.Bei(mx - c.TextWidth(r) / 2, y, r);
        y += 3 * m.SN + 3 * m.SG;
        c.PenPos = QPoint(32, y);
        w.Zeichen(QStringLiteral("Þ"), m.SG);
        w.Weiter(d ? QStringLiteral(" Fläche des Halbkreises") : QStringLiteral(" area of the half circle"), m.SG);
        for (const char *t : {"  =  ", "½", " ", "·", " r²", "·"})
            w.Weiter(QString::fromUtf8(t), m.SG);
        w.Zeichen(QStringLiteral("p"), m.SG + 2);
        // A gap of 24 pixels after the sign before the next equation.
        c.PenPos.rx() += 24;
        w.Weiter(QStringLiteral("  =  ½ · (½d)²"), m.SG);
        w.Zeichen(QStringLiteral("p"), m.SG + 2);
        w.Weiter(QStringLiteral("  =  "), m.SG);
        // The fraction starts at the pen and leaves it past its bar on row y, where the d squared
        // follows.
        w.Bruch(QStringLiteral("1"), QStringLiteral("8"), m.SG, y, c.PenPos.x());
        w.Weiter(QStringLiteral(" d²"), m.SG);
        w.Zeichen(QStringLiteral("p"), m.SG + 2);
    });
}

void TFormDreieckVariieren::hilfeGlschRechtw()
{
    TCanvas &c = ImageHilfe->Canvas();
    const bool d = Deutsch;
    SeiteZeichnen(c, [&](TSeitenSchreiber &w, const THilfeMasse &m) {
        const int W = c.Breite(), H = c.Hoehe(), mx = W / 2;
        // The triangle's base is 2q and its apex q above it, so its height is half the base, as
        // the page states.
        const int q = qMin(H / 5, W / 5);
        c.Pen = TStift{clSchwarz, 2};
        c.Brush = TPinsel{clLimette, TPinselStil::Solid};
        c.Polygon({QPoint(mx - q, q + 10), QPoint(mx + q, q + 10), QPoint(mx, 10)});
        c.MoveTo(mx, 10);
        c.LineTo(mx, q + 10);
        c.Brush.Stil = TPinselStil::Leer;
        w.Schrift(m.SN, true);
        // The base is named g in German and b in English; the later formulas use the same letter.
        w.Bei(mx - 20, q + 12, d ? QStringLiteral("g") : QStringLiteral("b"));
        w.Bei(mx + 10, q + 10 - q / 2, QStringLiteral("h"));

        int y = q + 10 + 3 * m.SN;
        w.Schrift(m.SG);
        w.Bei(32, y, d ? QStringLiteral("Dreiecksfläche = ½ mal Grundseite mal Höhe")
                       : QStringLiteral("area of a triangle = ½ times base times height"));
        for (const char *t : {"  =  ", "½", " ", "·", " s  ", "·", " h"})
            w.Weiter(QString::fromUtf8(t), m.SG);
        y += 3 * m.SN + 3 * m.SG;
        w.Schrift(m.SN);
        w.Bei(32, y, d ? QStringLiteral("Beim gleichschenklig-rechtwinkligen Dreieck ist die Höhe halb so groß")
                       : QStringLiteral("In the right-angled isosceles triangle the height is half of the base,"));
        y += m.SN + m.SG;
        w.Bei(32, y, d ? QStringLiteral("wie die Hypotenuse, also  ") : QStringLiteral("hence  "));
        w.Schrift(m.SG);
        // The short formula continues 16 pixels after the sentence, raised by 4 pixels.
        w.Bei(c.PenPos.x() + 16, y - 4, d ? QStringLiteral("h = ½·g") : QStringLiteral("h = ½·b"));
        y += 4 * m.SG;
        c.PenPos = QPoint(32, y);
        w.Zeichen(QStringLiteral("Þ"), m.SG);
        w.Weiter(d ? QStringLiteral("Fläche des gleichschenklig-rechtwinkligen Dreiecks  =  ")
                   : QStringLiteral("area of the right-angled isosceles triangle  =  "),
                 m.SG);
        // In German the result goes on its own row centred on the page; in English it continues
        // after the text.
        if (d) {
            y += 3 * m.SG;
            const QString t = QStringLiteral("  =  ½ · (g ·½·g)   =   ¼ g²");
            w.Bei(mx - c.TextWidth(t) / 2, y, t);
        } else {
            w.Weiter(QStringLiteral("½ · (b ·½·b)   =   ¼ b²"));
        }
        y += 4 * m.SN;
        w.Schrift(m.SN);
        w.Bei(10, y, d ? QStringLiteral("(Also ein Viertel des Quadrats mit der Seite g.)")
                       : QStringLiteral("(That's just a quarter of the square with side b.)"));
    });
}

void TFormDreieckVariieren::hilfeGleichSeit()
{
    TCanvas &c = ImageHilfe->Canvas();
    const bool d = Deutsch;
    SeiteZeichnen(c, [&](TSeitenSchreiber &w, const THilfeMasse &m) {
        const int W = c.Breite(), H = c.Hoehe(), mx = W / 2;
        // The triangle has side 2q and height q * sqrt(3): q = 100 gives hq = 173; y0 is the
        // base's row.
        const int q = qMin(H / 5, W / 5), hq = Runden(q * std::sqrt(3.0));
        const int y0 = 2 * m.SN + hq;
        c.Pen = TStift{clSchwarz, 2};
        c.Brush = TPinsel{clLimette, TPinselStil::Solid};
        c.Polygon({QPoint(mx - q, y0), QPoint(mx + q, y0), QPoint(mx, y0 - hq)});
        c.MoveTo(mx, y0 - hq);
        c.LineTo(mx, y0);
        c.Brush.Stil = TPinselStil::Leer;
        w.Schrift(m.SN, true);
        // "s" beside the middle of each slanted side, 12 pixels outwards at 60 degrees.
        const int sx = Runden(12 * std::cos(Pi / 6)), sy = Runden(12 * std::sin(Pi / 6));
        const int hs = c.TextHeight(QStringLiteral("s")), ws = c.TextWidth(QStringLiteral("s"));
        // sx = 10 and sy = 6: each s sits that far outside the middle of its slanted side, centred
        // in height; the left one is shifted by its own width so that it ends there.
        w.Bei(mx - q / 2 - sx - ws, y0 - hq / 2 - sy - hs / 2, QStringLiteral("s"));
        w.Bei(mx + q / 2 + sx, y0 - hq / 2 - sy - hs / 2, QStringLiteral("s"));
        const int wh = c.TextWidth(QStringLiteral("½s"));
        // Each half of the base is labelled under its middle, 2 pixels below the base.
        w.Bei(mx - q / 2 - wh / 2, y0 + 2, QStringLiteral("½s"));
        w.Bei(mx + q / 2 - wh / 2, y0 + 2, QStringLiteral("½s"));
        w.Bei(mx + 10, y0 - hq / 2, QStringLiteral("h"));

        int y = y0 + 3 * m.SN;
        w.Schrift(m.SG);
        w.Bei(32, y, d ? QStringLiteral("Dreiecksfläche = ½ mal Grundseite mal Höhe")
                       : QStringLiteral("Area of a triangle = ½ times base times height"));
        for (const char *t : {"  =  ", "½", " ", "·", " s  ", "·", " h"})
            w.Weiter(QString::fromUtf8(t), m.SG);
        y += 3 * m.SG;
        w.Schrift(m.SN);
        w.Bei(32, y, d ? QStringLiteral("In den beiden Teildreiecken gilt nach dem Satz des Pythagoras:")
                       : QStringLiteral("Apply Pythagoras´ Theorem to one part of the triangle:"));
        y += 3 * m.SN;
        w.Schrift(m.SG);
        w.Bei(32, y, QStringLiteral("(½s)² + h²   =  s²   "));
        w.Zeichen(QStringLiteral("Û"), m.SG);
        w.Weiter(QStringLiteral("   h² = "), m.SG);
        // The fraction starts at the pen, centred on the equation's row y.
        w.Bruch(QStringLiteral("3"), QStringLiteral("4"), m.SG, y, c.PenPos.x());
        w.Weiter(QStringLiteral("s²   "), m.SG);
        w.Zeichen(QStringLiteral("Û"), m.SG);
        w.Weiter(QStringLiteral("   h = ½s"), m.SG);
        // This root is 4 points larger than the text; the one in the last line matches the text
        // size.
        w.Wurzel3(m.SG + 4);
        y += 4 * m.SG;
        c.PenPos = QPoint(32, y);
        w.Zeichen(QStringLiteral("Þ"), m.SG);
        w.Weiter(d ? QStringLiteral(" Fläche des gleichseitigen Dreiecks  =  ¼s²")
                   : QStringLiteral(" Area of an equilateral triangle  =  ¼s²"),
                 m.SG);
        w.Wurzel3(m.SG);
    });
}

// ---- state ----------------------------------------------------------------------------------

QVariant TFormDreieckVariieren::Zustand() const
{
    // The angle is kept in radians and the check boxes as booleans; herstellen reads them back
    // through toString.
    QVariantMap z;
    z[QStringLiteral("figur")] = FigurArt;
    z[QStringLiteral("theta")] = WinkelC;
    z[QStringLiteral("richtung")] = Richtung;
    z[QStringLiteral("tempo")] = TrackBarTempo->Position();
    z[QStringLiteral("kreis")] = CheckBoxThalesKreis->Checked();
    z[QStringLiteral("radius")] = CheckBoxThalesRadius->Checked();
    z[QStringLiteral("massstab")] = CheckBoxGlMassstab->Checked();
    // isHidden gives the panel's own shown state, also while the window itself is not visible.
    z[QStringLiteral("titel")] = !PanelTitel->isHidden();
    z[QStringLiteral("hilfe")] = !PanelHilfe->isHidden();
    return z;
}

void TFormDreieckVariieren::ZustandHerstellen(const QVariant &zustand)
{
    QVariantMap z = ZustandsWerte(zustand);
    // A state given as a string may name the angle in degrees under grad: 90 becomes pi / 2 and
    // replaces any theta.
    if (zustand.typeId() == QMetaType::QString) {
        if (z.contains(QStringLiteral("grad")))
            z[QStringLiteral("theta")] = z.value(QStringLiteral("grad")).toDouble() * Pi / 180;
    }
    // Without any values the window is left as it is.
    if (z.isEmpty())
        return;
    // After the activation that showing the window queued, which shows the title text again.
    NachAktivierung([this, z] { herstellen(z); });
}

void TFormDreieckVariieren::herstellen(const QVariantMap &z)
{
    // Only the strings 1 and true count as set; a missing key reads as false.
    auto wahr = [&](const char *name) {
        const QString w = z.value(QLatin1String(name)).toString();
        return w == QLatin1String("1") || w == QLatin1String("true");
    };
    if (z.contains(QStringLiteral("figur")))
        GroupBoxArtFigur->SetzeItemIndex(qBound(1, z.value(QStringLiteral("figur")).toInt(), 4) - 1);
    if (z.contains(QStringLiteral("theta")))
        WinkelC = qBound(0.0, z.value(QStringLiteral("theta")).toDouble(), Pi);
    if (z.contains(QStringLiteral("richtung")))
        Richtung = z.value(QStringLiteral("richtung")).toInt() < 0 ? -1 : 1;
    if (z.contains(QStringLiteral("tempo")))
        TrackBarTempo->SetzePosition(z.value(QStringLiteral("tempo")).toInt());
    auto kasten = [&](const char *name, TKontrollkaestchen *k) {
        if (z.contains(QLatin1String(name)))
            k->SetzeChecked(wahr(name));
    };
    kasten("kreis", CheckBoxThalesKreis);
    kasten("radius", CheckBoxThalesRadius);
    kasten("massstab", CheckBoxGlMassstab);
    // Called directly to take over kind and scale, set up the points for the restored angle and
    // redraw; it also hides the title and the info page.
    RadioButtonQuadrateClick();
    // The title text and the info page as they were (choosing the figure kind closed both).
    if (wahr("titel")) {
        PanelTitel->show();
        PanelTitel->raise();
    }
    // The info page is reopened only for kinds that have one, whose button
    // RadioButtonQuadrateClick has just enabled.
    if (wahr("hilfe") && BitBtnFormeln->isEnabled())
        BitBtnFormelnClick();
}
